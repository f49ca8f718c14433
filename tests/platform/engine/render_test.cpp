/*
 * Draws small scenes through the engine and checks the draw calls that reach a recording backend:
 * their order, positions, colours, textures and clip rectangles. A typical test builds nodes, lets
 * the Director draw one frame and then reads backend_.calls, which holds the latest frame alone,
 * so values have to be read again after another draw. Mask bits match nodes to cameras: here 1 is
 * the default camera, 2 USER1, 4 USER2 and 8 USER3. Design y grows upwards on a 540 high screen
 * while recorded y grows downwards, hence the many 540 - y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine_test_support.h"
#include "platform/engine/camera.h"
#include "platform/engine/directional_light.h"
#include "platform/engine/director.h"
#include "platform/engine/draw_node.h"
#include "platform/engine/layer.h"
#include "platform/engine/mesh_node.h"
#include "platform/engine/progress_timer.h"
#include "platform/engine/render_queue.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"

namespace {

using namespace engine;
using engine_testing::DrawCall;

// Two unit squares facing the viewer (+z): the near one (z +0.5) comes first
// in the file, the far one (z -0.5, one unit to the right) second; and one
// triangle facing away.
constexpr const char* kSquaresObj = R"(
v -0.5 -0.5 0.5
v 0.5 -0.5 0.5
v 0.5 0.5 0.5
v -0.5 0.5 0.5
v 0.5 -0.5 -0.5
v 1.5 -0.5 -0.5
v 1.5 0.5 -0.5
v 0.5 0.5 -0.5
vt 0 0
vt 1 0
vt 1 1
vt 0 1
vn 0 0 1
vn 0 0 -1
g near
f 1/1/1 2/2/1 3/3/1
f 1/1/1 3/3/1 4/4/1
g far
f 5/1/1 6/2/1 7/3/1
f 5/1/1 7/3/1 8/4/1
g away
f 5/1/2 7/3/2 6/2/2
)";

// How wide a draw call reaches across the output.
float widthInPixels(const DrawCall& call) {
    // Both bounds start from the first vertex, so the call must hold at least one.
    float minX = call.vertices[0].x, maxX = minX;
    for (const auto& v : call.vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
    }
    return maxX - minX;
}

// The ASSERT keeps the reads below from touching an empty optional. It leaves only this helper, so
// the calling test carries on after a failure here.
void expectClip(const DrawCall& call, const PixelRect& expected) {
    ASSERT_TRUE(call.clip.has_value());
    EXPECT_EQ(call.clip->x, expected.x);
    EXPECT_EQ(call.clip->y, expected.y);
    EXPECT_EQ(call.clip->width, expected.width);
    EXPECT_EQ(call.clip->height, expected.height);
}

// Puts the recording backend in place before each test and writes the pictures and the mesh that
// the tests load by name. The pictures a to d are all 20 x 10, so sprites differ only by texture
// name, and one drawn at its own size is 20 pixels wide.
class Rendering : public engine_testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Director::getInstance().setRenderBackend(&backend_);
        writeImage("a.png", 20, 10);
        writeImage("b.png", 20, 10);
        writeImage("c.png", 20, 10);
        writeImage("d.png", 20, 10);
        writeImage("skin.png", 8, 8);
        writeFile("squares.obj", kSquaresObj);
    }

    // The mask is set before the node joins its parent, because a mask chosen by then is kept,
    // while an untouched node takes over the parent's mask.
    Sprite* addSprite(Node* parent, const std::string& file, unsigned short mask, Vec2 at) {
        Sprite* sprite = Sprite::create(file);
        sprite->setPosition(at);
        sprite->setCameraMask(mask);
        parent->addChild(sprite);
        return sprite;
    }

    // Draws a fresh frame on every call and returns the texture names in drawing order. A node
    // seen by two cameras appears twice; a hidden or fully transparent one does not appear.
    std::vector<std::string> drawnSources() {
        Director::getInstance().drawScene();
        std::vector<std::string> out;
        for (const auto& call : backend_.calls) out.push_back(call.source());
        return out;
    }

    engine_testing::RecordingBackend backend_;
};

TEST_F(Rendering, EachCameraDrawsTheNodesOfItsGroupInCameraOrder) {
    Scene* scene = runSceneWithOrthoCamera();
    Camera* popup = Camera::createOrthographic(960, 540, 1, 1000);
    popup->setCameraFlag(CameraFlag::USER2);
    popup->setPosition3D(Vec3(0, 0, 300));
    scene->addChild(popup);
    addSprite(scene, "b.png", 4, Vec2(100, 100));
    // Mask 6 is 2 + 4, so both the USER1 and the USER2 camera draw this sprite.
    addSprite(scene, "c.png", 6, Vec2(100, 100));
    addSprite(scene, "a.png", 2, Vec2(100, 100));
    addSprite(scene, "d.png", 1, Vec2(480, 270));
    // The default camera comes first with d, then USER1 with c and a in the order they were added,
    // then USER2 with b and c. The order of adding decides only within one camera's group.
    const std::vector<std::string> expected{"d.png", "c.png", "a.png", "b.png", "c.png"};
    EXPECT_EQ(drawnSources(), expected);

    // Both kinds of camera put the design point where the screen expects it.
    const auto table = backend_.callsFor("a.png");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_NEAR(table[0]->centreX(), 100, 0.01);
    // Design y 100 is counted from the bottom, so it lands on output row 440.
    EXPECT_NEAR(table[0]->centreY(), 540 - 100, 0.01);
    const auto perspective = backend_.callsFor("d.png");
    ASSERT_EQ(perspective.size(), 1u);
    // The perspective view gets a wider tolerance than the orthographic one, 0.1 instead of 0.01
    // pixels.
    EXPECT_NEAR(perspective[0]->centreX(), 480, 0.1);
    EXPECT_NEAR(perspective[0]->centreY(), 270, 0.1);
}

// With equal depths the camera flag sets the order: USER1 draws before USER2, although the USER2
// camera entered the scene first and sits deeper in the tree.
TEST_F(Rendering, ALaterCameraGroupDrawsOverAnEarlierOneWhicheverJoinedFirst) {
    Scene* scene = Scene::create();
    Node* screen = Node::create();
    scene->addChild(screen);
    Camera* preview = Camera::createOrthographic(960, 540, 1, 1000);
    preview->setCameraFlag(CameraFlag::USER2);  // a selection bar's own camera
    preview->setPosition3D(Vec3(0, 0, 300));
    screen->addChild(preview);
    Camera* table = Camera::createOrthographic(960, 540, 1, 1000);
    table->setCameraFlag(CameraFlag::USER1);  // the screen's camera, added after
    table->setPosition3D(Vec3(0, 0, 300));
    scene->addChild(table);
    Director::getInstance().runWithScene(scene);
    addSprite(screen, "b.png", 4, Vec2(100, 100));
    addSprite(screen, "a.png", 2, Vec2(100, 100));
    EXPECT_EQ(drawnSources(), (std::vector<std::string>{"a.png", "b.png"}));
    // Depth outranks the flag: at -1 the USER2 camera goes ahead of the USER1 camera, whose depth
    // was left alone, and the two sprites swap places.
    preview->setDepth(-1);
    EXPECT_EQ(drawnSources(), (std::vector<std::string>{"b.png", "a.png"}));
}

TEST_F(Rendering, SetCameraMaskReachesChildrenOnlyWhenAsked) {
    Scene* scene = runSceneWithOrthoCamera();
    Node* layer = Node::create();
    scene->addChild(layer);
    addSprite(layer, "a.png", 1, Vec2(10, 10));
    addSprite(layer, "b.png", 1, Vec2(10, 10));
    // With false the mask changes on the layer alone; both sprites keep mask 1 and are still drawn
    // by the default camera.
    layer->setCameraMask(2, false);
    EXPECT_EQ(drawnSources(), (std::vector<std::string>{"a.png", "b.png"}));  // default camera
    // Without the second argument the new mask goes down to the children as well, replacing the 1
    // they were given.
    layer->setCameraMask(2);
    EXPECT_EQ(drawnSources(), (std::vector<std::string>{"a.png", "b.png"}));  // ortho camera
    EXPECT_NEAR(backend_.calls[0].centreY(), 530, 0.01);
}

// Adding a subtree passes the parent's mask down through it, but only to nodes that never had a
// mask set. Popup and panel therefore turn from the default to 2 when popup joins screen, which
// lets a popup built later appear on the same camera as the screen.
TEST_F(Rendering, APopupAddedAfterTheMaskWasSetIsDrawnByThatCameraOnTop) {
    Scene* scene = runSceneWithOrthoCamera();
    Node* screen = Node::create();
    scene->addChild(screen);
    addSprite(screen, "a.png", 1, Vec2(480, 270));  // the background
    screen->setCameraMask(2);
    Node* popup = Node::create();
    Sprite* panel = Sprite::create("b.png");
    popup->addChild(panel);
    Sprite* own = Sprite::create("c.png");
    own->setCameraMask(4);  // a mask chosen before adding is kept
    popup->addChild(own);
    screen->addChild(popup);
    EXPECT_EQ(popup->getCameraMask(), 2);
    EXPECT_EQ(panel->getCameraMask(), 2);
    EXPECT_EQ(own->getCameraMask(), 4);
    // c.png is absent because its mask 4 matches no camera in this scene. The panel follows the
    // background since it comes later in the tree.
    EXPECT_EQ(drawnSources(), (std::vector<std::string>{"a.png", "b.png"}));
}

TEST_F(Rendering, ACameraWithItsOwnViewportFramesWhatItLooksAtInsideIt) {
    Scene* scene = runSceneWithOrthoCamera();
    // A strip of 200 x 100 with its centre at (700, 350), and a camera 100
    // units in front of that centre whose view just covers the strip.
    const float fieldOfView = 2 * std::atan(0.5f) * 180 / std::numbers::pi_v<float>;
    Camera* strip = Camera::createPerspective(fieldOfView, 2, 1, 1000);
    strip->setCameraFlag(CameraFlag::USER3);
    strip->setPosition3D(Vec3(700, 350, 100));
    // The viewport is given in design units from the bottom left, so it covers y 300 to 400.
    strip->setViewport(Rect(600, 300, 200, 100));
    scene->addChild(strip);
    addSprite(scene, "a.png", 8, Vec2(700, 350));  // 20 x 10, on the strip's centre
    ASSERT_EQ(drawnSources(), (std::vector<std::string>{"a.png"}));
    const DrawCall& call = backend_.calls[0];
    EXPECT_NEAR(call.centreX(), 700, 0.01);
    EXPECT_NEAR(call.centreY(), 540 - 350, 0.01);
    EXPECT_NEAR(widthInPixels(call), 20, 0.01);  // drawn at its own size
    // The clip is measured from the top of the output, so it starts at the viewport's upper edge:
    // 540 - (300 + 100) = 140.
    expectClip(call, {600, 540 - 400, 200, 100});
}

// The camera is a child of the strip and gets no viewport of its own. With setFramesPlaneAhead the
// area it draws to is taken from where the strip's plane lands on screen, so it has to follow when
// the strip moves.
TEST_F(Rendering, ACameraFramingThePlaneAheadShowsItsStripWhereverTheStripGoes) {
    Scene* scene = runSceneWithOrthoCamera();
    // A 100 x 50 strip drawn twice as large, and a camera 100 units in front
    // of its middle whose view spans the strip's height.
    Node* strip = Node::create();
    strip->setContentSize(Size(100, 50));
    strip->setScale(2);
    strip->setPosition(600, 300);  // covers (600, 300)-(800, 400)
    scene->addChild(strip);
    // All camera numbers are in the strip's own units, before its scale: half the height 25 over
    // the distance 100 gives about 28.07 degrees, a view of 100 x 50 units.
    const float fieldOfView = 2 * std::atan(25.0f / 100) * 180 / std::numbers::pi_v<float>;
    Camera* camera = Camera::createPerspective(fieldOfView, 2, 1, 1000);
    camera->setCameraFlag(CameraFlag::USER3);
    // (50, 25) is the middle of the 100 x 50 strip; off the middle, the view would no longer match
    // the strip's edges.
    camera->setPosition3D(Vec3(50, 25, 100));
    camera->setFramesPlaneAhead(true);
    strip->addChild(camera);
    addSprite(strip, "a.png", 8, Vec2(50, 25));  // 20 x 10 in the strip, 40 x 20 on screen

    // Pairs a position of the strip with the clip it must give. For (100, 100) the scaled strip
    // reaches up to y 200, so the clip starts at 540 - 200 = 340.
    struct Place {
        Vec2 stripAt;
        PixelRect clip;
    };
    for (const Place& p :
         {Place{{600, 300}, {600, 140, 200, 100}}, Place{{100, 100}, {100, 340, 200, 100}}}) {
        // Only the strip moves between the two frames; camera and sprite come along as its
        // children.
        strip->setPosition(p.stripAt);
        ASSERT_EQ(drawnSources(), (std::vector<std::string>{"a.png"}));
        const DrawCall& call = backend_.calls[0];
        // The strip measures 200 x 100 on screen, so its middle lies 100 to the right of its
        // corner and 50 above it.
        EXPECT_NEAR(call.centreX(), p.stripAt.x + 100, 0.01);
        EXPECT_NEAR(call.centreY(), 540 - (p.stripAt.y + 50), 0.01);
        EXPECT_NEAR(widthInPixels(call), 40, 0.01);  // as large as the screen's camera draws it
        expectClip(call, p.clip);
    }
}

// The a sprite goes last for its global order 1 although it was added first. Among those left at 0
// the tree decides: the group's local order -1 puts c before b. The invisible d makes no call at
// all.
TEST_F(Rendering, GlobalZOrderDecidesThenTheDrawingOrder) {
    Scene* scene = runSceneWithOrthoCamera();
    addSprite(scene, "a.png", 2, Vec2())->setGlobalZOrder(1);
    addSprite(scene, "b.png", 2, Vec2());
    Node* group = Node::create();
    group->setCameraMask(2);
    scene->addChild(group, -1);
    addSprite(group, "c.png", 2, Vec2());
    addSprite(scene, "d.png", 2, Vec2())->setVisible(false);
    EXPECT_EQ(drawnSources(), (std::vector<std::string>{"c.png", "b.png", "a.png"}));
}

TEST_F(Rendering, WhatANodeHoldsSharesItsGlobalOrderUnlessItChoseItsOwn) {
    Scene* scene = runSceneWithOrthoCamera();
    addSprite(scene, "a.png", 2, Vec2())->setGlobalZOrder(1);  // a checker
    Node* panel = Node::create();
    panel->setCameraMask(2);
    scene->addChild(panel);
    addSprite(panel, "b.png", 2, Vec2());
    // Setting 0 counts as a choice even though it equals the starting value, so this sprite stops
    // following the panel.
    addSprite(panel, "c.png", 2, Vec2())->setGlobalZOrder(0);
    EXPECT_EQ(drawnSources(), (std::vector<std::string>{"b.png", "c.png", "a.png"}));
    panel->setGlobalZOrder(5);  // raised after its content was added
    // The orders are now 0 for c, 1 for a and 5 for b, which has followed the panel.
    EXPECT_EQ(drawnSources(), (std::vector<std::string>{"c.png", "a.png", "b.png"}));
    panel->setGlobalZOrder(-1);
    EXPECT_EQ(drawnSources(), (std::vector<std::string>{"b.png", "c.png", "a.png"}));
}

TEST_F(Rendering, OpacityAndColourCascadeIntoTheVertices) {
    Scene* scene = runSceneWithOrthoCamera();
    LayerColor* dim = LayerColor::create(Color4B{10, 10, 10, 220});
    dim->setCameraMask(2);
    // Only opacity is set to cascade. The layer's dark 10, 10, 10 must not tint the child, whose
    // red stays 200 and green 100.
    dim->setCascadeOpacityEnabled(true);
    scene->addChild(dim);
    Sprite* child = addSprite(dim, "a.png", 2, Vec2(50, 50));
    child->setOpacity(128);
    child->setColor(Color3B{200, 100, 0});
    Director::getInstance().drawScene();
    ASSERT_EQ(backend_.calls.size(), 2u);
    // A plain colour layer draws without a texture, so only the second call carries a picture.
    EXPECT_EQ(backend_.calls[0].texture, nullptr);
    EXPECT_EQ(backend_.calls[0].vertices[0].color.a, 220);
    const Color4B c = backend_.calls[1].vertices[0].color;
    // The two opacities multiply in integers: 128 * 220 / 255 = 28160 / 255, cut down to 110.
    EXPECT_EQ(c.a, 128 * 220 / 255);
    EXPECT_EQ(c.r, 200);
    EXPECT_EQ(c.g, 100);
    // At opacity 0 the sprite is left out of the frame, so the layer's call is the only one left.
    child->setOpacity(0);
    EXPECT_EQ(drawnSources().size(), 1u);
}

// Limits drawing to the node's own rectangle by putting a clip around the normal visit. Everything
// Node::visit queues for this node and its children falls between the push and the pop.
class ClippedNode : public Node {
  public:
    static ClippedNode* create() {
        auto* node = new ClippedNode();
        return handOver(node, node->init());
    }
    void visit(RenderQueue& queue, const Mat4& parentTransform) override {
        // The rectangle is in the node's own coordinates, so it needs the node's transform on top
        // of the parent's. Node::visit gets the parent's transform alone.
        queue.pushClip(Rect(Vec2(), getContentSize()),
                       parentTransform * getNodeToParentTransform());
        Node::visit(queue, parentTransform);
        // Every push needs its pop, or the clip would also hold for nodes visited later.
        queue.popClip();
    }
};

TEST_F(Rendering, ClipRectanglesHoldForTheSubtreeOnly) {
    Scene* scene = runSceneWithOrthoCamera();
    // The node covers x 100 to 300 and y 50 to 150, so the clip must start at row 540 - 150 = 390.
    ClippedNode* clip = ClippedNode::create();
    clip->setContentSize(Size(200, 100));
    clip->setPosition(100, 50);
    clip->setCameraMask(2);
    scene->addChild(clip);
    addSprite(clip, "a.png", 2, Vec2(10, 10));
    addSprite(scene, "b.png", 2, Vec2(10, 10));
    Director::getInstance().drawScene();
    ASSERT_EQ(backend_.calls.size(), 2u);
    ASSERT_TRUE(backend_.calls[0].clip.has_value());
    const PixelRect r = *backend_.calls[0].clip;
    EXPECT_EQ(r.x, 100);
    EXPECT_EQ(r.y, 540 - 150);
    EXPECT_EQ(r.width, 200);
    EXPECT_EQ(r.height, 100);
    // The sibling is visited after the pop and must be drawn unclipped; the backend too must be
    // left without a clip at the end of the frame.
    EXPECT_FALSE(backend_.calls[1].clip.has_value());
    EXPECT_FALSE(backend_.clip.has_value());
}

TEST_F(Rendering, MeshFacesAreCulledSortedAndLit) {
    Scene* scene = runSceneWithOrthoCamera();
    // The light travels along -z and so meets the squares, whose normals point to +z, head on.
    DirectionalLight* light = DirectionalLight::create(Vec3(0, 0, -1), Color3B::WHITE);
    light->setIntensity(1);
    light->setAmbient(0.2f);
    light->setCameraMask(4);  // lights reach meshes of every camera group
    scene->addChild(light);
    MeshNode* mesh = MeshNode::create("squares.obj", "skin.png");
    // At scale 100 around (480, 270) the near square spans x 430 to 530 and the far one 530 to
    // 630, so x 530 separates them in the checks below.
    mesh->setScale(100);
    mesh->setPosition(480, 270);
    mesh->setCameraMask(2);
    scene->addChild(mesh);

    Director::getInstance().drawScene();
    ASSERT_EQ(backend_.calls.size(), 1u);
    const DrawCall& call = backend_.calls[0];
    // Two squares of two triangles with three indices each make 12. The loops below read the
    // vertices in the same order, six for each square.
    ASSERT_EQ(call.indices.size(), 12u);  // the triangle facing away is culled
    EXPECT_EQ(call.source(), "skin.png");
    for (const auto& v : call.vertices) EXPECT_EQ(v.color.r, 255);  // facing the light
    // Back to front: the far square (right of x 530) first, though the file
    // lists it last.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_GE(call.vertices[i].x, 530 - 0.01) << i;
    for (std::size_t i = 6; i < 12; ++i) EXPECT_LE(call.vertices[i].x, 530 + 0.01) << i;

    // Turned half round, only the triangle that faced away is seen, and now
    // it faces the light.
    mesh->setRotation3D(Vec3(0, 180, 0));
    Director::getInstance().drawScene();
    ASSERT_EQ(backend_.calls.size(), 1u);
    ASSERT_EQ(backend_.calls[0].indices.size(), 3u);
    // The normal (0, 0, -1) points to +z after half a turn about y, so it must be turned along
    // with the mesh to be fully lit.
    EXPECT_EQ(backend_.calls[0].vertices[0].color.r, 255);

    // A light from the side leaves the front squares with the ambient share,
    // tinted by the node's colour.
    mesh->setRotation3D(Vec3());
    mesh->setColor(Color3B{100, 200, 255});
    light->setDirection(Vec3(1, 0, 0));
    Director::getInstance().drawScene();
    // The light runs at a right angle to the normals and adds nothing, leaving the ambient share:
    // 0.2 * 200 = 40.
    EXPECT_EQ(backend_.calls[0].vertices[0].color.g, 40);

    // Without a light the mesh shows its tint unlit.
    light->removeFromParent();
    Director::getInstance().drawScene();
    EXPECT_EQ(backend_.calls[0].vertices[0].color.g, 200);
}

// Triangles kept from an earlier frame must match what a fresh calculation would give, so moving
// either the camera or the mesh has to show in the next frame.
TEST_F(Rendering, AStillMeshKeepsItsTrianglesUntilItOrItsCameraMoves) {
    Scene* scene = runSceneWithOrthoCamera();
    MeshNode* mesh = MeshNode::create("squares.obj", "skin.png");
    mesh->setScale(100);
    mesh->setPosition(480, 270);
    mesh->setCameraMask(2);
    scene->addChild(mesh);
    // Draws one frame and returns the mesh's horizontal centre. The empty case gives 0 because the
    // EXPECT does not stop the lambda before the read.
    const auto drawn = [this] {
        Director::getInstance().drawScene();
        EXPECT_EQ(backend_.calls.size(), 1u);
        return backend_.calls.empty() ? 0.0 : backend_.calls[0].centreX();
    };
    const double first = drawn();
    EXPECT_NEAR(drawn(), first, 1e-6);
    // The camera's move shifts a mesh that stood still.
    Camera* camera = nullptr;
    // The helper returns only the scene, so the camera is looked up among its children by type and
    // flag.
    for (Node* child : scene->getChildren()) {
        if (auto* c = dynamic_cast<Camera*>(child); c && c->getCameraFlag() == CameraFlag::USER1) {
            camera = c;
        }
    }
    ASSERT_NE(camera, nullptr);
    camera->setPositionX(camera->getPositionX() + 50);
    // Moving the camera 50 to the right shifts the picture 50 to the left; the mesh's own 10 to
    // the right then leaves 40.
    EXPECT_NEAR(drawn(), first - 50, 0.01);
    mesh->setPositionX(mesh->getPositionX() + 10);
    EXPECT_NEAR(drawn(), first - 40, 0.01);
}

TEST_F(Rendering, MeshesOfOneGlobalOrderGoBackToFront) {
    // Two checkers of the same global order: the lifted one (z 150) is drawn
    // after the one on the table even though it was added first; a sprite of
    // that order keeps its place in the drawing order.
    Scene* scene = runSceneWithOrthoCamera();
    MeshNode* lifted = MeshNode::create("squares.obj", "a.png");
    MeshNode* lying = MeshNode::create("squares.obj", "b.png");
    for (MeshNode* m : {lifted, lying}) {
        m->setScale(50);
        m->setGlobalZOrder(1);
        m->setCameraMask(2);
        m->setPosition(300, 300);
        scene->addChild(m);
    }
    Sprite* board = addSprite(scene, "c.png", 2, Vec2(300, 300));
    board->setGlobalZOrder(1);
    lifted->setPositionZ(150);
    lying->setPositionZ(7);
    // Depth sorts the two meshes, 7 before 150. The sprite was added last and stays last, whatever
    // the meshes' depths are.
    EXPECT_EQ(drawnSources(), (std::vector<std::string>{"b.png", "a.png", "c.png"}));
    // Lowered to z 0, this mesh is now behind the one at 7 and goes first.
    lifted->setPositionZ(0);
    EXPECT_EQ(drawnSources(), (std::vector<std::string>{"a.png", "b.png", "c.png"}));
}

TEST_F(Rendering, MeshBoundingBoxFollowsScaleAndRotation) {
    MeshNode* mesh = MeshNode::create("squares.obj", "skin.png");
    mesh->setScale(10);
    mesh->setPosition(100, 100);
    // The squares together reach from x -0.5 to 1.5. Scaled by 10 and moved to 100 that is 95 to
    // 115, so 20 wide with its middle at 105.
    const Rect box = mesh->getBoundingBox();
    EXPECT_FLOAT_EQ(box.size.width, 20);
    EXPECT_FLOAT_EQ(box.getMidX(), 105);
    mesh->setRotation3D(Vec3(0, 0, 90));
    // A quarter turn about z swaps the sides: the height of 10 becomes the width.
    EXPECT_NEAR(mesh->getBoundingBox().size.width, 10, 1e-3);
    EXPECT_NEAR(mesh->getBoundingBox().size.height, 20, 1e-3);
}

// A mesh that cannot be loaded still comes back as a node, with an empty box and no draw call, so
// callers need not handle null.
TEST_F(Rendering, BadMeshesAndImagesLogOneLineAndDrawNothing) {
    Scene* scene = runSceneWithOrthoCamera();
    writeFile("empty.obj", "# nothing here\n");
    writeFile("garbage.obj", std::string("f 1 2 3\nv 1 nan\n") + std::string(3, '\x01'));
    writeFile("broken.png", "not an image");
    // 1e999 is too large for a floating-point number, so the vertex has no finite position.
    writeFile("infinite.obj", "v 0 0 0\nv 1 0 0\nv 0 1e999 0\nf 1 2 3\n");
    // With two vertices, index 7 points past the end and -9, counted back from the last vertex,
    // before the start.
    writeFile("outside.obj", "v 0 0 0\nv 1 0 0\nf 1 2 7\nf -9 1 2\n");
    for (const char* file :
         {"missing.obj", "empty.obj", "garbage.obj", "infinite.obj", "outside.obj"}) {
        // Drops the lines logged so far, so the count covers this mesh and its picture alone. The
        // broken picture is reported anew in every round.
        Log::takeRecent();
        MeshNode* mesh = MeshNode::create(file, "broken.png");
        ASSERT_NE(mesh, nullptr) << file;
        mesh->setCameraMask(2);
        scene->addChild(mesh);
        const std::string logged = Log::takeRecent();
        // One line for the mesh, one for the picture.
        EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 2) << file << ": " << logged;
        EXPECT_EQ(mesh->getBoundingBox().size.width, 0);
    }
    EXPECT_TRUE(drawnSources().empty());
}

TEST_F(Rendering, ProgressBarsShowTheirShare) {
    Scene* scene = runSceneWithOrthoCamera();
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("a.png"));
    bar->setType(ProgressTimer::Type::BAR);
    // A midpoint at x 0 with a change rate of 1 across and 0 upwards makes the bar grow from its
    // left edge at full height.
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setAnchorPoint(Vec2(0, 0));
    bar->setCameraMask(2);
    bar->setPercentage(25);
    scene->addChild(bar);
    Director::getInstance().drawScene();
    ASSERT_EQ(backend_.calls.size(), 1u);
    float maxX = 0;
    for (const auto& v : backend_.calls[0].vertices) maxX = std::max(maxX, v.x);
    EXPECT_NEAR(maxX, 5, 1e-3);  // a quarter of 20
    // The picture is cut rather than squeezed: the right edge at 25 percent samples the texture at
    // 0.25.
    EXPECT_FLOAT_EQ(backend_.calls[0].vertices[1].u, 0.25f);

    bar->setType(ProgressTimer::Type::RADIAL);
    bar->setMidpoint(Vec2(0.5f, 0.5f));
    bar->setPercentage(50);
    Director::getInstance().drawScene();
    // Starts beyond the bar's 20 pixels so that any vertex lowers it.
    float minX = 100;
    for (const auto& v : backend_.calls[0].vertices) minX = std::min(minX, v.x);
    EXPECT_NEAR(minX, 10, 1e-3);  // the right half, clockwise from twelve
    // An empty dial adds no draw call, not one with empty triangles.
    bar->setPercentage(0);
    EXPECT_TRUE(drawnSources().empty());
}

// All shapes of one DrawNode share a single draw call, with vertices in the order of drawing, so
// vertex 0 belongs to the red polygon fill.
TEST_F(Rendering, DrawNodeFillsPolygonsAndDots) {
    Scene* scene = runSceneWithOrthoCamera();
    DrawNode* draw = DrawNode::create();
    draw->setCameraMask(2);
    scene->addChild(draw);
    const Vec2 square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    draw->drawPolygon(square, 4, Color4F(1, 0, 0, 1), 2, Color4F(0, 0, 1, 1));
    draw->drawDot(Vec2(50, 50), 5, Color4F(Color4B{0, 255, 0, 255}));
    draw->drawLine(Vec2(0, 0), Vec2(100, 0), Color4F(1, 1, 1, 1));
    Director::getInstance().drawScene();
    ASSERT_EQ(backend_.calls.size(), 1u);
    // 2 fill + 4 border edges x 2 + 46 dot + 2 line triangles.
    EXPECT_EQ(backend_.calls[0].indices.size(), 3u * (2 + 8 + 46 + 2));
    EXPECT_EQ(backend_.calls[0].vertices[0].color.r, 255);
    // Clearing drops the shapes but keeps the node in the scene, which then makes no call.
    draw->clear();
    EXPECT_TRUE(drawnSources().empty());
}

}  // namespace
