// The end screen's unlocked cards on the game's own art at every frame the
// game supports: each card whole on the screen, clear of the panel and of
// both buttons, its item drawn over its box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/eg_component.h"
#include "economy/end_game_screen.h"
#include "economy/market_bar.h"
#include "economy/screen_parts/screen_frame.h"
#include "model/convert.h"
#include "model/market_objects.h"
#include "model/user_info.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"
#include "shell/startup_layout.h"
#include "support/game_stage.h"
#include "widgets/screen_camera.h"

namespace {

// Checks where the end screen puts the cards of newly unlocked items, by measuring laid-out nodes
// instead of comparing pictures. Each case pairs a screen size with an unlock. The test stores the
// level the market last saw and a profile just short of its next level, creates the end screen on
// a recording stage, lets simulated time pass, and then compares boxes in screen space. The
// fixture's static helpers supply the experience total, the search for tiles and the two box
// comparisons.
struct Frame {
    int width, height;
};

// The level the match reaches, and the level the market had seen before:
// from level 2 to 3 one item opens; from 4 to 5 one item and the silver
// room's two gifts; from 4 to 5 with the market last seen at level 1, eight
// (six shown).
struct Unlock {
    int levelBefore;
    // A value below levelBefore makes the items of the levels between count as new too: with 4
    // before, a market seen at 4 gives three items and one seen at 1 gives eight.
    int marketSeen;
    // Cards expected on the screen, which can be fewer than the items unlocked.
    std::size_t cards;
};

class EndScreenCardsTest : public ::testing::TestWithParam<std::tuple<Frame, Unlock>> {
  protected:
    void SetUp() override {
        shell::apply_startup_layout();
        Localization::getInstance().fillValuesForLanguage(Localization::LANGUAGE_ENGLISH);
    }
    void TearDown() override { stage.finish(); }

    // Counts up from zero until the conversion reports the level, so the result is the smallest
    // total that reaches it and one point less still belongs to a lower level.
    static std::uint32_t experienceOfLevel(int level) {
        std::uint32_t xp = 0;
        while (convert::xp_to_level(xp).level < level) ++xp;
        return xp;
    }

