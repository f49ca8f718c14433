/*
 * Plays the screen that follows a match against a stored profile, a room list and a market
 * catalogue, and checks both what is saved and what is drawn. Creating the screen already settles
 * credits, experience and unlocked gifts; adding it to the scene then plays the display of won
 * rounds, new item cards and buttons. Profile checks can therefore come before the first
 * advance(), while the display needs time to pass. A test that wants another profile or catalogue
 * has to store it before calling open().
 */
#include "economy/end_game_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "economy/eg_component.h"
#include "economy/market_bar.h"
#include "economy_fixture.h"
#include "model/convert.h"
#include "model/game_data.h"
#include "model/market_objects.h"
#include "model/payout_documents.h"
#include "model/user_assets.h"
#include "model/user_info.h"
#include "platform/engine/label.h"
#include "platform/engine/ui/button.h"
#include "services/localization.h"

namespace {

using economy_test::EconomyTest;

const std::vector<model::user_gen_info> kPlayers{{1, 1, "avatars/7.png", "Player"},
                                                 {37, 3, "avatars/7.png", "Agent_12"}};

using payout_documents::kCatalogue;
using payout_documents::kRooms;

// A test starts with 1000 credits, no experience and a stake of 200. A screen from open() belongs
// to no scene until the test adds it, so settling and display can be checked apart.
class EndGameScreenTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        textFile("rooms.json", kRooms);
        textFile("market_config.json", kCatalogue);
        // The market has seen level 1 already, as after the first start.
        model::market_objects().update_newly_availables(1);
        setProfile(1000, 0);
        setStake(200);
    }

    static void setProfile(std::uint32_t credits, std::uint32_t experience) {
        model::user_info profile;
        profile.credits = credits;
        profile.total_exp = experience;
        // The level is derived from the experience, so the stored profile cannot hold a level that
        // disagrees with its total_exp.
        profile.level = profile.level_info().level;
        profile.save();
    }
    static void setStake(std::uint32_t bet) {
        model::game_data settings;
        settings.bet = bet;
        settings.save();
    }

    // The least experience of that level.
    static std::uint32_t experienceOfLevel(int level) {
        // Searches upwards from zero, so experienceOfLevel(2) - 1 is the last total still below
        // level 2. A level that xp_to_level() does not reach would keep the loop running.
        std::uint32_t xp = 0;
        while (convert::xp_to_level(xp).level < level) ++xp;
        return xp;
    }

    // This call changes the stored profile as well as returning the layer. A null result is
    // reported here without stopping the test, so callers follow with ASSERT_NE before they use
    // the pointer.
    EndGameScreen* open(std::pair<int, int> score, std::vector<model::round_result> rounds,
                        unsigned long bet = 200) {
        auto* screen = EndGameScreen::create(score, std::move(rounds), kPlayers, bet);
        EXPECT_NE(screen, nullptr);
        if (screen) {
            screen->onClick = [this](engine::Button* b) { pressed.push_back(b->getTag()); };
        }
        return screen;
    }

    static std::string tileValue(EndGameScreen* screen, std::size_t tile) {
        // Tiles are told apart by the order in which all_of finds them: 0 is the credits, 1 the
        // experience. A missing tile gives a text that matches no expected value instead of
        // reading past the end.
        const auto tiles = all_of<EGComponent>(screen);
        return tile < tiles.size() ? tiles[tile]->getValueLabel()->getString() : "<no tile>";
    }
    static bool ready(const engine::Button* button) {
        // Being enabled is not enough: a button that is still partly transparent counts as not
        // ready.
        return button->isEnabled() && button->getOpacity() == 255;
    }

    std::vector<int> pressed;
};

