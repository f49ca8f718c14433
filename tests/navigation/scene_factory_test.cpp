/*
 * Checks how screens are opened by destination, without one screen including another. Makers are
 * registered in a shared SceneFactory; create() calls the maker for a destination, and
 * replaceScene() also hands the result to the director, which shows it after the current frame.
 * Failures come back as nullptr or false with a line in the log, and the running scene stays. The
 * last test does the same for Maker, which holds a single function with arguments of its own.
 */
#include "navigation/scene_factory.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "support/stage.h"

namespace {

using navigation::Destination;
using navigation::SceneFactory;

// The factory is one instance for the whole process, so it is cleared on both sides of a test.
// Clearing it in the destructor body also drops the makers while the fixture still exists, as they
// hold a pointer to it.
class SceneFactoryTest : public ::testing::Test {
  protected:
    SceneFactoryTest() { factory.clear(); }
    ~SceneFactoryTest() override { factory.clear(); }

    // A maker that names its scenes after the destination and the page.
    SceneFactory::SceneMaker named(const std::string& name) {
        // The name is captured by value because callers pass a literal, and the temporary string
        // made from it is gone before the maker runs. The page goes into the scene name, so a test
        // can see that it arrived.
        return [this, name](int page) {
            engine::Scene* scene = engine::Scene::create();
            scene->setName(name + " " + std::to_string(page));
            made.push_back(scene->getName());
            return scene;
        };
    }

    testing_support::Stage stage{testing_support::recordingRenderer()};
    SceneFactory& factory = SceneFactory::getInstance();
    std::vector<std::string> made;
};

TEST_F(SceneFactoryTest, OpensTheRegisteredSceneAtTheEndOfTheFrame) {
    engine::Scene* menu = stage.run(engine::Scene::create());
    factory.registerScene(Destination::MARKET, named("market"));
    factory.registerScene(Destination::HELP, named("help"));

    ASSERT_TRUE(factory.replaceScene(Destination::MARKET, 2));
    // The maker has already run inside replaceScene(), before any frame; only the switch to the
    // new scene waits.
    EXPECT_EQ(made, std::vector<std::string>{"market 2"}) << "the tab reaches the market";
    EXPECT_EQ(stage.scene(), menu) << "the screen that asked finishes its frame";
    stage.frame();
    ASSERT_TRUE(stage.scene());
    EXPECT_EQ(stage.scene()->getName(), "market 2");

    // create() just returns the scene, so nothing is shown and the caller decides what to do with
    // it.
    engine::Scene* help = factory.create(Destination::HELP, 1);
    ASSERT_TRUE(help);
    EXPECT_EQ(help->getName(), "help 1");
}

TEST_F(SceneFactoryTest, AnUnregisteredDestinationIsLoggedAndChangesNothing) {
    engine::Scene* menu = stage.run(engine::Scene::create());
    // Empties the log, so that the text found below comes from the calls under test.
    stage.takeLog();
    EXPECT_FALSE(factory.isRegistered(Destination::DAILY_REWARD));
    EXPECT_FALSE(factory.replaceScene(Destination::DAILY_REWARD));
    EXPECT_NE(stage.takeLog().find("nothing is registered for the DAILY_REWARD scene"),
              std::string::npos);
    // A replacement shows only after a frame, so checking the scene without running one would
    // prove nothing.
    stage.frame();
    EXPECT_EQ(stage.scene(), menu);

    // A maker that fails is told apart from a missing one.
    factory.registerScene(Destination::SETTINGS, [](int) { return nullptr; });
    EXPECT_FALSE(factory.replaceScene(Destination::SETTINGS));
    EXPECT_NE(stage.takeLog().find("the SETTINGS scene could not be made"), std::string::npos);
    stage.frame();
    EXPECT_EQ(stage.scene(), menu);

    // Out of the enumeration, as a damaged value would be.
    EXPECT_EQ(factory.create(static_cast<Destination>(17)), nullptr);
    EXPECT_NE(stage.takeLog().find("no scene for unknown destination"), std::string::npos);
}

// MATCH stays unregistered while MENU is set twice, which shows that a maker is kept per
// destination and that the later one wins. A page left out reaches the maker as 0.
TEST_F(SceneFactoryTest, RegisteringAgainReplacesAndClearForgets) {
    factory.registerScene(Destination::MENU, named("old menu"));
    factory.registerScene(Destination::MENU, named("menu"));
    engine::Scene* scene = factory.create(Destination::MENU);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->getName(), "menu 0");
    EXPECT_FALSE(factory.isRegistered(Destination::MATCH)) << "each destination on its own";

    factory.clear();
    EXPECT_FALSE(factory.isRegistered(Destination::MENU));
    EXPECT_EQ(factory.create(Destination::MENU), nullptr);
}

TEST(DestinationNameTest, EveryDestinationHasItsOwnName) {
    std::set<std::string> names;
    for (std::size_t i = 0; i < navigation::kDestinationCount; ++i) {
        // A set drops duplicates, so it reaches the full count only if no two destinations share a
        // name. The fallback text is ruled out separately, since a single destination without a
        // name would still be unique.
        names.insert(navigation::destinationName(static_cast<Destination>(i)));
    }
    EXPECT_EQ(names.size(), navigation::kDestinationCount);
    EXPECT_EQ(names.count("unknown destination"), 0u);
    EXPECT_STREQ(navigation::destinationName(Destination::DAILY_REWARD), "DAILY_REWARD");
}

// A popup of another folder, built with its arguments.
TEST(MakerTest, BuildsWithItsArgumentsOnceSet) {
    testing_support::Stage stage(testing_support::recordingRenderer());
    navigation::Maker<engine::Node*(std::vector<std::pair<int, int>>, int)> roundTable(
        "round table");
    stage.takeLog();
    // Calling an empty maker is allowed: it returns nullptr and logs the label given to the
    // constructor.
    EXPECT_EQ(roundTable.make({{1, 0}}, 3), nullptr);
    EXPECT_NE(stage.takeLog().find("nothing is registered for the round table"), std::string::npos);

    roundTable.set([](std::vector<std::pair<int, int>> rows, int tag) {
        engine::Node* node = engine::Node::create();
        node->setTag(tag + static_cast<int>(rows.size()));
        return node;
    });
    ASSERT_TRUE(roundTable.isSet());
    engine::Node* made = roundTable.make({{1, 0}, {4, 2}}, 24);
    ASSERT_TRUE(made);
    // 24 from the second argument plus 2 rows, so both arguments got through.
    EXPECT_EQ(made->getTag(), 26);
}

}  // namespace
