// SDL events as the engine hears them, and the frame loop's answer to the
// window going to the background or taking a new size.

#include <SDL.h>

#include <string>
#include <vector>

#include "offscreen_fixture.h"
#include "platform/engine/actions_interval.h"
#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/event_listener.h"
#include "platform/engine/scene.h"
#include "platform/engine/touch.h"
#include "platform/engine/ui/button.h"
#include "platform/sdl/sdl_frame_loop.h"
#include "platform/sdl/sdl_input.h"

namespace {

using engine::sdl::WindowChange;

// Hands SDL events to input_ or to a frame loop and compares what the engine's listeners then
// hear, written as short texts into heard_ in order of arrival. A test can so check the order and
// the positions in one comparison.
class InputTest : public sdl_testing::OffscreenTest {
  protected:
    void SetUp() override {
        // The base class goes first, since backend_ is needed just below.
        OffscreenTest::SetUp();
        auto& director = engine::Director::getInstance();
        director.setRenderBackend(backend_.get());
        director.setFrameSize(kWidth, kHeight);
        // The design area has the size of the frame, so design units are output pixels and the
        // expected positions need no scaling, only the flip of y.
        director.setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::NO_BORDER);
        scene_ = engine::Scene::create();
        director.runWithScene(scene_);

        auto* touches = engine::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            heard_.push_back("began " + where(t));
            return true;
        };
        touches->onTouchMoved = [this](engine::Touch* t, engine::Event*) {
            heard_.push_back("moved " + where(t));
        };
        touches->onTouchEnded = [this](engine::Touch* t, engine::Event*) {
            heard_.push_back("ended " + where(t));
        };
        touches->onTouchCancelled = [this](engine::Touch*, engine::Event*) {
            heard_.push_back("cancelled");
        };
        auto* keys = engine::EventListenerKeyboard::create();
        // The code is kept as a number, so tests build the expected text from the same KeyCode
        // value.
        keys->onKeyPressed = [this](engine::KeyCode code, engine::Event*) {
            heard_.push_back("key " + std::to_string(static_cast<int>(code)));
        };
        auto& dispatcher = director.getEventDispatcher();
        dispatcher.addEventListenerWithFixedPriority(touches, 1);
        dispatcher.addEventListenerWithFixedPriority(keys, 2);
    }
    void TearDown() override {
        auto& director = engine::Director::getInstance();
        // The director is shared by all tests and outlives this one. It must let go of the scene
        // and of its plain pointer to backend_ before they are gone, and the listeners above,
        // which capture this object, must not be called afterwards.
        director.reset();
        director.setRenderBackend(nullptr);
        OffscreenTest::TearDown();
    }

    // Positions are cut to whole units, which keeps the texts exact to compare.
    static std::string where(const engine::Touch* t) {
        return std::to_string(static_cast<int>(t->getLocation().x)) + "," +
               std::to_string(static_cast<int>(t->getLocation().y));
    }
    static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        // All other fields stay zero, including the button's state, which reads as released even
        // for a press. Only the event type tells the two apart.
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so only the member that belongs to the type is filled. For motion
        // the button argument goes unused.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    static SDL_Event key(SDL_Keycode code, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        // SDL marks the key-downs that come from holding a key with a nonzero repeat.
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    static SDL_Event window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    engine::sdl::SdlInput input_;
    engine::Scene* scene_ = nullptr;
    std::vector<std::string> heard_;
};

TEST_F(InputTest, LeftMouseButtonIsTheFinger) {
    // Window points count twice as output pixels here; design y is up.
    input_.handle(mouse(SDL_MOUSEMOTION, 5, 5), 2, 2);  // hovering is no touch
    // Another button must not start a touch, so this press leaves nothing in heard_.
    input_.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT), 2, 2);
    // With the factor 2 this is pixel 20, 40, and in a frame 120 high the y becomes 120 - 40 = 80.
    input_.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 20), 2, 2);
    input_.handle(mouse(SDL_MOUSEMOTION, 30, 20), 2, 2);
    input_.handle(mouse(SDL_MOUSEBUTTONUP, 30, 25), 2, 2);
    // The button is up again, so this motion is hovering and must not be heard.
    input_.handle(mouse(SDL_MOUSEMOTION, 40, 40), 2, 2);
    const std::vector<std::string> expected = {"began 20,80", "moved 60,80", "ended 60,70"};
    EXPECT_EQ(heard_, expected);
    EXPECT_FALSE(input_.fingerDown());
}

TEST_F(InputTest, APressWhoseReleaseWasLostIsGivenUpAndTheNextPressIsHeard) {
    input_.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 10), 1, 1);
    // The release never arrives; the next press must still begin a touch.
    input_.handle(mouse(SDL_MOUSEBUTTONDOWN, 20, 10), 1, 1);
    input_.handle(mouse(SDL_MOUSEBUTTONUP, 20, 10), 1, 1);
    // The lost touch is closed with a cancel before the new one begins, so listeners never have
    // two touches open from the one mouse.
    const std::vector<std::string> expected = {"began 10,110", "cancelled", "began 20,110",
                                               "ended 20,110"};
    EXPECT_EQ(heard_, expected);
    EXPECT_FALSE(input_.fingerDown());
}

