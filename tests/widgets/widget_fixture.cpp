/*
 * Supplies widget tests with made-up pictures and meshes, and with helpers that find points on
 * nodes, read labels, compare rotations and tap. Frames go into the engine's shared cache under
 * the names widgets ask for, so a test must register them before it creates the widget. TearDown
 * empties the shared caches again.
 */
#include "widgets/widget_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/mesh.h"
#include "platform/engine/node.h"
#include "platform/engine/sprite_frame.h"
#include "platform/engine/sprite_frame_cache.h"
#include "platform/engine/texture_cache.h"

namespace widget_test {
namespace {

class PlainTexture : public engine::Texture {
  public:
    PlainTexture(int width, int height) : engine::Texture(width, height) {}
};

}  // namespace

// The caches are singletons that outlive a test; without clearing them, a later test could find
// frames or meshes it never registered.
void WidgetTest::TearDown() {
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    engine::MeshCache::getInstance().clear();
    UiTest::TearDown();
}

void WidgetTest::frames(std::initializer_list<const char*> names, int width, int height) {
    for (const char* name : names) frame(name, width, height);
}

engine::SpriteFrame* WidgetTest::frame(const std::string& name, int width, int height) {
    // Each call makes a new texture, so a test can tell by the texture which frame was drawn.
    auto* made = engine::SpriteFrame::create(
        std::make_shared<PlainTexture>(width, height),
        engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
    engine::SpriteFrameCache::getInstance().addSpriteFrame(made, name);
    return made;
}

std::string WidgetTest::box(const std::string& name, float width, float height, float depth) {
    std::string obj;
    char line[96];
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of corner choose the sign on x, y and z: corner 5 (binary 101) is +x, -y, +z.
        // OBJ counts vertices from 1, so the faces below call it 6.
        std::snprintf(line, sizeof line, "v %g %g %g\n", (corner & 1 ? 0.5 : -0.5) * width,
                      (corner & 2 ? 0.5 : -0.5) * height, (corner & 4 ? 0.5 : -0.5) * depth);
        obj += line;
    }
    // Two triangles per side, counter-clockwise seen from outside.
    obj +=
        "f 1 3 4\nf 1 4 2\nf 5 6 8\nf 5 8 7\nf 1 2 6\nf 1 6 5\n"
        "f 3 7 8\nf 3 8 4\nf 1 5 7\nf 1 7 3\nf 2 4 8\nf 2 8 6\n";
    return textFile(name, obj);
}

engine::Vec2 WidgetTest::centreOf(const engine::Node* node) {
    return pointOf(node, 0.5f, 0.5f);
}

engine::Vec2 WidgetTest::pointOf(const engine::Node* node, float fx, float fy) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace({size.width * fx, size.height * fy});
}

std::string WidgetTest::textOf(const engine::Node* parent, const std::string& name) {
    const auto* label =
        parent ? dynamic_cast<const engine::Label*>(parent->getChildByName(name)) : nullptr;
    // A null parent, a missing child and a child that is not a label all end here.
    return label ? label->getString() : "<no label>";
}

bool WidgetTest::sameTurn(const engine::Vec3& a, const engine::Vec3& b) {
    const auto same = [](float x, float y) {
        const float turns = std::fmod(std::fabs(x - y), 360.0f);
        // The shorter way round counts: 359.9995 and 0 differ by 0.0005 and match, though the
        // plain difference is almost a full turn.
        return std::min(turns, 360.0f - turns) < 1e-3f;
    };
    return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z);
}

void WidgetTest::tapAt(engine::Vec2 location) {
    tap(location);
    advance(engine::Director::kFrameStep);
}

}  // namespace widget_test
