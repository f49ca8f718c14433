/*
 * Builds one scene on a single layer: a row of triangles, texts in several scripts, two meshes, a
 * button and a key listener. createScene makes the camera and the light, then lets the helpers
 * fill the layer; the die that addPieces returns goes on to addControls, whose two handlers both
 * turn it. The triangle and the button face are computed pixel by pixel and uploaded through the
 * director's render backend, so that backend has to be installed before the scene is made for them
 * to appear. Positions on the layer are fractions of the visible size.
 */
#include "app/demo_scene.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/engine/actions_ease.h"
#include "platform/engine/actions_instant.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/audio_engine.h"
#include "platform/engine/camera.h"
#include "platform/engine/directional_light.h"
#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/event_listener.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/mesh_node.h"
#include "platform/engine/render_backend.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_frame.h"
#include "platform/engine/sprite_frame_cache.h"
#include "platform/engine/ui/button.h"
#include "platform/services/log.h"

namespace app {

namespace {

using engine::Color4B;
using engine::Vec2;
using engine::Vec3;

constexpr const char* kFont = "NotoSans-Bold.ttf";
constexpr const char* kButtonFrame = "demo_button.png";

// Pictures drawn in code, so the scene shows even without the asset tree.
template <typename ColorAt>
engine::TexturePtr paint(int width, int height, ColorAt colorAt) {
    engine::RenderBackend* backend = engine::Director::getInstance().getRenderBackend();
    // Null tells the caller that there is no texture; addPoints and addControls both test for it
    // and leave their picture out.
    if (!backend) return nullptr;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color4B c = colorAt(x, y);
            // The four channels are copied as bytes in r, g, b, a order, so the layout in memory
            // is the same whatever the machine's byte order. Rows follow each other without
            // padding: in a picture 64 wide, pixel (3, 2) is element 2 * 64 + 3 = 131.
            const std::uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
            std::memcpy(&pixels[static_cast<size_t>(y) * static_cast<size_t>(width) +
                                static_cast<size_t>(x)],
                        bytes, 4);
        }
    }
    return backend->createTexture(width, height, pixels.data());
}

// A board point: a long triangle, light towards its tip.
engine::TexturePtr pointPicture() {
    return paint(64, 256, [](int x, int y) {
        // Half the triangle's width at this row, shrinking from 32 at the top. At y = 128 it is
        // 16, so columns 16 to 47 around the middle (31.5) are inside. In the last three rows it
        // is below 0.5 and no pixel is painted.
        const float half = 32.0f * (1.0f - static_cast<float>(y) / 256.0f);
        const bool inside = std::fabs(static_cast<float>(x) - 31.5f) <= half;
        // Runs from 150 to 213 over the 256 rows, so neither it nor shade - 60 (90 to 153) leaves
        // the range of a byte.
        const auto shade = static_cast<std::uint8_t>(150 + y / 4);
        return inside ? Color4B{shade, static_cast<std::uint8_t>(shade - 60), 40, 255}
                      : Color4B{0, 0, 0, 0};
    });
}

// A rounded button face with a soft vertical gradient.
engine::TexturePtr buttonPicture() {
    return paint(220, 72, [](int x, int y) {
        const int r = 20;
        // Clamping to the inner rectangle gives the nearest corner centre for pixels in a corner;
        // along the straight edges one of the two distances is 0. Pixel (0, 0) is measured from
        // (20, 20): 400 + 400 is over 400, so it is transparent. Pixel (0, 36) gives exactly 400
        // and is painted.
        const int cx = x < r ? r : (x > 219 - r ? 219 - r : x);
        const int cy = y < r ? r : (y > 71 - r ? 71 - r : y);
        const int dx = x - cx, dy = y - cy;
        if (dx * dx + dy * dy > r * r) return Color4B{0, 0, 0, 0};
        // With y at most 71 the green channel falls from 170 to 99, so the subtraction cannot
        // wrap.
        const auto g = static_cast<std::uint8_t>(170 - y);
        return Color4B{200, g, 30, 255};
    });
}

engine::Label* addLabel(engine::Node* parent, const char* text, float size, Vec2 position) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, size);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

void addPoints(engine::Node* layer, const engine::Size& visible) {
    engine::TexturePtr point = pointPicture();
    if (!point) return;
    for (int i = 0; i < 6; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(point);
        sprite->setScale(0.8f);
        // With the anchor in the middle of the top edge, the scale does not move the edge that
        // hangs at 98% of the height.
        sprite->setAnchorPoint(Vec2(0.5f, 1.0f));
        sprite->setPosition(
            Vec2(visible.width * (0.08f + 0.07f * static_cast<float>(i)), visible.height * 0.98f));
        if (i % 2) sprite->setColor(engine::Color3B{120, 160, 220});
        layer->addChild(sprite);
    }
}

