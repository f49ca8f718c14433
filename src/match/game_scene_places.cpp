// The 28 places of the table: where each lies on the board, its target
// highlight and the column a touch aims at, the 30 checkers, and how the
// checkers of a stack stand.

#include "match/game_scene.h"
#include "pieces/checker_3d.h"
#include "platform/engine/actions_ease.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/sprite.h"
#include "table/board_picture.h"
#include "widgets/constants.h"
#include "widgets/fit.h"
#include "widgets/ui_utils.h"

namespace {

// The step in depth from one checker of a stack to the next: the fourth, at index 3, lies at z =
// 21, in front of those below it.
constexpr float kCheckerStackZ = 7;
// The ease-out makes a checker leave quickly and slow down as it lands.
constexpr float kGlideEaseRate = 1.5f;
// How far a place's column reaches from its edge of the board, as a share of
// the board's height: past a full stack, short of the middle band between
// the two rows.
constexpr float kPlaceReach = 0.42f;

}  // namespace

// Fills pointAnchors and creates the checkers, without yet giving them places. Meant to run once
// per table: the anchors are cleared first, but the checker lists are only appended to.
void GameScene::drawCheckers() {
    const float width = boardRect.size.width;
    const float height = boardRect.size.height;
    pointAnchors.clear();
    for (unsigned place = 0; place < table::board_container::kStackCount; ++place) {
        const table::picture::Spot base = table::picture::stack_base(place, mirrored);
        // Anchors are kept relative to the board's corner. Whoever uses one must add
        // boardRect.origin to get a position in the scene.
        pointAnchors.emplace_back(base.x * width, base.y * height);
    }

    // Checker skins come in pairs of neighbouring numbers, the first for white. With checkerSkin 3
    // and a player who is not white, the player gets 4 and the computer 3.
    const int userSkin = match.settings.user_white ? checkerSkin : checkerSkin + 1;
    const int rivalSkin = match.settings.user_white ? checkerSkin + 1 : checkerSkin;
    for (const int owner : {OWNER_USER, OWNER_RIVAL}) {
        const int skin = owner == OWNER_USER ? userSkin : rivalSkin;
        for (int i = 0; i < table::board_container::kCheckersPerSide; ++i) {
            Checker3D* checker =
                Checker3D::create(Checker3D::kMeshFile, Checker3D::textureFile(skin));
            // The fallback textures are 1 for the player and 2 for the computer, whatever colour
            // the settings give, so the two sides still differ.
            if (!checker) {
                checker = Checker3D::create(Checker3D::kMeshFile,
                                            Checker3D::textureFile(owner == OWNER_USER ? 1 : 2));
            }
            // A checker that cannot be made is left out here, and buildTable notices the short
            // list and reports failure.
            if (!checker) continue;
            checker->setGlobalZOrder(1);
            checker->setAnchorPoint(ui_utils::kAnchorCenter);
            checker->setPosition(engine::Vec2(0, 0));
            ui_utils::scale_to_width(checker, table::picture::kCheckerDiameter * width);
            checker->animate();
            checker->owner = owner;
            addChild(checker);
            if (owner == OWNER_USER) {
                // Only the player's checkers listen for touches; the computer's are moved by
                // playRivalStep alone or by the table.
                checker->addTouchHandler();
                userCheckers.push_back(checker);
            } else {
                rivalCheckers.push_back(checker);
            }
        }
    }
}

// Sends every checker of one stack to its spot, index 0 nearest the board's edge. The whole stack
// is laid out each time, since checker_rise takes the stack's count and a spot may shift when a
// checker joins or leaves. A place without an anchor is ignored.
void GameScene::drawPointLayout(table::board_container::stack& stack, int place) {
    if (place < 0 || static_cast<std::size_t>(place) >= pointAnchors.size()) return;
    const auto where = static_cast<unsigned>(place);
    const float width = boardRect.size.width;
    const float height = boardRect.size.height;
    const engine::Vec2 base = boardRect.origin + pointAnchors[where];
    // The rise is a distance from the place's base, so it is added for stacks that grow upwards
    // and subtracted for the others.
    const float direction = table::geometry::grows_upwards(where) ? 1.0f : -1.0f;
    const std::size_t count = stack.size();
    const float glide = constants::get_anim_time(animSpeed);
    for (std::size_t i = 0; i < count; ++i) {
        Checker3D* checker = asChecker(stack[i]);
        if (!checker) continue;
        const float rise = table::picture::checker_rise(where, i, count, width, height);
        const engine::Vec3 target(base.x, base.y + direction * rise,
                                  kCheckerStackZ * static_cast<float>(i));
        // The old glide is stopped before the positions are compared. Otherwise a checker that
        // happens to pass its new target would be skipped below and carried on to its former one.
        checker->stopActionByTag(kMoveActionTag);
        if (checker->getPosition3D() == target) continue;
        engine::Action* move = checker->runAction(
            engine::EaseOut::create(engine::MoveTo::create(glide, target), kGlideEaseRate));
        move->setTag(kMoveActionTag);
    }
    // Only the top checker of a collect track gets the animation, as the one that was borne off
    // last.
    if (table::geometry::is_collect_track(where) && !stack.empty()) {
        if (Checker3D* topChecker = asChecker(stack.back())) topChecker->animateToCollected();
    }
}

