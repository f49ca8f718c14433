/*
 * Shows two checkers on the diagonal of a small square node and passes restart and tint calls on
 * to both. init sizes the node first, because addChecker places and scales each checker by that
 * size. The checkers are children of the node, and animate and setColor use them without a check,
 * so both calls need an init that succeeded.
 */
#include "pieces/bgp_preview.h"

#include "pieces/checker_3d.h"
#include "platform/services/log.h"
#include "widgets/fit.h"

namespace info_bar {
namespace {

constexpr float kCheckerShare = 0.4f;
constexpr float kCheckerGlobalZ = 2;

// Null when the checker cannot be created, which makes init fail.
Checker3D* addChecker(engine::Node* preview, int skin, float fx, float fy) {
    auto* checker = Checker3D::create(Checker3D::kMeshFile, Checker3D::textureFile(skin));
    if (!checker) return nullptr;
    const engine::Size size = preview->getContentSize();
    ui_utils::place(checker, ui_utils::kAnchorCenter, fx, fy, size);
    ui_utils::scale_to_width(checker, kCheckerShare * size.width);
    checker->setGlobalZOrder(kCheckerGlobalZ);
    checker->animate();
    preview->addChild(checker);
    return checker;
}

}  // namespace

BGPPreview* BGPPreview::create(int skin) {
    auto* created = new (std::nothrow) BGPPreview();
    return engine::handOver(created, created && created->init(skin));
}

bool BGPPreview::init(int skin) {
    if (!Node::init()) return false;
    const float side = 0.1f * ui_utils::visible_width();
    setContentSize({side, side});
    // Each checker is 0.4 of the side wide, so centres at 0.34 and 0.66 make them span 0.14 to
    // 0.54 and 0.46 to 0.86: they overlap slightly in the middle.
    first_ = addChecker(this, skin, 0.34f, 0.34f);
    second_ = addChecker(this, skin + 1, 0.66f, 0.66f);
    if (!first_ || !second_) return false;
    first_->setName("p1");
    second_->setName("p2");
    return true;
}

void BGPPreview::animate() {
    first_->animate();
    second_->animate();
}

void BGPPreview::setColor(const engine::Color3B& color) {
    engine::log("set color bgppreview");
    first_->setColor(color);
    second_->setColor(color);
}

}  // namespace info_bar
