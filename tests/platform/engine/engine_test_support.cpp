#include "engine_test_support.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

#include "platform/engine/camera.h"
#include "platform/engine/node.h"
#include "platform/engine/scene.h"

namespace engine_testing {

std::string DrawCall::source() const {
    const auto* recorded = dynamic_cast<const RecordedTexture*>(texture);
    return recorded ? recorded->source : "";
}

float DrawCall::centreX() const {
    float sum = 0;
    for (const auto& v : vertices) sum += v.x;
    return vertices.empty() ? 0 : sum / static_cast<float>(vertices.size());
}

float DrawCall::centreY() const {
    float sum = 0;
    for (const auto& v : vertices) sum += v.y;
    return vertices.empty() ? 0 : sum / static_cast<float>(vertices.size());
}

engine::TexturePtr RecordingBackend::loadTexture(const std::string& fullPath) {
    int width = 0, height = 0, channels = 0;
    if (!stbi_info(fullPath.c_str(), &width, &height, &channels)) return nullptr;
    const auto slash = fullPath.find_last_of('/');
    return std::make_shared<RecordedTexture>(width, height, fullPath.substr(slash + 1));
}

engine::TexturePtr RecordingBackend::createTexture(int width, int height, const std::uint32_t*) {
    ++texturesCreated;
    return std::make_shared<RecordedTexture>(width, height, "text");
}

void RecordingBackend::drawTriangles(const engine::Texture* texture,
                                     const engine::Vertex2D* vertices, int vertexCount,
                                     const int* indices, int indexCount,
                                     engine::BlendMode blend) {
    DrawCall call;
    call.texture = texture;
    call.vertices.assign(vertices, vertices + vertexCount);
    call.indices.assign(indices, indices + indexCount);
    call.blend = blend;
    call.clip = clip;
    calls.push_back(std::move(call));
}

std::vector<const DrawCall*> RecordingBackend::callsFor(const std::string& source) const {
    std::vector<const DrawCall*> out;
    for (const auto& call : calls) {
        if (call.source() == source) out.push_back(&call);
    }
    return out;
}

bool FakeTextRasterizer::render(const std::string& utf8, const engine::TextStyle& style,
                                engine::TextBitmap& out) {
    ++renders;
    lastStyle = style;
    if (style.fontFile.find("broken") != std::string::npos) return false;
    const int advance = static_cast<int>(style.fontSize / 2);
    const int lineHeight = static_cast<int>(style.fontSize);
    int column = 0, line = 0, widest = 0;
    out = engine::TextBitmap{};
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
        if (utf8[i] == '\n') {
            out.letters.push_back({column * advance, line * lineHeight, 0, 0});
            column = 0;
            ++line;
            continue;
        }
        if (style.wrapWidth > 0 && (column + 1) * advance > style.wrapWidth && column > 0) {
            column = 0;
            ++line;
        }
        out.letters.push_back({column * advance, line * lineHeight, advance, lineHeight});
        widest = std::max(widest, ++column);
    }
    out.width = std::max(1, widest * advance);
    out.height = (line + 1) * lineHeight;
    out.rgba.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height),
                    0xffffffffu);
    return true;
}

void EngineTest::SetUp() {
    engine::Log::setQuiet(true);
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    director.setFrameSize(960, 540);
    director.setDesignResolutionSize(960, 540, engine::ResolutionPolicy::NO_BORDER);
    director.setContentScaleFactor(1);
    engine::FileUtils::getInstance().setDefaultResourceRootPath(dir_.path());
    engine::FileUtils::getInstance().setSearchPaths({""});
    engine::Log::takeRecent();
}

void EngineTest::TearDown() {
    engine::Director::getInstance().reset();
    engine::Backends::setRender(nullptr);
    engine::Backends::setText(nullptr);
    engine::FileUtils::getInstance().setSearchPaths({});
    engine::Log::takeRecent();
}

void EngineTest::writeImage(const std::string& name, int width, int height) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), 200);
    const std::string path = dir_.path() + name;
    const auto slash = path.find_last_of('/');
    engine::FileUtils::createDirectories(path.substr(0, slash));
    ASSERT_TRUE(stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4));
}

void EngineTest::writeFile(const std::string& name, const std::string& content) {
    const std::string path = dir_.path() + name;
    const auto slash = path.find_last_of('/');
    engine::FileUtils::createDirectories(path.substr(0, slash));
    ASSERT_TRUE(engine::FileUtils::writeFileAtomically(path, content));
}

engine::Scene* EngineTest::runSceneWithOrthoCamera() {
    engine::Scene* scene = engine::Scene::create();
    engine::Camera* camera = engine::Camera::createOrthographic(960, 540, 1, 1000);
    camera->setCameraFlag(engine::CameraFlag::USER1);
    camera->setPosition3D(engine::Vec3(0, 0, 300));
    camera->setName("ortho-cam");
    scene->addChild(camera);
    engine::Director::getInstance().runWithScene(scene);
    return scene;
}

void RunningNodeTest::SetUp() {
    EngineTest::SetUp();
    scene_ = runSceneWithOrthoCamera();
    node_ = engine::Node::create();
    scene_->addChild(node_);
}

}  // namespace engine_testing
