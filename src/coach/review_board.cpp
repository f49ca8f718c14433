#include "coach/review_board.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include "model/game_data.h"
#include "model/pref_data.h"
#include "pieces/board_sprite.h"
#include "pieces/checker_3d.h"
#include "pieces/dice_3d.h"
#include "platform/engine/draw_node.h"
#include "platform/engine/sprite.h"
#include "rules/board_position.h"
#include "table/board_picture.h"
#include "widgets/board_arrows.h"
#include "widgets/fit.h"
#include "widgets/ui_utils.h"

namespace {

// Checkers (1), dice (2), arrows over both, as on the table.
constexpr float kCheckerZ = 1;
constexpr float kDieZ = 2;
constexpr float kArrowZ = 12;
constexpr float kCheckerStackDepth = 7;
constexpr float kDieDepth = 10;
constexpr float kDieShare = 0.07f;
// The dice stand on the mover's half, as the table rolls them.
constexpr std::array<float, 2> kUserDiceX{0.63f, 0.73f};
constexpr std::array<float, 2> kRivalDiceX{0.27f, 0.17f};
constexpr float kArrowHalfWidth = 0.006f;
constexpr float kArrowHead = 0.025f;

}  // namespace

ReviewBoard* ReviewBoard::create() {
    auto* board = new (std::nothrow) ReviewBoard();
    return engine::handOver(board, board && board->build());
}

bool ReviewBoard::build() {
    if (!engine::Node::init()) return false;
    setName(NAME);
    const model::pref_data prefs;
    const model::game_data settings;
    homeOnTheLeft_ = prefs.direction_lr;

    picture_ = pieces::board_sprite(prefs.board);
    if (!picture_) return false;
    picture_->setName(PICTURE);
    picture_->setAnchorPoint(ui_utils::kAnchorBottomLeft);
    picture_->setPosition(0, 0);
    addChild(picture_);
    const engine::Size size = picture_->getContentSize();
    setContentSize(size);

    const int userSkin = settings.user_white ? prefs.checker : prefs.checker + 1;
    const int rivalSkin = settings.user_white ? prefs.checker + 1 : prefs.checker;
    for (const int side : {OWNER_USER, OWNER_RIVAL}) {
        const int skin = side == OWNER_USER ? userSkin : rivalSkin;
        for (int i = 0; i < table::geometry::kCheckersPerSide; ++i) {
            Checker3D* checker =
                Checker3D::create(Checker3D::kMeshFile, Checker3D::textureFile(skin));
            if (!checker) {
                checker = Checker3D::create(Checker3D::kMeshFile,
                                            Checker3D::textureFile(side == OWNER_USER ? 1 : 2));
            }
            if (!checker) return false;
            checker->owner = side;
            checker->setGlobalZOrder(kCheckerZ);
            checker->setAnchorPoint(ui_utils::kAnchorCenter);
            ui_utils::scale_to_width(checker, table::picture::kCheckerDiameter * size.width);
            checker->setVisible(false);
            addChild(checker);
            checkers_[static_cast<std::size_t>(side)].push_back(checker);
        }
    }
    for (std::size_t i = 0; i < dice3d_.size(); ++i) {
        Dice3D* die = Dice3D::create(Dice3D::kMeshFile, Dice3D::textureFile(prefs.die));
        if (!die) die = Dice3D::create(Dice3D::kMeshFile, Dice3D::textureFile(1));
        if (!die) return false;
        die->setName("die" + std::to_string(i));
        die->setGlobalZOrder(kDieZ);
        ui_utils::scale_to_width(die, kDieShare * size.width);
        die->setVisible(false);
        addChild(die);
        dice3d_[i] = die;
    }
    arrows_ = engine::DrawNode::create();
    arrows_->setName(ARROWS);
    arrows_->setGlobalZOrder(kArrowZ);
    addChild(arrows_);
    return true;
}

engine::Vec2 ReviewBoard::checkerSpot(unsigned stack, std::size_t index, std::size_t count) const {
    const engine::Size size = getContentSize();
    const table::picture::Spot base = table::picture::stack_base(stack, homeOnTheLeft_);
    const float direction = table::geometry::grows_upwards(stack) ? 1.0f : -1.0f;
    const float rise = table::picture::checker_rise(stack, index, count, size.width, size.height);
    return {base.x * size.width, base.y * size.height + direction * rise};
}