// The column a touch or a hint's arrow aims at, in the scene's coordinates. The place must be
// below kStackCount and drawCheckers must have run, because pointAnchors is indexed unchecked.
engine::Rect GameScene::placeArea(unsigned place) const {
    const float width = boardRect.size.width;
    const float height = boardRect.size.height;
    // The hit and collect tracks, numbered from kPointCount upwards, get a column a fifth wider
    // than a point's.
    const float columnWidth = table::picture::kPointWidth * width *
                              (place < table::board_container::kPointCount ? 1.0f : 1.2f);
    // An anchor marks the middle of its column, so the left edge lies half a width before it.
    const float x = boardRect.origin.x + pointAnchors[place].x - columnWidth / 2;
    const float reach = kPlaceReach * height;
    const float bottom = boardRect.origin.y + table::picture::kBottomRow * height;
    return {x, table::geometry::grows_upwards(place) ? bottom : bottom + reach, columnWidth, reach};
}

// The highlight's box counts even while the highlight is transparent or hidden. It is wider than
// the column, so a spot near a border may belong to two neighbouring places, and a caller should
// not take a match as the only one.
bool GameScene::isInDropArea(unsigned place, const engine::Vec2& at) const {
    return placeArea(place).containsPoint(at) ||
           pointHighlights[place]->getBoundingBox().containsPoint(at);
}

// Makes one highlight per place, so that an index into pointHighlights is the place's number.
// Needs the anchors from drawCheckers.
void GameScene::placePoints() {
    const float width = boardRect.size.width;
    pointHighlights.clear();
    for (unsigned place = 0; place < table::board_container::kStackCount; ++place) {
        const char* frame = place >= table::board_container::kPointCount ? "hamle_topla.png"
                            : place < 12                                 ? "hamle_cizgi.png"
                                                                         : "hamle_cizgi_r.png";
        engine::Sprite* highlight = engine::Sprite::createWithSpriteFrameName(frame);
        // An empty sprite stands in for a missing frame. Skipping it would shift the index of
        // every later place.
        if (!highlight) highlight = engine::Sprite::create();
        highlight->setAnchorPoint(ui_utils::kAnchorMiddleBottom);
        const bool wideTarget = place == table::board_container::kRivalHitTrack ||
                                table::geometry::is_collect_track(place);
        ui_utils::scale_to_width(
            highlight, 1.19f * table::picture::kPointWidth * width * (wideTarget ? 1.2f : 1));
        // Measured after the scaling, because the shifts below are in the scene's units.
        const float highlightHeight = highlight->getBoundingBox().size.height;
        const float trayLift = 0.34f * table::picture::kCheckerDiameter * width;
        float shift = 0;
        // The sprites are anchored at their bottom middle, so those of the upper row are lowered
        // by their full height to hang from the anchor: with the anchor at y = 600 and a height of
        // 200, the sprite spans 400 to 600.
        if ((place >= 12 && place < table::board_container::kPointCount) ||
            place == table::board_container::kRivalHitTrack) {
            shift = highlightHeight;
        } else if (place == table::board_container::kUserCollectTrack) {
            // The two trays mirror each other. With a lift of 10 and a height of 200, the player's
            // highlight spans -10 to 190 around its anchor and the computer's -190 to 10.
            shift = trayLift;
        } else if (place == table::board_container::kRivalCollectTrack) {
            shift = highlightHeight - trayLift;
        }
        const engine::Vec2 anchor = boardRect.origin + pointAnchors[place];
        highlight->setPosition(engine::Vec2(anchor.x, anchor.y - shift));
        addChild(highlight);
        highlight->setOpacity(0);
        // Transparent highlights can be shown by opacity alone, but the two hit tracks stay
        // undrawn until they are also made visible.
        highlight->setVisible(place != table::board_container::kUserHitTrack &&
                              place != table::board_container::kRivalHitTrack);
        pointHighlights.push_back(highlight);
    }
}
