/*
 * Shows the title screen against fakes and checks where its buttons lead. The way to the map is
 * read from the requests that the fake navigator has recorded, and logins are steered by the code
 * or session set on the fake social service. The remaining tests cover logout, the layout at
 * several window heights, and the settings and back key.
 */
#include "Classes/App/FirstpageLayer.h"

#include "Classes/Player/Context.h"
#include "Classes/Services/social/FacebookDelegateLayer.h"
#include "engine/core/Notifications.h"
#include "tests/support/ScreenTest.h"

#include <algorithm>

using namespace engine;

namespace {

class FirstpageLayerTest : public ScreenTest {
protected:
    void showTitle() {
        // Called only for its effect, so that the instance is there before the title is.
        FacebookDelegateLayer::getInstance();
        director().replaceScene(FirstpageLayer::createScene());
        robot().stepFrame();
    }
    // Settles first, so that a pending trip is counted. The count runs over the whole test and is
    // not reset between calls.
    std::size_t tripsToTheMap() {
        settle();
        return std::ranges::count(m_navigator->requests, "map");
    }
};

TEST_F(FirstpageLayerTest, PlayLeadsToTheMapBehindABanner) {
    showTitle();
    EXPECT_EQ(m_host->eventsNamed("EnterFirstPage").size(), 1u);
    EXPECT_EQ(m_host->inventoryQueries.size(), 1u);
    tap("play");
    // Looked for before tripsToTheMap(), which lets the transition run on.
    EXPECT_TRUE(robot().find<LoaddingLayerNew>());
    EXPECT_EQ(tripsToTheMap(), 1u);
}

TEST_F(FirstpageLayerTest, OnlyItsOwnSuccessfulLoginLeadsToTheMap) {
    showTitle();
    // A login posted by someone else, with no button tapped here, must not move the title on.
    notifications().post(social::kLogin);
    EXPECT_EQ(tripsToTheMap(), 0u);

    m_social->loginCode = SocialCode::LoginRefused;
    tap("facebook_connect");
    EXPECT_EQ(tripsToTheMap(), 0u);
    // The refusal is told in a message and the loading layer is gone afterwards, so a second
    // attempt can be made.
    robot().tap("message_ok");
    EXPECT_FALSE(robot().find<LoadingLayer>());

    m_social->loginCode = SocialCode::LoggedIn;
    tap("get20");
    EXPECT_EQ(tripsToTheMap(), 1u);
}

TEST_F(FirstpageLayerTest, AConnectedPlayerNeedsNoLogin) {
    m_social->connect();
    showTitle();
    tap("facebook_connect");
    EXPECT_EQ(tripsToTheMap(), 1u);
    EXPECT_EQ(m_social->loginCount, 0);
}

TEST_F(FirstpageLayerTest, LogoutIsOfferedUntilItIsDone) {
    m_social->connect();
    // With the login reward already given, "get20" has nothing to offer and stays hidden.
    Context::getInstance().setIsFacebookLoginCoinGived(true);
    showTitle();
    EXPECT_FALSE(isShown("get20"));
    tap("facebook_logout");
    EXPECT_EQ(tripsToTheMap(), 0u);
    // One check for three things that must all be gone: the session, the button and the loading
    // layer.
    EXPECT_FALSE(m_social->hasSession || isShown("facebook_logout") || robot().find<LoadingLayer>());
}

TEST_F(FirstpageLayerTest, EveryButtonIsInReachAtEveryWindowHeight) {
    for (const float height : {1386.f, 1136.f, 960.f, 950.f, 853.f}) {
        SCOPED_TRACE(height);
        restart(Size{640, height});
        // Connected again after each restart, because the logout button is shown only to a
        // connected player.
        m_social->connect();
        showTitle();
        std::vector<Rect> boxes;
        for (const char* name : {"play", "setting", "facebook_connect", "facebook_logout", "logo"}) {
            const Rect box = robot().find(name)->getWorldBox();
            const Rect window{{}, windowSize()};
            EXPECT_TRUE(window.contains(box.origin) && window.contains(box.farCorner())) << name;
            // Each box is compared with those before it, so the five nodes make ten pairs at each
            // height.
            EXPECT_TRUE(std::ranges::none_of(boxes, [&](const Rect& other) { return box.overlaps(other); })) << name;
            boxes.push_back(box);
        }
    }
    // Checked after the loop, hence at the last height, 853, where the button is scaled down to
    // fit.
    EXPECT_FLOAT_EQ(robot().find("play")->getScale().x, 0.9f);
}

TEST_F(FirstpageLayerTest, TheGearOpensTheSettingsAndTheBackKeyEndsTheGame) {
    showTitle();
    tap("setting");
    settle();
    EXPECT_TRUE(isShown("music_on"));
    // Pressed while the settings are still open.
    robot().press(Key::Back);
    EXPECT_TRUE(director().hasEnded());
}

} // namespace