TEST_F(EndGameScreenTest, WonMatchPaysAndShowsOneWonRoundEverySevenTenths) {
    // The second field is the cube: 0 leaves the experience as it is and 1 doubles it. The lost
    // round is placed among the won ones to show that it takes no step of its own.
    const std::vector<model::round_result> rounds{{USER_WON_SINGLE, 0, 1.0f},
                                                  {RIVAL_WON_SINGLE, 1, 1.0f},
                                                  {USER_WON_GAMMON, 0, 1.0f},
                                                  {USER_WON_BACKGAMMON, 1, 1.0f}};
    auto* screen = open({5, 2}, rounds);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isWon());
    const model::user_info paid;
    // A won match adds twice the bet: 1000 + 2 x 200 = 1400.
    EXPECT_EQ(paid.credits, 1400u);
    // 30 + 3 x 2 + 60 + 100 x 2, all of it on the profile before anything is shown.
    EXPECT_EQ(paid.total_exp, 296u);
    EXPECT_EQ(tileValue(screen, 0), "+" + convert::format_chip(400));
    EXPECT_EQ(tileValue(screen, 1), "+6") << "the lost round shows at once";

    scene->addChild(screen);
    advance(0.05f);
    // The tile climbs from the lost round's 6 by one won round per step: 6 + 30 = 36, then + 60 =
    // 96, then + 200 = 296.
    EXPECT_EQ(tileValue(screen, 1), "+36");
    EXPECT_FALSE(screen->getMenuButton()->isEnabled());
    advance(0.7f);
    EXPECT_EQ(tileValue(screen, 1), "+96");
    advance(0.7f);
    EXPECT_EQ(tileValue(screen, 1), "+296");
    EXPECT_EQ(screen->getGainedExperience(), 296);
    EXPECT_FALSE(ready(screen->getPlayButton()));
    advance(0.9f);
    EXPECT_TRUE(ready(screen->getMenuButton()));
    EXPECT_TRUE(ready(screen->getPlayButton()));

    tapAt(centreOf(screen->getPlayButton()));
    tapAt(centreOf(screen->getMenuButton()));
    EXPECT_EQ(pressed, (std::vector<int>{EndGameScreen::TAG_PLAY, EndGameScreen::TAG_MENU}));
    EXPECT_EQ(model::user_info().total_exp, 296u) << "showing grants nothing more";
}

TEST_F(EndGameScreenTest, LostMatchKeepsTheCreditsShowsTheBetAndCanLeavePlayDisabled) {
    setProfile(150, 0);
    auto* screen = open({1, 3}, {{RIVAL_WON_SINGLE, 0, 1.5f}, {RIVAL_WON_GAMMON, 1, 1.5f}});
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isWon());
    EXPECT_EQ(model::user_info().credits, 150u);
    // The tile shows the bet as lost while the profile stays at 150, so the screen itself takes
    // nothing for a lost match.
    EXPECT_EQ(tileValue(screen, 0), "-" + convert::format_chip(200));
    // 3 x 1.5 truncates to 4, 1 x 1.5 x 2 is 3.
    EXPECT_EQ(tileValue(screen, 1), "+7");
    // Cubes 0 and 1 count as 1 and 2, so their average is (1 + 2) / 2 = 1.5, the same text as the
    // room's factor.
    EXPECT_EQ(count_showing(screen, "1.5x XP"), 2) << "the room's factor and the cube's average";
    ASSERT_NE(label_showing(screen, "1-3"), nullptr);

    scene->addChild(screen);
    advance(0.5f);
    EXPECT_EQ(tileValue(screen, 1), "+7");
    EXPECT_TRUE(ready(screen->getMenuButton()));
    EXPECT_FALSE(ready(screen->getPlayButton())) << "150 credits do not cover a bet of 200";
    tapAt(centreOf(screen->getPlayButton()));
    EXPECT_TRUE(pressed.empty());
}

TEST_F(EndGameScreenTest, LevelJumpOverTwoRoomsGivesTheFirstRoomsGiftsOnly) {
    setProfile(1000, experienceOfLevel(2) - 1);
    // The experience from one point below level 2 up to the start of level 3. The round pays 100 x
    // 2 = 200, so the assertion stops the test early if the level table asks for more.
    const std::uint32_t gained = experienceOfLevel(3) - (experienceOfLevel(2) - 1);
    ASSERT_LE(gained, 200u) << "one backgammon at cube 2 must reach level 3";
    auto* screen = open({3, 0}, {{USER_WON_BACKGAMMON, 1, 1.0f}});
    ASSERT_NE(screen, nullptr);

    // Granted at creation: the room of level 2 (id 1) gives checker set 21 and board 2.
    const model::user_assets owned;
    EXPECT_TRUE(owned.object_purchased(model::KIND_CHECKER, 21));
    EXPECT_TRUE(owned.object_purchased(model::KIND_BOARD, 2));
    EXPECT_FALSE(owned.object_purchased(model::KIND_CHECKER, 13));
    EXPECT_FALSE(owned.object_purchased(model::KIND_BOARD, 3));
    ASSERT_EQ(screen->getUnlockedItems().size(), 3u);
    EXPECT_EQ(screen->getUnlockedItems()[0].asset_id, 4) << "new market items come first";
    EXPECT_EQ(model::market_objects().last_checked_level, model::user_info().level);
    EXPECT_TRUE(all_of<MarketBar>(screen).empty()) << "the cards wait for their step";

    scene->addChild(screen);
    advance(0.05f);
    advance(0.7f);
    advance(0.15f);
    const auto cards = all_of<MarketBar>(screen);
    ASSERT_EQ(cards.size(), 3u);
    for (const MarketBar* card : cards) {
        EXPECT_TRUE(card->isAvailable());
        // The gifts are on the profile by now, yet their cards are made as not owned, so a new
        // item is not announced as already sold.
        EXPECT_FALSE(card->isOwned());
        EXPECT_EQ(card->getCameraMask(), 4);
    }
    EXPECT_NE(label_showing(screen, Localization::localize("NEW_ITEMS", "3")), nullptr);
    screen->showNewlyAvailables();
    EXPECT_EQ(all_of<MarketBar>(screen).size(), 3u) << "shown once";
}