void addTexts(engine::Node* layer, const engine::Size& visible) {
    engine::Label* title =
        addLabel(layer, "Backgammon", 56, Vec2(visible.width * 0.72f, visible.height * 0.86f));
    title->enableOutline(Color4B{60, 20, 0, 255}, 3);
    title->enableShadow(Color4B{0, 0, 0, 160}, engine::Size(4, -4), 3);
    addLabel(layer, "Tavla: şeş, dü, hep yek — Çift zar!", 28,
             Vec2(visible.width * 0.72f, visible.height * 0.72f));
    // These letters are not in kFont, a Latin face; they come from the fallback fonts given to the
    // text rasterizer.
    addLabel(layer, "طاولة الزهر", 40, Vec2(visible.width * 0.72f, visible.height * 0.61f));
    // Arabic, digits and Latin words share one string, so both writing directions meet in a single
    // label.
    addLabel(layer, "النقاط: 167 من 15 (pip count)", 28,
             Vec2(visible.width * 0.72f, visible.height * 0.50f));
}

// The checker tumbles a few times after start, then the table rests, as a
// table does between moves.
engine::MeshNode* addPieces(engine::Node* layer, const engine::Size& visible) {
    engine::MeshNode* checker =
        engine::MeshNode::create("dice/pul1/pul.obj", "dice/pul1/pul_texture-01.png");
    checker->setName("checker");
    checker->setScale(110);
    checker->setPosition(Vec2(visible.width * 0.2f, visible.height * 0.3f));
    checker->setRotation3D(Vec3(-90, 0, 165));
    // Each round turns a full 360 degrees and so ends in the pose it began with. Three rounds of
    // 1.5 s turning and 0.5 s rest take 6 s.
    checker->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::RotateBy::create(1.5f, Vec3(360, 0, 0)),
                                 engine::DelayTime::create(0.5f)),
        3));
    layer->addChild(checker);

    engine::MeshNode* die =
        engine::MeshNode::create("dice/zar1/zar.obj", "dice/zar1/zartexture-00.png");
    die->setName("die");
    die->setScale(80);
    die->setPosition(Vec2(visible.width * 0.42f, visible.height * 0.3f));
    die->setRotation3D(Vec3(20, -30, 0));
    layer->addChild(die);
    return die;
}

// The button rolls the die; the back key puts the die back on face 1.
void addControls(engine::Node* layer, const engine::Size& visible, engine::MeshNode* die) {
    if (engine::TexturePtr face = buttonPicture()) {
        // The frame is registered under its name before the button is made, because a PLIST button
        // finds its picture in this cache by name.
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(face, engine::Rect(0, 0, 220, 72)), kButtonFrame);
    }
    engine::Button* button =
        engine::Button::create(kButtonFrame, "", "", engine::TextureResType::PLIST);
    button->setName("rollButton");
    button->setTitleFontName(kFont);
    button->setTitleFontSize(30);
    button->setTitleText("ROLL");
    button->setPressedActionEnabled(true);
    button->setPosition(Vec2(visible.width * 0.72f, visible.height * 0.3f));
    // Both handlers keep the bare pointer to the die, which does not hold it alive: the die has to
    // stay in the layer for as long as the button and the key listener can fire.
    button->addClickEventListener([die](engine::Button*) {
        engine::log("button pressed %d", 1);
        engine::AudioEngine::playEffect("sounds/click1.mp3", false, 1.0f, 0.0f, 1.0f);
        // A roll still running is stopped first, otherwise a second press would add its rotation
        // to the first. RotateBy is relative, so the new roll goes on from the pose the die was
        // stopped in.
        die->stopAllActions();
        die->runAction(
            engine::EaseInOut::create(engine::RotateBy::create(0.9f, Vec3(720, 540, 90)), 1.6f));
    });
    layer->addChild(button);

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [die](engine::KeyCode code, engine::Event*) {
        if (code != engine::KeyCode::Back) return;
        engine::log("back key");
        // Without this a roll in progress would keep turning the die against the RotateTo below,
        // which aims at an absolute pose.
        die->stopAllActions();
        die->runAction(engine::RotateTo::create(0.3f, Vec3(0, 0, 0)));
    };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        keys, layer);
}

}  // namespace

engine::Scene* DemoScene::createScene() {
    engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.getVisibleSize();
    const Vec2 origin = director.getVisibleOrigin();

    engine::Scene* scene = engine::Scene::create();
    auto* camera = engine::Camera::createOrthographic(visible.width, visible.height, 1, 1000);
    camera->setCameraFlag(engine::CameraFlag::USER1);
    // The camera and the layer both sit at the visible origin, which keeps them lined up when the
    // origin is not zero.
    camera->setPosition3D(Vec3(origin.x, origin.y, 300));
    scene->addChild(camera);

    auto* light =
        engine::DirectionalLight::create(Vec3(25, -25, -34), engine::Color3B{255, 255, 255});
    light->setIntensity(1.3f);
    scene->addChild(light);

    engine::Layer* layer =
        engine::LayerColor::create(Color4B{22, 74, 52, 255}, visible.width, visible.height);
    layer->setName("demoScene");
    layer->setPosition(origin);
    scene->addChild(layer);
    addPoints(layer, visible);
    addTexts(layer, visible);
    addControls(layer, visible, addPieces(layer, visible));

    // The mask is applied to the nodes present at this moment, so it comes after every child is
    // added; a node without USER1 is not drawn by this camera.
    scene->setCameraMask(static_cast<unsigned short>(engine::CameraFlag::USER1), true);
    return scene;
}

}  // namespace app
