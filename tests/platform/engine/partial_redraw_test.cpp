// Frames where only the look of some nodes changed draw only where those
// nodes were and are; everything else draws the whole picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine_test_support.h"
#include "platform/engine/camera.h"
#include "platform/engine/director.h"
#include "platform/engine/layer.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"

namespace {

using namespace engine;

// A recorder that keeps its last picture, as a backend with a canvas does,
// and notes the part each call of a partial frame was drawn in.
class KeepingBackend : public engine_testing::RecordingBackend {
  public:
    bool beginPartialFrame(Color4B clear) override {
        if (!keepsPicture) return false;
        beginFrame(clear);
        parts.clear();
        callParts.clear();
        ++partialFrames;
        return true;
    }
    void beginPart(const PixelRect& part) override { parts.push_back(part); }
    void beginFrame(Color4B clear) override {
        RecordingBackend::beginFrame(clear);
        parts.clear();
        callParts.clear();
    }
    void drawTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount,
                       const int* indices, int indexCount, BlendMode blend) override {
        RecordingBackend::drawTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
        callParts.push_back(static_cast<int>(parts.size()) - 1);
    }
    bool keepsPicture = true;
    int partialFrames = 0;
    std::vector<PixelRect> parts;
    std::vector<int> callParts;  // -1: outside any part
};

// A 960 x 540 output the size of the design area under a full-screen
// background, with 20 x 10 pictures spread over it.
class PartialRedraw : public engine_testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Director::getInstance().setRenderBackend(&backend_);
        writeImage("bg.png", 96, 54);
        writeImage("piece.png", 20, 10);
        scene_ = runSceneWithOrthoCamera();
        background_ = add(scene_, {480, 270}, "bg.png");
        background_->setScale(10);
        left_ = add(scene_, {100, 100});
        middle_ = add(scene_, {500, 300});
        right_ = add(scene_, {800, 450});
        Director::getInstance().drawScene();
    }

    Sprite* add(Node* parent, Vec2 at, const char* file = "piece.png") {
        Sprite* sprite = Sprite::create(file);
        sprite->setPosition(at);
        sprite->setCameraMask(2);
        parent->addChild(sprite);
        return sprite;
    }

    // One frame; whether it presented anything.
    bool frame() {
        const int before = backend_.presented;
        Director::getInstance().advance(Director::kFrameStep);
        return backend_.presented > before;
    }

    std::vector<const Texture*> drawnTextures() const {
        std::vector<const Texture*> out;
        for (const auto& call : backend_.calls) out.push_back(call.texture);
        return out;
    }

    // Whether a part holds the pixels a 20 x 10 picture centred at a design
    // point covers (the design area is the output, y up) with the margin of
    // a pixel every command gets, and at most a pixel more for rounding.
    static bool isPieceAt(const PixelRect& part, Vec2 at) {
        const int left = static_cast<int>(at.x) - 11, top = 540 - static_cast<int>(at.y) - 6;
        return part.x <= left && part.x >= left - 1 && part.y <= top && part.y >= top - 1 &&
               part.x + part.width >= left + 22 && part.x + part.width <= left + 23 &&
               part.y + part.height >= top + 12 && part.y + part.height <= top + 13;
    }

    KeepingBackend backend_;
    Scene* scene_ = nullptr;
    Sprite* background_ = nullptr;
    Sprite* left_ = nullptr;
    Sprite* middle_ = nullptr;
    Sprite* right_ = nullptr;
};

TEST_F(PartialRedraw, AnOpacityOrColourChangeDrawsOnlyWhatCrossesTheNodesPlace) {
    for (const auto change : {+[](Sprite* s) { s->setOpacity(100); },
                              +[](Sprite* s) {
                                  s->setColor({255, 0, 0});
                              }}) {
        change(middle_);
        ASSERT_TRUE(frame());
        EXPECT_EQ(backend_.partialFrames, 1);
        ASSERT_EQ(backend_.parts.size(), 1u);
        EXPECT_TRUE(isPieceAt(backend_.parts[0], {500, 300}));
        // The background below and the piece itself, in the part.
        EXPECT_EQ(drawnTextures(), (std::vector<const Texture*>{background_->getTexture().get(),
                                                                middle_->getTexture().get()}));
        EXPECT_EQ(backend_.callParts, (std::vector<int>{0, 0}));
        EXPECT_EQ(backend_.calls[1].vertices[0].color.a, middle_->getOpacity());
        backend_.partialFrames = 0;
    }
}

