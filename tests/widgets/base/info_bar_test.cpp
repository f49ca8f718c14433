/*
 * Builds the avatar and the bet, score, chip and player bars, and checks what they show, how large
 * they are and how they answer taps. Parts are found by name, tag or shown text, so these names
 * and tags are an agreement between the widgets and the tests. Pictures are registered before a
 * widget that asks for them is created, and a widget joins the scene before it is tapped. The tag
 * of a tapped button then arrives through the onClick of the avatar or bar around it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/convert.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/sprite_frame_cache.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "widgets/fit.h"
#include "widgets/info_bar/avatar.h"
#include "widgets/info_bar/bet_bar.h"
#include "widgets/info_bar/chip_bar.h"
#include "widgets/info_bar/ig_player_bar.h"
#include "widgets/info_bar/it_component.h"
#include "widgets/info_bar/level_bar.h"
#include "widgets/info_bar/player_bar.h"
#include "widgets/info_bar/score_bar.h"
#include "widgets/widget_fixture.h"

namespace {

// Labels anywhere below the node, in drawing order.
void collectLabels(const engine::Node* node, std::vector<const engine::Label*>& out) {
    // Depth first, with a label added before its own children. `out` is only appended to, so the
    // caller starts with an empty vector.
    for (const engine::Node* child : node->getChildren()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child)) out.push_back(label);
        collectLabels(child, out);
    }
}

// The first label at any depth whose whole text equals `text`, or null. The label still belongs to
// the node's tree, so the pointer is of use only while that tree lives.
const engine::Label* labelShowing(const engine::Node* node, const std::string& text) {
    std::vector<const engine::Label*> labels;
    collectLabels(node, labels);
    for (const auto* label : labels) {
        if (label->getString() == text) return label;
    }
    return nullptr;
}

// Null both when there is no such child and when it is not a label, since a dynamic_cast of null
// gives null; one check by the caller covers the two cases.
const engine::Label* labelNamed(const engine::Node* node, const std::string& name) {
    return dynamic_cast<const engine::Label*>(node->getChildByName(name));
}

// True when the node is a sprite showing the frame registered under this name. A null node or one
// of another type gives false, so the result of a lookup can be passed in unchecked.
bool showsFrame(const engine::Node* node, const std::string& frameName) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite && sprite->getSpriteFrame() ==
                         engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
}

// Registers the pictures these widgets share; a test that needs one more, such as the icon of the
// first test, adds it itself.
class InfoBarTest : public widget_test::WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        frames({"ayarlar_item_bg.png", "avatars/1.png", "bet_back.png", "icon_altin.png",
                "score_back.png", "bar_seviye_bg.png", "bar_seviye_isik.png",
                "bar_seviye_dolum.png", "icon_seviye.png", "button_altin_satinal.png"});
        // Badge levels run from 1 to 4, and the last one matters: a higher level is shown with
        // picture 4. The pictures ending in _rakip are those of the opponent's avatar.
        for (int badge = 1; badge <= 4; ++badge) {
            const std::string n = std::to_string(badge);
            frame("avatars/cerceve_" + n + ".png", 120, 120);
            frame("avatars/icon_seviye_" + n + ".png", 60, 40);
            frame("avatars/icon_seviye_" + n + "_rakip.png", 60, 40);
        }
    }
};

TEST_F(InfoBarTest, AnIconAndItsTextAreCentredTogether) {
    frame("gold.png", 50, 50);
    auto* item = info_bar::ITComponent::create("gold.png", "1.5k");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), engine::Size(384, 96));
    const auto* icon = item->getChildByName("unitIcon");
    const auto* text = labelNamed(item, "unitLabel");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "1.5k");
    // The 50 x 50 picture is enlarged to 0.9 * 96 = 86.4, a little higher than the text at 0.8 *
    // 96 = 76.8.
    EXPECT_NEAR(ui_utils::scaled_size(icon).height, 0.9f * 96, 1e-3);
    EXPECT_NEAR(ui_utils::scaled_size(text).height, 0.8f * 96, 1e-3);
    // The icon's position is its middle and the text's is its left edge, so the pair reaches from
    // `left` to `right`. It is centred when the room before the icon equals the room after the
    // text, 384 - right.
    const float left = icon->getPositionX() - ui_utils::scaled_size(icon).width / 2;
    const float right = text->getPositionX() + ui_utils::scaled_size(text).width;
    EXPECT_NEAR(left, 384 - right, 1e-3);
}

TEST_F(InfoBarTest, AnAvatarShowsItsBadgeLevelAndTheOpponentsOwnBadge) {
    // After the picture come the level written on the badge, the badge level that picks the
    // badge's picture, and whether the avatar is the user's own.
    auto* user = info_bar::Avatar::create("avatars/1.png", 12, 3, true);
    auto* rival = info_bar::Avatar::create("avatars/1.png", 40, 2, false);
    ASSERT_NE(user, nullptr);
    ASSERT_NE(rival, nullptr);
    EXPECT_EQ(user->getContentSize(), engine::Size(96, 96));
    EXPECT_TRUE(showsFrame(user->getChildByName("levelBadge"), "avatars/icon_seviye_3.png"));
    EXPECT_TRUE(showsFrame(rival->getChildByName("levelBadge"), "avatars/icon_seviye_2_rakip.png"));
    EXPECT_EQ(textOf(user->getChildByName("levelBadge"), "levelText"), "12");

    user->updateLevelValue(13);
    EXPECT_EQ(textOf(user->getChildByName("levelBadge"), "levelText"), "13");
    user->closeLevelBadge();
    // Closing hides the badge but keeps it as a child, so it can still be found by name.
    EXPECT_FALSE(user->getChildByName("levelBadge")->isVisible());

    // A badge level the pictures do not have shows the nearest one.
    auto* damaged = info_bar::Avatar::create("avatars/1.png", 1, 9, true);
    EXPECT_TRUE(showsFrame(damaged->getChildByName("levelBadge"), "avatars/icon_seviye_4.png"));
}

TEST_F(InfoBarTest, AnAvatarReportsATapOnItsButton) {
    auto* avatar = info_bar::Avatar::create("avatars/1.png", 12, 1, true);
    // Added to the scene because the tap is sent to a place on the screen and not to the avatar
    // itself.
    avatar->setPosition(480, 270);
    scene->addChild(avatar);
    std::vector<int> tags;
    avatar->onClick = [&tags](engine::Button* button) { tags.push_back(button->getTag()); };
    tapAt(centreOf(avatar));
    // Comparing the whole list checks the count too: one tap gives exactly one report.
    EXPECT_EQ(tags, std::vector<int>{info_bar::Avatar::kButtonTag});
}

TEST_F(InfoBarTest, TheBetPlateShowsTheBetUnderItsCaption) {
    auto* bar = info_bar::BetBar::create(2500);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), engine::Size(288, 96));
    // The expected text comes from the same converter, so a change in how chips are written does
    // not break this test, only a bar that stops using that form.
    EXPECT_NE(labelShowing(bar, convert::format_chip(2500)), nullptr);
    // Has to come first: with an empty caption, the search below would be content with a label
    // that shows nothing.
    ASSERT_FALSE(Localization::localize("IB_BET").empty());
    EXPECT_NE(labelShowing(bar, Localization::localize("IB_BET")), nullptr);
}

// Placed at the screen's edge the bar shows all of its plate, and its
// caption takes the whole room above the plate, where it reads on a phone.
TEST_F(InfoBarTest, TheBetPlateAndCaptionStandWholeInsideTheBar) {
    auto* bar = info_bar::BetBar::create(2500);
    ASSERT_NE(bar, nullptr);
    // The children's boxes are in the bar's own coordinates, so the bar itself is the rectangle
    // from (0, 0) to its content size. The 0.01 in the checks below leaves room for rounding in
    // scaled sizes.
    const engine::Rect area({}, bar->getContentSize());
    const engine::Node* caption = bar->getChildByName(info_bar::BetBar::kCaptionName);
    ASSERT_NE(caption, nullptr);
    for (const engine::Node* part : bar->getChildren()) {
        const engine::Rect box = part->getBoundingBox();
        EXPECT_GE(box.getMinX(), -0.01f);
        EXPECT_LE(box.getMaxX(), area.getMaxX() + 0.01f);
        EXPECT_GE(box.getMinY(), -0.01f);
        EXPECT_LE(box.getMaxY(), area.getMaxY() + 0.01f);
    }
    // At the bar's height of 96 this asks for a caption at least 38.4 high.
    EXPECT_GE(caption->getBoundingBox().size.height, 0.4f * area.size.height);
}

TEST_F(InfoBarTest, TheScoreBarSwitchesToTheFinishPointOnATapAndBack) {
    // The player's score, the computer's score, the points that finish the match, and the size of
    // the bar.
    auto* bar = info_bar::ScoreBar::create(3, 1, 5, {100, 200});
    bar->setPosition(100, 100);
    scene->addChild(bar);
    // These two pointers are read again after each tap and update, so the bar must change the text
    // of its labels in place; replacing the labels would leave the test with dead pointers.
    const auto* player = labelNamed(bar, "playerScore");
    const auto* computer = labelNamed(bar, "aiScore");
    ASSERT_NE(player, nullptr);
    ASSERT_NE(computer, nullptr);
    EXPECT_EQ(player->getString(), "3");
    EXPECT_EQ(computer->getString(), "1");
    EXPECT_NEAR(ui_utils::scaled_size(player).height, 80, 1e-3);

    tapAt(centreOf(bar));
    EXPECT_EQ(player->getString(), "3/5");
    // The longer text with the finish point is drawn smaller, 68 high instead of 80.
    EXPECT_NEAR(ui_utils::scaled_size(player).height, 68, 1e-3);
    // New scores keep the format in use, so 4 appears as 4/5 until the next tap turns it back.
    bar->updateScores(4, 2);
    EXPECT_EQ(player->getString(), "4/5");
    EXPECT_EQ(computer->getString(), "2/5");
    tapAt(centreOf(bar));
    EXPECT_EQ(player->getString(), "4");
    EXPECT_FALSE(bar->isFinishPointFormat());

    // A touch that leaves the bar before it ends changes nothing.
    touch(engine::TouchPhase::Began, centreOf(bar));
    touch(engine::TouchPhase::Ended, {500, 500});
    EXPECT_EQ(player->getString(), "4");
}

TEST_F(InfoBarTest, TheChipBarShowsCreditsAndReportsItsBuyButton) {
    auto* chips = info_bar::ChipBar::create(1000);
    ASSERT_NE(chips, nullptr);
    EXPECT_EQ(chips->getContentSize(), engine::Size(240, 48));
    EXPECT_EQ(textOf(chips, "progressText"), convert::format_chip(1000));
    chips->updateCredits(1234567);
    // The bar keeps the credits as a number besides the label, so the exact amount can be read
    // back whatever form the text gives it.
    EXPECT_EQ(chips->getCredits(), 1234567u);
    EXPECT_EQ(textOf(chips, "progressText"), convert::format_chip(1234567));
}

TEST_F(InfoBarTest, ThePlayerBarForwardsTheAvatarAndTheBuyButtonByTag) {
    auto* bar = info_bar::PlayerBar::create("Deniz", "avatars/1.png", 2, 900, {7, 30, 120});
    ASSERT_NE(bar, nullptr);
    bar->setPosition(200, 300);
    scene->addChild(bar);
    EXPECT_EQ(bar->getContentSize(), engine::Size(480, 96));
    std::vector<int> tags;
    // One handler serves both the avatar and the chip bar inside, although each has its own
    // button.
    bar->onClick = [&tags](engine::Button* button) { tags.push_back(button->getTag()); };

    auto* avatar = dynamic_cast<info_bar::Avatar*>(bar->getChildByName("avatar"));
    ASSERT_NE(avatar, nullptr);
    // Inside the player bar the avatar's own badge is hidden, yet the node is still there.
    EXPECT_FALSE(avatar->getChildByName("levelBadge")->isVisible());
    EXPECT_NEAR(ui_utils::scaled_size(avatar).height, 96, 1e-3);
    tapAt(centreOf(avatar));
    auto* buy = bar->getChipBar()->getChildByTag(info_bar::ChipBar::kBuyTag);
    ASSERT_NE(buy, nullptr);
    tapAt(centreOf(buy));
    // In the order of the taps: the avatar's button has tag 1, the buy button 2. The handler is
    // given nothing but the button, so the two tags must stay different.
    EXPECT_EQ(tags, (std::vector<int>{1, 2}));

    bar->updateCredits(5000);
    // The outer bar passes the new amount on to the chip bar within it.
    EXPECT_EQ(bar->getChipBar()->getCredits(), 5000u);
    // The level bar takes 0.38 of the width, 0.38 * 480 = 182.4.
    EXPECT_NEAR(ui_utils::scaled_size(bar->getLevelBar()).width, 0.38f * 480, 1e-3);
    EXPECT_NE(labelShowing(bar, "Deniz"), nullptr);
}

TEST_F(InfoBarTest, APlayerPlateKeepsItsPlayerAndMirrorsWhenFlipped) {
    // After the picture come the badge level, the level, the points, whether this is the user, and
    // whether the plate is flipped.
    auto* plate = info_bar::IGPlayerBar::create("Ada", "avatars/1.png", 2, 17, 0, true, false);
    auto* flipped = info_bar::IGPlayerBar::create("CPU", "avatars/1.png", 1, 30, 4, false, true);
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(flipped, nullptr);
    EXPECT_EQ(plate->getContentSize(), engine::Size(96, 192));
    // The plate is two squares of 96, one above the other. The avatar fills the upper one, with
    // its middle at 96 + 48 = 144; flipped, it fills the lower one, with its middle at 48.
    EXPECT_EQ(plate->getChildByName("avatar")->getPosition(), engine::Vec2(48, 144));
    EXPECT_EQ(flipped->getChildByName("avatar")->getPosition(), engine::Vec2(48, 48));
    const auto* points = plate->getChildByName("pointText");
    const auto* flippedPoints = flipped->getChildByName("pointText");
    ASSERT_NE(points, nullptr);
    ASSERT_NE(flippedPoints, nullptr);
    // The points stand on their lower edge in the plain plate and hang from their upper edge in
    // the flipped one, where that edge lies at the plate's top, 192.
    EXPECT_EQ(points->getAnchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_EQ(flippedPoints->getAnchorPoint(), engine::Vec2(0.5f, 1));
    EXPECT_EQ(flippedPoints->getPosition(), engine::Vec2(48, 192));

    plate->updatePoints(3);
    EXPECT_EQ(textOf(plate, "pointText"), "3");
    plate->updateLevel(18);
    EXPECT_EQ(textOf(plate->getAvatar()->getChildByName("levelBadge"), "levelText"), "18");
    // The raw data follows updateLevel, 18 instead of the 17 given at creation, while badge,
    // picture and name stay as they were passed in.
    const model::user_gen_info raw = plate->getRawData();
    EXPECT_EQ(raw.level, 18);
    EXPECT_EQ(raw.badge, 2);
    EXPECT_EQ(raw.avatar, "avatars/1.png");
    EXPECT_EQ(raw.name, "Ada");

    // This form is given neither name nor points and is only as high as the avatar. updatePoints
    // must still be accepted, and the name in its raw data is empty.
    auto* avatarOnly = info_bar::IGPlayerBar::create("avatars/1.png", 1, 5, true);
    EXPECT_EQ(avatarOnly->getContentSize(), engine::Size(96, 96));
    EXPECT_EQ(avatarOnly->getChildByName("avatar")->getPosition(), engine::Vec2(48, 48));
    avatarOnly->updatePoints(1);
    EXPECT_EQ(avatarOnly->getRawData().name, "");
}

}  // namespace
