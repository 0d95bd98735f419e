/*
 * Launches the real AppDelegate on fake host and social services and checks what it does over the
 * life of the app: splash and title, counting launches, pausing in the background, and telling of
 * failed saves. Several tests loop over runs, with restart() between them, to show what is kept
 * from one run to the next. A last test covers a string splitter.
 */
#include "Classes/App/AppDelegate.h"

#include "Classes/App/FirstpageLayer.h"
#include "Classes/App/Oddments.h"
#include "Classes/App/SplashScreenLayer.h"
#include "Classes/Player/Context.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakeSocialPlugin.h"
#include "tests/support/FileSizeLimit.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::StartsWith;

namespace {

class AppDelegateTest : public EngineTest {
protected:
    // The fakes have to be in place before the engine launches the delegate. The social fake is
    // returned so that a test can ask what the launch did with it.
    FakeSocialPlugin& launch() {
        FakeHost::install();
        FakeSocialPlugin& social = FakeSocialPlugin::install();
        EXPECT_TRUE(getEngine().launch(std::make_unique<AppDelegate>()));
        return social;
    }
};

TEST_F(AppDelegateTest, TheSplashOutlastsAnEmptyFrameAndThenLoadsTheTitle) {
    launch();
    // A frame of zero seconds must not use up the splash; the next, ordinary frame replaces it.
    robot().stepFrame(0);
    EXPECT_TRUE(robot().find<SplashScreenLayer>());
    robot().stepFrame();
    EXPECT_TRUE(robot().find<FirstpageLayer>());
    EXPECT_TRUE(sounds().isMusicPlaying());
}

TEST_F(AppDelegateTest, LaunchesAreCountedAndRequestsCheckedOnceSomeoneHasLoggedIn) {
    for (int run = 1; run <= 3; ++run) {
        // In the first run nobody has logged in yet. The id stored below survives the restart, so
        // runs 2 and 3 check for requests.
        EXPECT_EQ(launch().checksRequests, run > 1);
        EXPECT_EQ(Context::getInstance().getGameOpenCounter(), run);
        store().setString(kCurrentUserIdKey, "me");
        getEngine().enterBackground();
        restart();
    }
}

TEST_F(AppDelegateTest, TheBackgroundPausesEverythingAndSwitchedOffMusicStaysPaused) {
    launch();
    robot().step(0.1f);
    for (const bool isMusicOn : {true, false}) {
        Context::getInstance().setIsBackgroundMusicOn(isMusicOn, true);
        getEngine().enterBackground();
        EXPECT_FALSE(director().isAnimating());
        EXPECT_TRUE(sounds().isMusicPaused());
        EXPECT_EQ(Context::getInstance().getLastExitGameTime(), wallClock().seconds());

        getEngine().enterForeground();
        EXPECT_TRUE(director().isAnimating());
        // Music is paused in the background either way, but only music that is switched on
        // resumes.
        EXPECT_EQ(sounds().isMusicPaused(), !isMusicOn);
    }
}

TEST_F(AppDelegateTest, SavesThatFailAreToldOnceARunAndTriedAgainAtEachSave) {
    for (int run = 1; run <= 2; ++run) {
        launch();
        robot().stepFrame();
        {
            // Makes saves fail until the end of this block, where the limit is lifted.
            const FileSizeLimit full(0);
            Context::getInstance().addGoldCoin(1);
            // Stops the test if the message is missing, since its label is used right below.
            ASSERT_TRUE(robot().find("message_ok")) << "run " << run;
            // Which reason SQLite gives for a file that may not grow varies; a full disk of its own is a durability
            // test.
            EXPECT_THAT(robot().find<Label>("message_text")->getText(),
                        StartsWith("Your progress can't be saved: the "));
            robot().tap("message_ok");
            Context::getInstance().addGoldCoin(1);
            robot().stepFrame();
            EXPECT_FALSE(robot().find("message_ok")) << "once is enough";
        }
        Context::getInstance().setIsAdAllowed(false); // a save that works
        restart();
        // Both coins of the run count although their own saves failed, because the later save
        // wrote them too: 2 after the first run, 4 after the second.
        EXPECT_EQ(Context::getInstance().getGoldCoin(), 2 * run);
    }
}

TEST(Oddments, SplittingKeepsEmptyFields) {
    std::vector<std::string> parts{"old"};
    // The separator at the end gives a last empty field, and the results are added behind what the
    // list already holds.
    tazzlesplit("a, , b, ", ", ", parts);
    EXPECT_EQ(parts, (std::vector<std::string>{"old", "a", "", "b", ""}));
}

} // namespace