ReviewBoard::Stacks ReviewBoard::stacksOf(const BoardPosition& position) {
    Stacks stacks{};
    const auto signedCount = [](const std::vector<int>& owners) {
        const int count = static_cast<int>(owners.size());
        return !owners.empty() && owners.front() == OWNER_RIVAL ? -count : count;
    };
    for (std::size_t point = 0; point < position.board.size() && point < stacks.size(); ++point) {
        stacks[point] = signedCount(position.board[point]);
    }
    for (std::size_t side = 0; side < position.bar.size() && side < 2; ++side) {
        stacks[table::geometry::hit_track_of(static_cast<int>(side))] =
            signedCount(position.bar[side]);
    }
    for (std::size_t side = 0; side < position.removed.size() && side < 2; ++side) {
        stacks[table::geometry::collect_track_of(static_cast<int>(side))] =
            signedCount(position.removed[side]);
    }
    return stacks;
}

engine::Vec2 ReviewBoard::stackTop(unsigned stack) const {
    if (stack >= stacks_.size()) return {};
    const auto count = static_cast<std::size_t>(std::abs(stacks_[stack]));
    return checkerSpot(stack, count == 0 ? 0 : count - 1, std::max<std::size_t>(count, 1));
}

engine::Vec2 ReviewBoard::stackLanding(unsigned stack) const {
    if (stack >= stacks_.size()) return {};
    const auto count = static_cast<std::size_t>(std::abs(stacks_[stack]));
    return checkerSpot(stack, count, count + 1);
}

void ReviewBoard::showPosition(const Stacks& stacks, int mover, std::array<int, 2> dice) {
    stacks_ = stacks;
    dice_ = dice;
    std::array<std::size_t, 2> used{0, 0};
    for (unsigned stack = 0; stack < stacks.size(); ++stack) {
        const int count = stacks[stack];
        if (count == 0) continue;
        const auto side = static_cast<std::size_t>(count > 0 ? OWNER_USER : OWNER_RIVAL);
        const auto height = static_cast<std::size_t>(std::abs(count));
        for (std::size_t i = 0; i < height && used[side] < checkers_[side].size(); ++i) {
            Checker3D* checker = checkers_[side][used[side]++];
            const engine::Vec2 spot = checkerSpot(stack, i, height);
            checker->setPosition3D(
                engine::Vec3(spot.x, spot.y, kCheckerStackDepth * static_cast<float>(i)));
            checker->setVisible(true);
            if (table::geometry::is_collect_track(stack)) {
                checker->toCollected();
            } else {
                checker->toLying();
            }
        }
    }
    for (std::size_t side = 0; side < checkers_.size(); ++side) {
        for (std::size_t i = used[side]; i < checkers_[side].size(); ++i) {
            checkers_[side][i]->setVisible(false);
        }
    }
    const engine::Size size = getContentSize();
    const auto& xs = mover == OWNER_USER ? kUserDiceX : kRivalDiceX;
    for (std::size_t i = 0; i < dice3d_.size(); ++i) {
        const bool shown = table::geometry::is_die(dice[i]);
        dice3d_[i]->setVisible(shown);
        if (!shown) continue;
        dice3d_[i]->setPosition3D(engine::Vec3(xs[i] * size.width, 0.5f * size.height, kDieDepth));
        dice3d_[i]->toFace(dice[i]);
    }
}

void ReviewBoard::addArrows(const BackgammonMove& play, int side, const engine::Color4F& colour) {
    const float height = getContentSize().height;
    for (const BackgammonMove::Step& step : play.steps) {
        const unsigned from = table::geometry::stack_of_place(side, step[0]);
        const unsigned to = table::geometry::stack_of_place(side, step[1]);
        board_arrows::draw(arrows_, stackTop(from), stackLanding(to), kArrowHalfWidth * height,
                           kArrowHead * height, colour);
        arrowSteps_.emplace_back(from, to);
    }
}

void ReviewBoard::clearArrows() {
    arrows_->clear();
    arrowSteps_.clear();
}
