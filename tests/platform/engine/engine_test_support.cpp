/*
 * Puts the engine's process-wide singletons into a known state around each test and builds the
 * small scenes that tests start from. SetUp resets the director before it sets sizes and paths,
 * and TearDown detaches what a test plugged in, so nothing carries over to the next one.
 */
#include "engine_test_support.h"

#include "platform/engine/camera.h"
#include "platform/engine/node.h"
#include "platform/engine/scene.h"
#include "support/picture_file.h"

namespace engine_testing {

void EngineTest::SetUp() {
    engine::Log::setQuiet(true);
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    director.setFrameSize(960, 540);
    director.setDesignResolutionSize(960, 540, engine::ResolutionPolicy::NO_BORDER);
    director.setContentScaleFactor(1);
    engine::FileUtils::getInstance().setDefaultResourceRootPath(dir_.path());
    engine::FileUtils::getInstance().setSearchPaths({""});
    // Drops what the setup itself logged, so a test reads its own lines.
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
    testing_support::writePicture(dir_.path() + name, width, height,
                                  engine::Color4B{200, 200, 200, 200});
}

void EngineTest::writeFile(const std::string& name, const std::string& content) {
    // The name is appended as it is, so the folder's path has to end in a slash. For
    // "fonts/Main.otf" the part before the last slash is the fonts folder, which is created first.
    const std::string path = dir_.path() + name;
    const auto slash = path.find_last_of('/');
    engine::FileUtils::createDirectories(path.substr(0, slash));
    // A failed ASSERT leaves this helper only; the calling test goes on with the failure recorded.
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
    // Comes first, because its reset would drop a scene started earlier.
    EngineTest::SetUp();
    scene_ = runSceneWithOrthoCamera();
    node_ = engine::Node::create();
    scene_->addChild(node_);
}

}  // namespace engine_testing
