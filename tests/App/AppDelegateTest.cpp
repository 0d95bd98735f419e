#include "Classes/App/AppDelegate.h"

#include "Classes/App/FirstpageLayer.h"
#include "Classes/App/Oddments.h"
#include "Classes/App/SplashScreenLayer.h"
#include "Classes/Player/Context.h"
#include "engine/core/WallClock.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FakeSocialPlugin.h"

using namespace engine;

namespace {

class AppDelegateTest : public EngineTest {
protected:
    FakeSocialPlugin& launch() {
        FakeHost::install();
        FakeSocialPlugin& social = FakeSocialPlugin::install();
        EXPECT_TRUE(getEngine().launch(std::make_unique<AppDelegate>()));
        return social;
    }
};

TEST_F(AppDelegateTest, TheSplashOutlastsAnEmptyFrameAndThenLoadsTheTitle) {
    launch();
    robot().stepFrame(0);
    EXPECT_TRUE(robot().find<SplashScreenLayer>());
    robot().stepFrame();
    EXPECT_TRUE(robot().find<FirstpageLayer>());
    EXPECT_TRUE(sounds().isMusicPlaying());
}

TEST_F(AppDelegateTest, LaunchesAreCountedAndRequestsCheckedOnceSomeoneHasLoggedIn) {
    for (int run = 1; run <= 3; ++run) {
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
        EXPECT_EQ(sounds().isMusicPaused(), !isMusicOn);
    }
}

TEST(Oddments, SplittingKeepsEmptyFields) {
    std::vector<std::string> parts{"old"};
    tazzlesplit("a, , b, ", ", ", parts);
    EXPECT_EQ(parts, (std::vector<std::string>{"old", "a", "", "b", ""}));
}

} // namespace
