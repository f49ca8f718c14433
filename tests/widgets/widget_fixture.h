#pragma once

#include <initializer_list>
#include <string>

#include "platform/engine_ui/ui_test_fixture.h"

namespace engine {
class Node;
class SpriteFrame;
}  // namespace engine

namespace widget_test {

// A running 960 x 540 scene (visible width W = 960) in which widgets are
// built from sprite frames and meshes the test makes up.
class WidgetTest : public engine_ui_test::UiTest {
  protected:
    void TearDown() override;

    // Registers a plain sprite frame of that pixel size under each name.
    void frames(std::initializer_list<const char*> names, int width = 100, int height = 50);
    engine::SpriteFrame* frame(const std::string& name, int width, int height);
    // Writes a box mesh of that size, centred on its origin; returns its name.
    std::string box(const std::string& name, float width, float height, float depth);

    // The node's centre in the scene's (design) coordinates, where a finger
    // touches it.
    static engine::Vec2 centreOf(const engine::Node* node);
    // The point at the fractions of the node's content, in design coordinates.
    static engine::Vec2 pointOf(const engine::Node* node, float fx, float fy);

    // The text of the label of that name among the node's children;
    // "<no label>" when there is none.
    static std::string textOf(const engine::Node* parent, const std::string& name);

    // True when both turn a node the same way: each angle equal modulo 360.
    static bool sameTurn(const engine::Vec3& a, const engine::Vec3& b);

    // Taps and lets a frame pass, as a finger would.
    void tapAt(engine::Vec2 location);
};

}  // namespace widget_test