// The layout has six places: more unlocks are all granted and counted, and
// the first six are shown.
TEST_F(EndGameScreenTest, MoreThanSixUnlocksShowTheFirstSixAndCountThemAll) {
    std::string catalogue = R"({"titles": ["MT_Dice"], "MT_Dice": [)";
    for (int id = 1; id <= 7; ++id) {
        // The comma goes before each item but the first, which keeps the built JSON valid.
        catalogue += (id > 1 ? "," : "") + std::string(R"({"type": 1000, "asset_id": )") +
                     std::to_string(id) + R"(, "price": 100, "req_level": 2})";
    }
    textFile("market_config.json", catalogue + "]}");
    setProfile(1000, experienceOfLevel(2) - 1);
    auto* screen = open({1, 0}, {{USER_WON_SINGLE, 0, 1.0f}});
    ASSERT_NE(screen, nullptr);
    // Seven market items and the two gifts of the level 2 room make 9. Places are filled in list
    // order, so item 7 and both gifts are counted without a card.
    ASSERT_EQ(screen->getUnlockedItems().size(), 9u);
    EXPECT_TRUE(model::user_assets().object_purchased(model::KIND_BOARD, 2));

    scene->addChild(screen);
    advance(0.05f);
    advance(0.85f);
    const auto cards = all_of<MarketBar>(screen);
    ASSERT_EQ(cards.size(), 6u);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->getItem().asset_id, static_cast<int>(i) + 1);
    }
    EXPECT_NE(label_showing(screen, Localization::localize("NEW_ITEMS", "9")), nullptr);
}

// One unlock is announced in the singular.
TEST_F(EndGameScreenTest, ASingleUnlockIsCountedInTheSingular) {
    // The one room opens at level 1, so reaching level 2 brings no gifts and the market item is
    // the whole list.
    textFile("rooms.json", R"([{"id": 0, "multiplier": 1.0, "req_level": 1}])");
    textFile("market_config.json", R"({"titles": ["MT_Dice"], "MT_Dice": [
        {"type": 1000, "asset_id": 4, "price": 500, "req_level": 2}]})");
    setProfile(1000, experienceOfLevel(2) - 1);
    auto* screen = open({1, 0}, {{USER_WON_SINGLE, 0, 1.0f}});
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getUnlockedItems().size(), 1u);
    scene->addChild(screen);
    advance(0.05f);
    advance(0.85f);
    EXPECT_NE(label_showing(screen, "+1 NEW ITEM"), nullptr);
}

TEST_F(EndGameScreenTest, LeavingAtOnceLosesNothingAndGrantsNothingTwice) {
    setProfile(1000, experienceOfLevel(2) - 1);
    const std::vector<model::round_result> rounds{{USER_WON_GAMMON, 0, 1.0f},
                                                  {USER_WON_SINGLE, 0, 1.0f}};
    const std::uint32_t before = model::user_info().total_exp;
    auto* screen = open({2, 0}, rounds);
    ASSERT_NE(screen, nullptr);
    scene->addChild(screen);
    advance(0.05f);
    // The back key (or the application closing) takes the screen away after the
    // first step.
    screen->removeFromParent();
    // Five seconds cover the steps that would have followed, so one that outlived the screen and
    // paid again would show in the profile. The pointer is not used after the removal, as the
    // scene may have held the last reference.
    advance(5.0f);

    const model::user_info profile;
    EXPECT_EQ(profile.total_exp, before + 90u);
    EXPECT_EQ(profile.credits, 1400u);
    const model::user_assets owned;
    int gifts = 0;
    // Counting the ids finds a set that was granted twice, which object_purchased() could not tell
    // from a single grant.
    for (const int id : owned.checker_ids) gifts += id == 21 ? 1 : 0;
    EXPECT_EQ(gifts, 1);
    EXPECT_TRUE(owned.object_purchased(model::KIND_BOARD, 2));
}

