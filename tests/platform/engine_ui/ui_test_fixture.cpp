/*
 * Puts a test's scene on a stage and forwards input and time to it. Touch locations come in design
 * coordinates and are turned into the stage's pixels here, so tests need not know the output size.
 * Pictures and text files are written to the stage's data folder, and their bare names are
 * returned for the engine to look up.
 */
#include "ui_test_fixture.h"

#include <filesystem>
#include <fstream>

#include "platform/engine/scene.h"
#include "support/picture_file.h"

namespace engine_ui_test {

UiTest::UiTest()
    : stage_(testing_support::recordingRenderer()),
      backend(dynamic_cast<testing_support::RecordingRenderer&>(stage_.renderer()).backend()) {
    scene = stage_.run(engine::Scene::create());
}

// The scene goes while the fixture's members that its listeners reach
// still exist.
void UiTest::TearDown() {
    stage_.finish();
}

std::string UiTest::picture(const std::string& name, int width, int height) {
    testing_support::writePicture(stage_.dataDir() + name, width, height,
                                  engine::Color4B{255, 255, 255, 255});
    return name;
}

std::string UiTest::textFile(const std::string& name, const std::string& content) {
    const std::string path = stage_.dataDir() + name;
    // The name may contain folders, which a file stream would not create.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // name is returned.
    std::ofstream(path, std::ios::binary) << content;
    return name;
}

void UiTest::touch(engine::TouchPhase phase, engine::Vec2 location, int id) {
    stage_.touch(phase, stage_.pixelOf(location), id);
}

void UiTest::tap(engine::Vec2 location) {
    stage_.tapAt(stage_.pixelOf(location));
}

void UiTest::drag(engine::Vec2 from, engine::Vec2 to, int steps, bool lift) {
    stage_.drag(stage_.pixelOf(from), stage_.pixelOf(to), steps, lift);
}

void UiTest::advance(float seconds) {
    stage_.advance(seconds);
}

}  // namespace engine_ui_test