    // Walks depth first and adds a matching child before the tiles below it, so nested tiles are
    // found as well. The root itself is not tested.
    static std::vector<const EGComponent*> all_tiles(const engine::Node* root) {
        std::vector<const EGComponent*> found;
        for (const engine::Node* child : root->getChildren()) {
            if (const auto* tile = dynamic_cast<const EGComponent*>(child)) found.push_back(tile);
            for (const EGComponent* below : all_tiles(child)) found.push_back(below);
        }
        return found;
    }
    // The comparisons are strict, so boxes that only share an edge do not overlap: one ending at x
    // = 100 and one starting there pass as clear of each other.
    static bool overlaps(const engine::Rect& a, const engine::Rect& b) {
        return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() &&
               a.getMinY() < b.getMaxY() && b.getMinY() < a.getMaxY();
    }
    // The half unit of slack absorbs rounding in the transforms: a part starting at -0.4 still
    // counts as inside a whole that starts at 0.
    static bool inside(const engine::Rect& part, const engine::Rect& whole) {
        constexpr float slack = 0.5f;
        return part.getMinX() >= whole.getMinX() - slack &&
               part.getMaxX() <= whole.getMaxX() + slack &&
               part.getMinY() >= whole.getMinY() - slack &&
               part.getMaxY() <= whole.getMaxY() + slack;
    }

    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already be
    // read in this initializer.
    testing_support::GameStage stage{testing_support::recordingRenderer(
        std::get<0>(GetParam()).width, std::get<0>(GetParam()).height)};
};

TEST_P(EndScreenCardsTest, EveryCardShowsWholeBesideThePanelAndClearOfTheButtons) {
    const Unlock unlock = std::get<1>(GetParam());
    model::market_objects().update_newly_availables(unlock.marketSeen);
    model::user_info profile;
    // One point short of the next level, so a single point from the match is enough to cross it.
    // For levelBefore 2 this is the smallest total of level 3, minus one.
    profile.total_exp = experienceOfLevel(unlock.levelBefore + 1) - 1;
    profile.level = unlock.levelBefore;
    profile.save();

    auto* scene = engine::Scene::create();
    ui_utils::add_ortho_camera(scene, "popup-cam", engine::CameraFlag::USER2, 100);
    auto* screen = EndGameScreen::create(
        {3, 0}, {{USER_WON_SINGLE, 0, 1.0f}},
        {{unlock.levelBefore, 1, "avatars/1.png", "Player"}, {3, 1, "avatars/2.png", "Rival"}},
        100);
    ASSERT_NE(screen, nullptr);
    scene->addChild(screen);
    screen->setCameraMask(4, true);
    stage.run(scene);
    // The boxes below are read after these three simulated seconds; an entrance that takes longer
    // needs a longer wait here, or cards are measured on their way.
    stage.advance(3.0f);

    const auto& director = engine::Director::getInstance();
    const engine::Rect visible(director.getVisibleOrigin(), director.getVisibleSize());
    const engine::Rect panel = screen_frame::box_on_screen(screen->getChildByName("bg"));
    const engine::Rect menu = screen_frame::box_on_screen(screen->getMenuButton());
    const engine::Rect play = screen_frame::box_on_screen(screen->getPlayButton());
    // At least, not exactly: in the last unlock eight items open but six cards are expected. The
    // exact check is made on the cards themselves.
    ASSERT_GE(screen->getUnlockedItems().size(), unlock.cards);

    std::vector<MarketBar*> cards;
    // The cards are children of the panel although they stand beside it, so the overlap checks
    // need the panel's box measured without its children.
    for (engine::Node* child : screen->getChildByName("bg")->getChildren()) {
        if (auto* card = dynamic_cast<MarketBar*>(child)) cards.push_back(card);
    }
    ASSERT_EQ(cards.size(), unlock.cards);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE("card " + std::to_string(i));
        const engine::Rect box = screen_frame::box_on_screen(cards[i]);
        EXPECT_TRUE(inside(box, visible)) << box.origin.x << "," << box.origin.y;
        EXPECT_FALSE(overlaps(box, panel));
        EXPECT_FALSE(overlaps(box, menu));
        EXPECT_FALSE(overlaps(box, play));
        // Comparing with the earlier cards alone covers each pair once and keeps a card from being
        // compared with itself.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(overlaps(box, screen_frame::box_on_screen(cards[j])));
        // Big enough to make out the item and read its tag.
        EXPECT_GE(box.size.width, 0.06f * visible.size.width);

        const engine::Node* object = cards[i]->getChildByName("object");
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(inside(screen_frame::box_on_screen(object), box));
        for (const engine::Node* part : cards[i]->getChildren()) {
            // The item would fail the strict comparison against itself. The order required is
            // panel, then the card's box and tag, then the item on top.
            if (part == object) continue;
            EXPECT_GT(object->getGlobalZOrder(), part->getGlobalZOrder()) << part->getName();
            EXPECT_GT(part->getGlobalZOrder(), screen->getChildByName("bg")->getGlobalZOrder())
                << "the card's box and tag draw above the panel";
        }
    }
    const engine::Label* heading = nullptr;
    // The heading counts the items unlocked, not the cards shown, so with eight items and six
    // cards it says 8. A single item takes the singular text.
    const std::size_t unlocked = screen->getUnlockedItems().size();
    const std::string headingText =
        Localization::localize(unlocked == 1 ? "NEW_ITEM" : "NEW_ITEMS", std::to_string(unlocked));
    for (engine::Node* child : screen->getChildByName("bg")->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        if (label && label->getString() == headingText) {
            heading = label;
        }
    }
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(inside(screen_frame::box_on_screen(heading), visible));
    // The tiles' titles ("GOLD", "EXPERIENCE") read on a phone: a line of at
    // least 0.04 of the height the screens lay out in (the content band).
    int titles = 0;
    for (const EGComponent* tile : all_tiles(screen)) {
        const engine::Node* title = tile->getChildByName(EGComponent::kTitleName);
        ASSERT_NE(title, nullptr);
        EXPECT_GE(screen_frame::box_on_screen(title).size.height,
                  0.04f * screen->getContentRect().size.height);
        ++titles;
    }
    // Guards the loop above, which would pass without checking anything if no tile were found.
    EXPECT_EQ(titles, 2);
    EXPECT_FALSE(overlaps(screen_frame::box_on_screen(heading), panel));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, EndScreenCardsTest,
    ::testing::Combine(::testing::Values(Frame{1280, 720}, Frame{1920, 1080}, Frame{2400, 1080},
                                         Frame{1024, 768}, Frame{720, 1280}),
                       ::testing::Values(Unlock{2, 2, 1}, Unlock{4, 4, 3}, Unlock{4, 1, 6})),
    [](const auto& test) {
        // GoogleTest needs a unique name for each case, for example "1280x720_3cards". The card
        // count alone tells the unlocks apart, so a new unlock with a count already used needs
        // another part in its name.
        const Frame frame = std::get<0>(test.param);
        return std::to_string(frame.width) + "x" + std::to_string(frame.height) + "_" +
               std::to_string(std::get<1>(test.param).cards) + "cards";
    });

}  // namespace
