// Cost of one frame of the engine's own work on a table-sized scene: the
// visit, projection, mesh lighting, culling and sorting, with a backend that
// only counts triangles (so SDL's drawing is not part of the figure).
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine_test_support.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/camera.h"
#include "platform/engine/directional_light.h"
#include "platform/engine/director.h"
#include "platform/engine/mesh_node.h"
#include "platform/engine/redraw.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/services/file_utils.h"
#include "support/temp_dir.h"

namespace {

using namespace engine;

// Skips the recording drawTriangles of the base class, so a long run does not pile up stored draw
// calls and their cost stays out of the timing.
class CountingBackend : public engine_testing::RecordingBackend {
  public:
    void drawTriangles(const Texture*, const Vertex2D*, int, const int*, int indexCount,
                       BlendMode) override {
        triangles += indexCount / 3;
    }
    // Grows over all frames and is not reset between them; the benchmark divides it by the
    // iteration count at the end.
    long triangles = 0;
};

// A closed cylinder of 96 triangles, like a checker.
std::string cylinderObj() {
    // Each side yields four triangles, two for the wall and one for each cap, so 24 sides give 96.
    constexpr int kSides = 24;
    std::string obj;
    for (int i = 0; i < kSides; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
        const std::string x = std::to_string(0.5f * std::cos(a));
        const std::string z = std::to_string(0.5f * std::sin(a));
        // Side i adds its top vertex, then its bottom one. OBJ counts from 1, so they become
        // vertices 2i + 1 and 2i + 2.
        obj += "v " + x + " 0.1 " + z + "\nv " + x + " -0.1 " + z + "\n";
    }
    obj += "v 0 0.1 0\nv 0 -0.1 0\nvt 0 0\n";
    // The 48 rim vertices come first, which puts the cap centres at 49 and 50.
    const int top = 2 * kSides + 1, bottom = top + 1;
    for (int i = 0; i < kSides; ++i) {
        // The modulo closes the ring: for i = 23, a and b are 47 and 48, while c and d wrap round
        // to 1 and 2.
        const int a = 2 * i + 1, b = a + 1, c = 2 * ((i + 1) % kSides) + 1, d = c + 1;
        // All four faces wind counter-clockwise seen from outside. The text holds no normals, so
        // the corner order alone tells which way a face looks.
        obj += "f " + std::to_string(a) + "/1 " + std::to_string(c) + "/1 " + std::to_string(b) +
               "/1\n";
        obj += "f " + std::to_string(b) + "/1 " + std::to_string(c) + "/1 " + std::to_string(d) +
               "/1\n";
        obj += "f " + std::to_string(top) + "/1 " + std::to_string(c) + "/1 " + std::to_string(a) +
               "/1\n";
        obj += "f " + std::to_string(bottom) + "/1 " + std::to_string(b) + "/1 " +
               std::to_string(d) + "/1\n";
    }
    return obj;
}

void BM_TableFrame(benchmark::State& state) {
    testing_support::TempWritableDir dir;
    Log::setQuiet(true);
    CountingBackend backend;
    backend.outputWidth = 1920;
    backend.outputHeight = 1080;
    Director& director = Director::getInstance();
    // Google Benchmark may call this function several times with growing iteration counts, so each
    // call starts from a reset director and a new backend with a zero count.
    director.reset();
    director.setFrameSize(1920, 1080);
    director.setDesignResolutionSize(960, 540, ResolutionPolicy::NO_BORDER);
    director.setRenderBackend(&backend);
    FileUtils::getInstance().setDefaultResourceRootPath(dir.path());
    FileUtils::getInstance().setSearchPaths({""});
    // The mesh has to be on disk before MeshNode::create asks for it below. The path is joined
    // without a separator, so dir.path() must end in one.
    FileUtils::writeFileAtomically(dir.path() + "pul.obj", cylinderObj());

    Scene* scene = Scene::create();
    Camera* camera = Camera::createOrthographic(960, 540, 1, 1000);
    camera->setCameraFlag(CameraFlag::USER1);
    camera->setPosition3D(Vec3(0, 0, 300));
    scene->addChild(camera);
    scene->addChild(DirectionalLight::create(Vec3(25, -25, -34), Color3B::WHITE));
    const std::uint32_t pixel = 0xffffffffu;
    const TexturePtr picture = backend.createTexture(1, 1, &pixel);
    Sprite* background = Sprite::createWithTexture(picture);
    background->setContentSize(Size(960, 540));
    background->setPosition(480, 270);
    scene->addChild(background);
    for (int i = 0; i < 50; ++i) {
        Sprite* sprite = Sprite::createWithTexture(picture);
        sprite->setContentSize(Size(40, 40));
        sprite->setPosition(static_cast<float>(20 + i * 18), 100);
        sprite->setRotation(static_cast<float>(i * 7));
        scene->addChild(sprite);
    }
    for (int i = 0; i < 30; ++i) {
        MeshNode* checker = MeshNode::create("pul.obj");
        checker->setScale(60);
        // Two rows of 15, x from 100 to 800. A checker is 60 wide at this scale and the step is
        // 50, so neighbours overlap.
        checker->setPosition(static_cast<float>(100 + (i % 15) * 50), i < 15 ? 200.0f : 350.0f);
        checker->setPositionZ(static_cast<float>(7 * (i % 5)));
        checker->setGlobalZOrder(1);
        // The endless turn changes the picture in each frame; a still scene could let the engine
        // skip the drawing that is to be measured.
        checker->runAction(RepeatForever::create(RotateBy::create(1, Vec3(90, 45, 30))));
        scene->addChild(checker);
    }
    scene->setCameraMask(2);
    director.runWithScene(scene);

    for (auto _ : state) {
        director.mainLoop(Director::kFrameStep);
    }
    // The checkers hold 30 x 96 = 2880 triangles before culling, a scale to read this figure
    // against.
    state.counters["triangles/frame"] = benchmark::Counter(static_cast<double>(backend.triangles) /
                                                           static_cast<double>(state.iterations()));
    // The scene goes while the backend that made its texture still exists, and the director lets
    // go of the backend before this local object is destroyed.
    director.reset();
    director.setRenderBackend(nullptr);
}
BENCHMARK(BM_TableFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