TEST_F(EndGameScreenTest, MatchWithoutRoundsShowsNeutralFactors) {
    // Without rounds there is no cube to average and no round to take the room's factor from, so
    // both read 1.0. The experience tile shows a plain 0 without a plus sign.
    auto* screen = open({0, 0}, {});
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isWon()) << "a tie counts as lost";
    EXPECT_EQ(count_showing(screen, "1.0x XP"), 2);
    EXPECT_EQ(tileValue(screen, 1), "0");
    scene->addChild(screen);
    advance(0.5f);
    EXPECT_TRUE(ready(screen->getMenuButton()));
}

TEST_F(EndGameScreenTest, DoublingFactorIsTheAverageOfTheCubeFactors) {
    auto* screen =
        open({4, 1},
             {{USER_WON_SINGLE, 0, 2.0f}, {RIVAL_WON_SINGLE, 1, 2.0f}, {USER_WON_SINGLE, 2, 2.0f}});
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(label_showing(screen, "2.0x XP"), nullptr);
    // (1 + 2 + 3) / 3 = 2 as well, so check the room's one apart from it.
    auto* mixed = open({4, 1}, {{USER_WON_SINGLE, 0, 1.0f}, {USER_WON_SINGLE, 1, 1.0f}});
    // The cubes average (1 + 2) / 2 = 1.5 while the room stays at 1.0, so the two labels cannot be
    // mistaken for each other.
    ASSERT_NE(mixed, nullptr);
    EXPECT_NE(label_showing(mixed, "1.0x XP"), nullptr);
    EXPECT_NE(label_showing(mixed, "1.5x XP"), nullptr);
}

// Where the strips beside the panel are narrower than a quarter of the
// screen, the buttons still stand whole in them; no factor caption runs into
// its value.
TEST_F(EndGameScreenTest, ButtonsStayOnTheScreenBesideThePanelAndTheFactorsKeepApart) {
    auto* screen = open({5, 1}, {{USER_WON_SINGLE, 0, 1.0f}});
    ASSERT_NE(screen, nullptr);
    scene->addChild(screen);
    advance(0);
    const engine::Node* panel = screen->getChildByName("bg");
    ASSERT_NE(panel, nullptr);
    // A bounding box is in its parent's space, so both corners are carried to world space before
    // nodes with different parents are compared.
    const auto onScreen = [](const engine::Node* node) {
        const engine::Rect local = node->getBoundingBox();
        const engine::Vec2 low = node->getParent()->convertToWorldSpace(local.origin);
        const engine::Vec2 high =
            node->getParent()->convertToWorldSpace({local.getMaxX(), local.getMaxY()});
        return engine::Rect(low, engine::Size(high.x - low.x, high.y - low.y));
    };
    const engine::Rect panelBox = onScreen(panel);
    const engine::Rect menu = onScreen(screen->getMenuButton());
    const engine::Rect play = onScreen(screen->getPlayButton());
    EXPECT_GE(menu.getMinX(), 0);
    EXPECT_LE(menu.getMaxX(), panelBox.getMinX());
    EXPECT_GE(play.getMinX(), panelBox.getMaxX());
    EXPECT_LE(play.getMaxX(), 960);

    for (const char* key : {"ROOM_FACTOR", "DOUBLING_FACTOR"}) {
        const auto* caption = label_showing(screen, Localization::localize(key));
        ASSERT_NE(caption, nullptr) << key;
        const engine::Rect captionBox = caption->getBoundingBox();
        const engine::Node* lower = caption->getParent();
        bool valueBelow = false;
        for (const engine::Node* value : lower->getChildren()) {
            const auto* text = dynamic_cast<const engine::Label*>(value);
            // Both factors are 1.0 and share one text, so the value of this caption is picked by
            // its column, with centres at most one unit apart. valueBelow fails the test if
            // nothing matched, as the loop would then have checked nothing.
            if (!text || text->getString() != "1.0x XP") continue;
            if (std::abs(value->getBoundingBox().getMidX() - captionBox.getMidX()) > 1) continue;
            valueBelow = true;
            EXPECT_LE(value->getBoundingBox().getMaxY(), captionBox.getMinY()) << key;
        }
        EXPECT_TRUE(valueBelow) << key;
    }
}

}  // namespace