TEST_F(PartialRedraw, APictureFadingInFromNothingDrawsWhereItIsNow) {
    Sprite* late = add(scene_, {300, 200});
    late->setOpacity(0);
    Director::getInstance().drawScene();
    late->setOpacity(200);
    ASSERT_TRUE(frame());
    EXPECT_EQ(backend_.partialFrames, 1);
    ASSERT_EQ(backend_.parts.size(), 1u);
    EXPECT_TRUE(isPieceAt(backend_.parts[0], {300, 200}));
}

TEST_F(PartialRedraw, ACascadingFadeDrawsEachChildsPlace) {
    Node* group = Node::create();
    group->setCascadeOpacityEnabled(true);
    scene_->addChild(group);
    Sprite* low = add(group, {100, 400});
    Sprite* high = add(group, {850, 100});
    Director::getInstance().drawScene();
    group->setOpacity(50);
    ASSERT_TRUE(frame());
    EXPECT_EQ(backend_.partialFrames, 1);
    ASSERT_EQ(backend_.parts.size(), 2u);
    EXPECT_TRUE(isPieceAt(backend_.parts[0], {100, 400}));
    EXPECT_TRUE(isPieceAt(backend_.parts[1], {850, 100}));
    // Each part: the background and the child there.
    EXPECT_EQ(drawnTextures().size(), 4u);
    EXPECT_EQ(backend_.callParts, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(backend_.calls[1].vertices[0].color.a, low->getDisplayedOpacity());
    EXPECT_EQ(backend_.calls[3].vertices[0].color.a, high->getDisplayedOpacity());
}

TEST_F(PartialRedraw, ChangesSideBySideAreDrawnAsOnePart) {
    Sprite* beside = add(scene_, {524, 300});
    Director::getInstance().drawScene();
    middle_->setOpacity(100);
    beside->setOpacity(100);
    ASSERT_TRUE(frame());
    ASSERT_EQ(backend_.parts.size(), 1u);
    // From the left edge of one to the right edge of the other, 4 pixels
    // apart, with the margin.
    const PixelRect& part = backend_.parts[0];
    EXPECT_NEAR(part.x, 500 - 11, 1);
    EXPECT_NEAR(part.x + part.width, 524 + 11, 1);
    EXPECT_NEAR(part.y, 540 - 300 - 6, 1);
    EXPECT_NEAR(part.height, 12, 1);
    EXPECT_EQ(drawnTextures().size(), 3u);
}

TEST_F(PartialRedraw, ANodeThatMovesAppearsOrGoesDrawsWhereItWasAndIs) {
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<Vec2> places;
    };
    Node* group = Node::create();
    scene_->addChild(group);
    add(group, {300, 400});
    Director::getInstance().drawScene();
    const Case cases[] = {
        {"a move", [this] { middle_->setPosition(700, 100); }, {{500, 300}, {700, 100}}},
        {"a move of what holds it",
         [group] { group->setPosition(-200, -300); },
         {{300, 400}, {100, 100}}},
        {"a turn half round", [this] { right_->setRotation(180); }, {{800, 450}}},
        {"a new node",
         [this] {
             add(scene_, {50, 50});
         },
         {{50, 50}}},
        {"a hidden node", [this] { right_->setVisible(false); }, {{800, 450}}},
        {"a removed node", [this] { left_->removeFromParent(); }, {{100, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        ASSERT_TRUE(frame());
        EXPECT_EQ(backend_.partialFrames, 1);
        ASSERT_EQ(backend_.parts.size(), c.places.size());
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            EXPECT_TRUE(isPieceAt(backend_.parts[i], c.places[i])) << "place " << i;
        }
        // Nothing but the background and what crosses the parts.
        for (const auto& call : backend_.calls) {
            if (call.texture == background_->getTexture().get()) continue;
            const bool inPart = std::any_of(c.places.begin(), c.places.end(), [&](Vec2 at) {
                return std::fabs(call.centreX() - at.x) < 2 &&
                       std::fabs(call.centreY() - (540 - at.y)) < 2;
            });
            EXPECT_TRUE(inPart) << "a call at " << call.centreX() << ", " << call.centreY();
        }
        backend_.partialFrames = 0;
    }
}

TEST_F(PartialRedraw, ChangesThatReachMostOfThePictureDrawItWhole) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a fade of most of the picture", [this] { background_->setOpacity(90); }},
        {"a move of the camera", [this] { scene_->getCameras().front()->setPositionX(5); }},
        {"a new frame size", [] { Director::getInstance().setFrameSize(960, 540); }},
        {"a fade on a backend that kept no picture",
         [this] {
             backend_.keepsPicture = false;
             middle_->setOpacity(30);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        ASSERT_TRUE(frame());
        EXPECT_EQ(backend_.partialFrames, 0);
        EXPECT_EQ(backend_.calls.size(), 4u);
        EXPECT_TRUE(backend_.parts.empty());
    }
}

TEST_F(PartialRedraw, WhatAnOpaqueRectangleHidesIsNeitherDrawnNorRedrawn) {
    // Opaque over the middle piece and a layer hidden under the background.
    LayerColor* under = LayerColor::create(Color4B{200, 0, 0, 255}, 960, 540);
    under->setCameraMask(2);
    scene_->addChild(under, -1);
    LayerColor* lid = LayerColor::create(Color4B{0, 0, 200, 255}, 200, 100);
    lid->setPosition(400, 250);
    lid->setCameraMask(2);
    scene_->addChild(lid);
    LayerColor* veil = LayerColor::create(Color4B{0, 0, 0, 128}, 200, 100);
    veil->setPosition(400, 100);
    veil->setCameraMask(2);
    scene_->addChild(veil);
    Director::getInstance().drawScene();
    auto drawnLayers = [this] {
        int layers = 0;
        for (const auto& call : backend_.calls) layers += call.texture == nullptr ? 1 : 0;
        return layers;
    };
    // The background is a picture that may hold see-through pixels: the
    // layer under it is drawn; the piece under the opaque lid is not.
    EXPECT_EQ(drawnLayers(), 3);
    EXPECT_TRUE(backend_.callsOf(middle_->getTexture().get()).size() == 2u);  // left, right
    middle_->setPosition(520, 310);
    EXPECT_FALSE(frame());
    // Under a see-through one it shows, and is drawn again.
    middle_->setPosition(500, 150);
    ASSERT_TRUE(frame());
    ASSERT_EQ(backend_.parts.size(), 1u);
    EXPECT_TRUE(isPieceAt(backend_.parts[0], {500, 150}));
    // Under a background that is opaque, a layer is not drawn at all.
    background_->removeFromParent();
    Director::getInstance().drawScene();
    scene_->addChild(LayerColor::create(Color4B{0, 90, 0, 255}, 960, 540), -1);
    for (Node* child : scene_->getChildren()) child->setCameraMask(2);
    Director::getInstance().drawScene();
    EXPECT_EQ(drawnLayers(), 3);  // the green one, the lid and the veil
    EXPECT_EQ(backend_.calls.front().vertices.front().color, (Color4B{0, 90, 0, 255}));
}

TEST_F(PartialRedraw, AChangeNothingOnScreenShowsPresentsNoFrame) {
    Node* hidden = Node::create();
    hidden->setVisible(false);
    scene_->addChild(hidden);
    Sprite* unseen = add(hidden, {300, 300});
    Sprite* outside = add(scene_, {-200, 300});
    Director::getInstance().drawScene();
    unseen->setOpacity(10);
    outside->setColor({0, 0, 255});
    EXPECT_TRUE(Director::getInstance().needsRedraw());
    EXPECT_FALSE(frame());
    EXPECT_FALSE(Director::getInstance().needsRedraw());
}

TEST_F(PartialRedraw, ANodeFreedAfterItsChangeIsForgotten) {
    Sprite* passing = Sprite::create("piece.png");
    passing->setOpacity(3);
    Director::getInstance().mainLoop(0);  // the unkept node is freed
    middle_->setOpacity(100);
    ASSERT_TRUE(frame());
    ASSERT_EQ(backend_.parts.size(), 1u);
    EXPECT_TRUE(isPieceAt(backend_.parts[0], {500, 300}));
}

}  // namespace