TEST_F(InputTest, MouseMotionReachesTheEngineOncePerFrameAsAFingerWould) {
    input_.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 10), 1, 1);
    // Twenty motions within one frame. Each replaces the one before, and nothing is heard until
    // the frame delivers the last, at x 30.
    for (int x = 11; x <= 30; ++x) input_.handle(mouse(SDL_MOUSEMOTION, x, 10), 1, 1);
    EXPECT_EQ(heard_, (std::vector<std::string>{"began 10,110"}));
    input_.deliverMotion();  // the frame
    // The held motion was used up by the call before, so this one must not repeat it.
    input_.deliverMotion();  // a frame without motion
    input_.handle(mouse(SDL_MOUSEMOTION, 40, 10), 1, 1);
    // Takes the place of the motion to 40, which is never heard. The release below sends 50 on
    // before it ends the touch, so listeners see the finger arrive before it lifts.
    input_.handle(mouse(SDL_MOUSEMOTION, 50, 10), 1, 1);
    input_.handle(mouse(SDL_MOUSEBUTTONUP, 50, 10), 1, 1);  // the held motion goes first
    const std::vector<std::string> expected = {"began 10,110", "moved 30,110", "moved 50,110",
                                               "ended 50,110"};
    EXPECT_EQ(heard_, expected);
}

TEST_F(InputTest, EscapeAndBackspaceAreBackKeysAndRepeatsOfBackAreDropped) {
    input_.handle(key(SDLK_ESCAPE), 1, 1);
    // A held Escape must go back one step, not one for every repeat, so only two back keys are
    // expected in all.
    input_.handle(key(SDLK_ESCAPE, true), 1, 1);
    input_.handle(key(SDLK_BACKSPACE), 1, 1);
    input_.handle(key(SDLK_a), 1, 1);
    const std::string back = "key " + std::to_string(static_cast<int>(engine::KeyCode::Back));
    const std::vector<std::string> expected = {back, back};
    EXPECT_EQ(heard_, expected);
    // Full screen is the window's matter: the key comes back as a change for the loop to carry
    // out.
    EXPECT_EQ(input_.handle(key(SDLK_F11), 1, 1), WindowChange::ToggleFullscreen);
}

TEST_F(InputTest, WindowEventsBecomeLoopChangesAndMinimisingLiftsTheFinger) {
    input_.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 10), 1, 1);
    EXPECT_EQ(input_.handle(window(SDL_WINDOWEVENT_MINIMIZED), 1, 1), WindowChange::Background);
    // A release may never arrive once the window is hidden, so the touch is cancelled right away.
    EXPECT_FALSE(input_.fingerDown());
    // Stops the test here if the cancel is missing, as the next line reads the second entry.
    ASSERT_EQ(heard_.size(), 2u);
    EXPECT_EQ(heard_[1], "cancelled");
    EXPECT_EQ(input_.handle(window(SDL_WINDOWEVENT_RESTORED), 1, 1), WindowChange::Foreground);
    EXPECT_EQ(input_.handle(window(SDL_WINDOWEVENT_SIZE_CHANGED), 1, 1), WindowChange::Resized);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(input_.handle(quit, 1, 1), WindowChange::Quit);
}

TEST_F(InputTest, NothingAdvancesWhileTheWindowIsInTheBackground) {
    auto* mover = engine::Node::create();
    scene_->addChild(mover);
    mover->runAction(engine::MoveBy::create(1.0f, engine::Vec2(60, 0)));
    engine::sdl::SdlFrameLoop loop(*display_, *backend_);
    engine::sdl::LoopOptions thirtyFrames;
    // The limit also ends a run spent in the background, where run must still return although no
    // action moves.
    thirtyFrames.frames = 30;

    SDL_Event minimized = window(SDL_WINDOWEVENT_MINIMIZED);
    // SDL copies the event into its queue, so the local one needn't outlive the call.
    SDL_PushEvent(&minimized);
    EXPECT_EQ(loop.run(thirtyFrames), 0);
    EXPECT_FALSE(engine::Director::getInstance().isAnimating());
    EXPECT_FLOAT_EQ(mover->getPositionX(), 0);

    SDL_Event restored = window(SDL_WINDOWEVENT_RESTORED);
    SDL_PushEvent(&restored);
    thirtyFrames.screenshotPath = file("after.png");
    EXPECT_EQ(loop.run(thirtyFrames), 0);
    EXPECT_TRUE(engine::Director::getInstance().isAnimating());
    // The move covers 60 units in a second, so 30 frames of a sixtieth each bring it to 30. The
    // tolerance is one and a half frames of movement, and time spent in the background would show
    // as more.
    EXPECT_NEAR(mover->getPositionX(), 30, 1.5);
    EXPECT_EQ(sdl_testing::readPng(file("after.png")).width, kWidth);
}

