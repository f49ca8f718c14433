/*
 * Checks the node tree without drawing anything: placement and coordinate conversion, rotation
 * directions, child lookup and removal, inherited opacity and colour, and entering or leaving the
 * running scene. Expected positions are worked out by hand from the anchor, scale and rotation of
 * a node and the position of its parent. Nodes that nothing holds stay usable here because no test
 * runs the director's main loop, which is where they are freed.
 */
#include "platform/engine/node.h"

#include <gtest/gtest.h>

#include "engine_test_support.h"
#include "platform/engine/camera.h"
#include "platform/engine/director.h"
#include "platform/engine/layer.h"
#include "platform/engine/scene.h"

namespace {

using namespace engine;

class Nodes : public engine_testing::EngineTest {};

TEST_F(Nodes, AnchorScaleAndRotationPlaceTheContent) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    Node* child = Node::create();
    child->setContentSize(Size(40, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 10);
    parent->addChild(child);
    // The box is in the parent's space: the anchor sits at (10, 10), and half of 40 x 20 to the
    // left and below gives (-10, 0).
    EXPECT_EQ(child->getBoundingBox(), Rect(-10, 0, 40, 20));
    // Parent position (100, 50) plus that corner (-10, 0). The next check is the inverse: (110,
    // 60) less (90, 50) is (20, 10).
    EXPECT_EQ(child->convertToWorldSpace(Vec2(0, 0)), Vec2(90, 50));
    EXPECT_EQ(child->convertToNodeSpace(Vec2(110, 60)), Vec2(20, 10));
    // The AR variant measures from the anchor instead of the lower left corner.
    EXPECT_EQ(child->convertToWorldSpaceAR(Vec2()), Vec2(110, 60));

    child->setScale(2);
    // Scaling works about the anchor, so the box grows evenly round (10, 10) to 80 x 40.
    EXPECT_EQ(child->getBoundingBox(), Rect(-30, -10, 80, 40));
    child->setScale(1);
    child->setRotation(90);  // clockwise: the top edge turns to the right
    const Rect turned = child->getBoundingBox();
    EXPECT_NEAR(turned.size.width, 20, 1e-4);
    EXPECT_NEAR(turned.size.height, 40, 1e-4);
    // The top middle is 10 above the anchor at world (110, 60); a clockwise quarter turn puts it
    // 10 to the right, at (120, 60).
    const Vec2 topMiddle = child->convertToWorldSpace(Vec2(20, 20));
    EXPECT_NEAR(topMiddle.x, 120, 1e-4);
    EXPECT_NEAR(topMiddle.y, 60, 1e-4);
    EXPECT_FLOAT_EQ(child->getRotation(), 90);
    // The 2D rotation counts clockwise and the 3D one counter-clockwise about z, so the same turn
    // has opposite signs.
    EXPECT_FLOAT_EQ(child->getRotation3D().z, -90);
}

TEST_F(Nodes, ThreeDRotationsFollowTheAxesCounterClockwise) {
    Node* node = Node::create();
    // (90, 0, 0) turns +y towards +z; (0, -90, 0) turns +x towards +z.
    node->setRotation3D(Vec3(90, 0, 0));
    Vec3 p = node->getNodeToParentTransform().transformPoint(Vec3(0, 1, 0));
    EXPECT_NEAR(p.z, 1, 1e-6);
    node->setRotation3D(Vec3(0, -90, 0));
    p = node->getNodeToParentTransform().transformPoint(Vec3(1, 0, 0));
    EXPECT_NEAR(p.z, 1, 1e-6);
    // x first, then z: (-90, 0, 165) lays the checker's axis (+y) along +z.
    node->setRotation3D(Vec3(-90, 0, 165));
    p = node->getNodeToParentTransform().transformPoint(Vec3(0, 1, 0));
    // Turning -90 about x takes +y to -z, and the later turn about z leaves that alone. In the
    // other order z would come out near +0.97, so this check pins the order.
    EXPECT_NEAR(p.z, -1, 1e-6);
}

TEST_F(Nodes, ChildrenByNameAndTagAndRemovalKeepTheRestIntact) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    parent->addChild(a, 0, "scoreBar");
    parent->addChild(b, 0, 28);
    parent->addChild(a);  // already a child: ignored
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_EQ(parent->getChildByName("scoreBar"), a);
    EXPECT_EQ(parent->getChildByTag(28), b);
    // An empty name must not match b, which was added without a name; likewise the invalid tag
    // must not match a, which has none.
    EXPECT_EQ(parent->getChildByName(""), nullptr);
    EXPECT_EQ(parent->getChildByTag(Node::kInvalidTag), nullptr);
    a->setName("tempname");
    parent->removeChildByName("tempname");
    EXPECT_EQ(parent->getChildByName("scoreBar"), nullptr);
    parent->removeChildByName("tempname");  // a second close finds nothing
    parent->removeChildByTag(28);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    parent->addChild(nullptr);
    // A node cannot hold itself or its ancestor.
    Node* child = Node::create();
    parent->addChild(child);
    child->addChild(parent);
    child->addChild(child);
    // Both additions are refused. A cycle would send any walk down the tree round without end.
    EXPECT_EQ(child->getChildrenCount(), 0u);
    EXPECT_EQ(parent->getParent(), nullptr);
}

TEST_F(Nodes, CascadingOpacityAndColourMultiplyDown) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(Color3B{255, 0, 100});
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);  // no cascade by default
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // Integer arithmetic: 16384 / 255 gives 64. The child's own opacity stays 128; only the
    // displayed value takes in the parent.
    EXPECT_EQ(child->getDisplayedOpacity(), 128 * 128 / 255);
    // The child keeps its default white, so the parent's colour comes through unchanged.
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 100}));
}

TEST_F(Nodes, EnterAndExitFollowTheRunningScene) {
    Scene* scene = Scene::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    child->addChild(grandchild);
    scene->addChild(child);
    EXPECT_FALSE(grandchild->isRunning());
    // The scene is known as soon as the branch is attached, while running starts only when the
    // director takes the scene.
    EXPECT_EQ(grandchild->getScene(), scene);
    Director::getInstance().runWithScene(scene);
    EXPECT_TRUE(grandchild->isRunning());
    child->removeFromParentAndCleanup(false);
    // Leaving the scene reaches the whole branch, not just the node that was removed.
    EXPECT_FALSE(grandchild->isRunning());
    EXPECT_EQ(grandchild->getScene(), nullptr);
    LayerColor* layer = LayerColor::create(Color4B{1, 2, 3, 4});
    // Created without a size, a layer covers the window; the fourth colour component becomes its
    // opacity.
    EXPECT_EQ(layer->getContentSize(), Director::getInstance().getWinSize());
    EXPECT_EQ(layer->getOpacity(), 4);
    // The scene's own camera sees what nothing else claims.
    ASSERT_NE(scene->getDefaultCamera(), nullptr);
    EXPECT_EQ(scene->getDefaultCamera()->getCameraFlag(), CameraFlag::DEFAULT);
    // The default camera is listed with the scene's cameras and is the only one until another is
    // added.
    EXPECT_EQ(scene->getCameras().size(), 1u);
}

}  // namespace
