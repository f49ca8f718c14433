#include "ui_test_fixture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/scene.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"

namespace engine_ui_test {
namespace {

class RecordedTexture : public engine::Texture {
public:
    RecordedTexture(int width, int height) : Texture(width, height) {}
};

}  // namespace

engine::TexturePtr RecordingBackend::loadTexture(const std::string& fullPath) {
    const auto found = pictureSizes.find(fullPath);
    if (found == pictureSizes.end()) return nullptr;
    return std::make_shared<RecordedTexture>(found->second.first, found->second.second);
}

engine::TexturePtr RecordingBackend::createTexture(int width, int height, const std::uint32_t*) {
    return std::make_shared<RecordedTexture>(width, height);
}

void RecordingBackend::outputSize(int& width, int& height) const {
    width = 960;
    height = 540;
}

void RecordingBackend::beginFrame(engine::Color4B) {
    draws.clear();
    clipped_ = false;
}

void RecordingBackend::setClip(const engine::PixelRect* rect) {
    clipped_ = rect != nullptr;
    if (rect) clip_ = *rect;
}

void RecordingBackend::drawTriangles(const engine::Texture* texture,
                                     const engine::Vertex2D* vertices, int vertexCount,
                                     const int*, int indexCount, engine::BlendMode blend) {
    draws.push_back(DrawCall{texture, std::vector<engine::Vertex2D>(vertices, vertices + vertexCount),
                             indexCount, blend, clipped_, clip_});
}

std::vector<const RecordingBackend::DrawCall*> RecordingBackend::drawsOf(
    const engine::Texture* texture) const {
    std::vector<const DrawCall*> found;
    for (const DrawCall& draw : draws) {
        if (draw.texture == texture) found.push_back(&draw);
    }
    return found;
}

float RecordingBackend::drawnWidth(const engine::Texture* texture) const {
    float left = 0, right = 0;
    bool any = false;
    for (const DrawCall* draw : drawsOf(texture)) {
        for (const engine::Vertex2D& v : draw->vertices) {
            left = any ? std::min(left, v.x) : v.x;
            right = any ? std::max(right, v.x) : v.x;
            any = true;
        }
    }
    return right - left;
}

void UiTest::SetUp() {
    engine::Log::setQuiet(true);
    engine::Log::takeRecent();
    auto& director = engine::Director::getInstance();
    director.reset();
    director.setRenderBackend(&backend);
    director.setFrameSize(960, 540);
    director.setDesignResolutionSize(960, 540, engine::ResolutionPolicy::NO_BORDER);
    director.setContentScaleFactor(1);
    engine::FileUtils::getInstance().setSearchPaths({dir_.path()});
    scene = engine::Scene::create();
    director.runWithScene(scene);
    director.advance(0);
}

void UiTest::TearDown() {
    auto& director = engine::Director::getInstance();
    director.reset();
    director.setRenderBackend(nullptr);
    engine::FileUtils::getInstance().setSearchPaths({});
    engine::Log::setQuiet(false);
}

std::string UiTest::picture(const std::string& name, int width, int height) {
    const std::string path = dir_.path() + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), 255);
    EXPECT_TRUE(stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4));
    backend.pictureSizes[path] = {width, height};
    return name;
}

std::string UiTest::textFile(const std::string& name, const std::string& content) {
    const std::string path = dir_.path() + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return name;
}

void UiTest::touch(engine::TouchPhase phase, engine::Vec2 location, int id) {
    engine::EventDispatcher::getInstance().dispatchTouch(phase, id, location);
}

void UiTest::tap(engine::Vec2 location) {
    touch(engine::TouchPhase::Began, location);
    touch(engine::TouchPhase::Ended, location);
}

void UiTest::drag(engine::Vec2 from, engine::Vec2 to, int steps, bool lift) {
    touch(engine::TouchPhase::Began, from);
    for (int i = 1; i <= steps; ++i) {
        advance(engine::Director::kFrameStep);
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touch(engine::TouchPhase::Moved, from + (to - from) * t);
    }
    if (lift) touch(engine::TouchPhase::Ended, to);
}

void UiTest::advance(float seconds) { engine::Director::getInstance().advance(seconds); }

}  // namespace engine_ui_test