// A press and its release that reach the loop in one step after the table
// stood idle for seconds: the button acts, and what it starts plays from the
// tap on, frame by frame, rather than being carried through the whole wait
// at once. Both ways a loop waits: for input (the desktop) and for the next
// display frame with the time since the last one (the browser).
TEST_F(InputTest, ATapWithinOneFrameAfterAWaitStartsWhatItPressesFromTheTap) {
    for (const bool browser : {false, true}) {
        SCOPED_TRACE(browser ? "waiting for the display" : "waiting for input");
        auto* mover = engine::Node::create();
        scene_->addChild(mover);
        auto* button = engine::Button::create();
        button->setContentSize({40, 40});
        button->setPosition({80, 60});  // the middle of the frame
        scene_->addChild(button);
        int clicks = 0;
        // The callback holds references to clicks and mover, which live for one pass only, so the
        // button has to leave the scene before the pass ends.
        button->addClickEventListener([&](engine::Button*) {
            ++clicks;
            mover->runAction(engine::MoveBy::create(1.0f, engine::Vec2(60, 0)));
        });

        double now = 100;
        engine::sdl::SdlFrameLoop loop(*display_, *backend_);
        // The loop reads the time from now, so the test can let seconds go by without waiting. now
        // is declared before the loop and so outlives it.
        loop.setClock([&now] { return now; });
        loop.start({});
        // One step before the wait gives the loop a last frame to measure from.
        ASSERT_TRUE(loop.step(0));
        const double lastFrame = now;
        // Three times as long as the move: if the wait were counted towards it, the mover would be
        // at 60 at once.
        now += 3;
        SDL_Event down = mouse(SDL_MOUSEBUTTONDOWN, kWidth / 2, kHeight / 2);
        SDL_Event up = mouse(SDL_MOUSEBUTTONUP, kWidth / 2, kHeight / 2);
        SDL_PushEvent(&down);
        // Press and release are both queued before the next step, so the loop meets them together.
        SDL_PushEvent(&up);
        // The browser way passes the full 3 seconds since the last frame. The desktop way passes
        // -1, which is no measured time.
        const auto waited = [&] { return browser ? now - lastFrame : -1.0; };
        ASSERT_TRUE(loop.step(waited()));
        EXPECT_EQ(clicks, 1);
        for (int frame = 0; frame < 6; ++frame) {
            now += engine::Director::kFrameStep;
            ASSERT_TRUE(loop.step(engine::Director::kFrameStep));
        }
        // Six frames of a sixtieth second at 60 units a second make 6. The tolerance allows for
        // the frame of the tap itself being counted or not.
        EXPECT_NEAR(mover->getPositionX(), 6, 1.5) << "six frames of a one-second move";
        // With the six before, that is 66 frames, more than the second the move lasts, so it must
        // have stopped at exactly 60.
        for (int frame = 0; frame < 60; ++frame) {
            now += engine::Director::kFrameStep;
            ASSERT_TRUE(loop.step(engine::Director::kFrameStep));
        }
        EXPECT_FLOAT_EQ(mover->getPositionX(), 60);
        // The scene stays for the second pass, where a leftover button at the same place could
        // take the tap.
        mover->removeFromParent();
        button->removeFromParent();
    }
}

TEST_F(InputTest, TheResizeCallbackRunsOnceTheDirectorHasTheNewFrame) {
    auto& director = engine::Director::getInstance();
    std::vector<engine::Size> seen;
    engine::sdl::LoopOptions oneFrame;
    oneFrame.frames = 1;
    // The size is read inside the callback, so what is stored shows whether the director had been
    // updated by then.
    oneFrame.onFrameResized = [&] { seen.push_back(director.getFrameSize()); };
    engine::sdl::SdlFrameLoop loop(*display_, *backend_);

    // A resize event that leaves the frame as it was asks for nothing.
    SDL_Event sized = window(SDL_WINDOWEVENT_SIZE_CHANGED);
    SDL_PushEvent(&sized);
    EXPECT_EQ(loop.run(oneFrame), 0);
    // The window still has the size the director knows, so the event alone must not trigger the
    // callback.
    EXPECT_TRUE(seen.empty());

    // The director still holds the shape the window had before.
    director.setFrameSize(kWidth / 2.0f, kHeight * 2.0f);
    // The same event as before. The difference is that the director now believes in 80 by 240,
    // which no longer matches the window.
    SDL_PushEvent(&sized);
    EXPECT_EQ(loop.run(oneFrame), 0);
    ASSERT_EQ(seen.size(), 1u);
    // The callback saw the window's real size, so the director was set first. Had it run earlier,
    // 80 by 240 would be stored here.
    EXPECT_EQ(seen[0], engine::Size(kWidth, kHeight));
    EXPECT_EQ(director.getFrameSize(), engine::Size(kWidth, kHeight));
}

}  // namespace
