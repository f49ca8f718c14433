/*
 * Checks what a scene holds after it is given a screen camera. With the light flag set, one call
 * must leave an orthographic camera, a single directional light, and nodes that were already in
 * the scene moved to that camera's mask. A camera added directly under another flag must bring no
 * light, nor may the set-up call with the flag off.
 */
#include <gtest/gtest.h>

#include "platform/engine/camera.h"
#include "platform/engine/directional_light.h"
#include "platform/engine/scene.h"
#include "widgets/screen_camera.h"
#include "widgets/widget_fixture.h"

namespace {

using ScreenSetUpTest = widget_test::WidgetTest;

TEST_F(ScreenSetUpTest, AMenuScreenSeesEverythingThroughItsOrthographicCameraUnderOneLight) {
    auto* layer = engine::Node::create();
    auto* item = engine::Node::create();
    layer->addChild(item);
    scene->addChild(layer);

    ui_utils::set_up_screen_camera(scene, 100, true);

    auto* camera = dynamic_cast<engine::Camera*>(scene->getChildByName("ortho-cam"));
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->getType(), engine::Camera::Type::ORTHOGRAPHIC);
    EXPECT_EQ(camera->getCameraFlag(), engine::CameraFlag::USER1);
    EXPECT_EQ(camera->getPosition3D(), engine::Vec3(0, 0, 100));
    // The assertion has to stop the test on a wrong count, because front() on an empty list is
    // undefined.
    ASSERT_EQ(scene->getLights().size(), 1u);
    const engine::DirectionalLight* light = scene->getLights().front();
    EXPECT_FLOAT_EQ(light->getIntensity(), 1.3f);
    const engine::Vec3 towards = light->getDirection();
    // The light falls from the upper left, towards the table.
    EXPECT_GT(towards.x, 0);
    EXPECT_LT(towards.y, 0);
    EXPECT_LT(towards.z, 0);
    // A ratio ignores the vector's length, so the check holds whether or not the direction is
    // normalised.
    EXPECT_FLOAT_EQ(towards.x / towards.z, 25.0f / -34.0f);
    for (const engine::Node* node :
         {static_cast<const engine::Node*>(layer), static_cast<const engine::Node*>(item),
          static_cast<const engine::Node*>(light)}) {
        // The item is a grandchild of the scene, so the mask must reach the whole subtree.
        EXPECT_EQ(node->getCameraMask(), 2);
    }
}

TEST_F(ScreenSetUpTest, TheMatchAddsItsPopupCameraOfItsOwnGroupWithoutALight) {
    auto* popupCamera =
        ui_utils::add_ortho_camera(scene, "popup_cam", engine::CameraFlag::USER2, 300);
    ASSERT_NE(popupCamera, nullptr);
    EXPECT_EQ(popupCamera->getName(), "popup_cam");
    EXPECT_EQ(popupCamera->getCameraFlagBits(), 4);
    EXPECT_EQ(popupCamera->getPosition3D(), engine::Vec3(0, 0, 300));
    EXPECT_TRUE(scene->getLights().empty());
    ui_utils::set_up_screen_camera(scene, 300, false);
    EXPECT_TRUE(scene->getLights().empty());
    EXPECT_EQ(ui_utils::add_ortho_camera(nullptr, "x", engine::CameraFlag::USER1, 1), nullptr);
}

}  // namespace
