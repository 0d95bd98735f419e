// Two people share a computer, and take turns at it.
#include "Classes/Map/FriendPhotoNode.h"
#include "Classes/Social/FacebookUserNode.h"
#include "Classes/Social/FriendRankNode.h"
#include "Classes/Social/InviteFriendContext.h"
#include "desktop/social/SocialNetwork.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"
#include "tests/journeys/Journey.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <filesystem>

using namespace engine;

namespace {

using Names = std::vector<std::string>;

// Ben's lead matters to the tests: it ranks him first, and level 5, Ann's next, is one he has
// already passed, so she can beat him there.
constexpr int kAnnsLevels = 4;
constexpr int kBensLevels = 6;
constexpr int kDay = 24 * 60 * 60;

// Both profiles and the network's records live in one data folder, so what one person does is
// waiting when the other's turn comes.
class FriendsJourney : public Journey {
protected:
    /// Both connect, Ann invites Ben, and he looks in once more. It is then his turn.
    FriendsJourney() {
        // Ben connects first, so he is already on the network when Ann invites everybody.
        connect("ben", {.passedLevels = kBensLevels});
        connect("ann", {.passedLevels = kAnnsLevels});
        me.tap("invite");
        me.tap("invite_btn");
        chooseEverybody();
        takeTurn("ben");
    }

    // Logs in by hand through the button on the map. It is needed once for each profile; after
    // that takeTurn is enough.
    void connect(const std::string& name, const Progress& progress = {}) {
        arriveOnMap(progress, name);
        me.tap("invite_connect");
        me.waitFor("invite");
        letNetworkAnswer();
    }
    void takeTurn(const std::string& name, const Progress& progress = {}) {
        arriveOnMap(progress, name);
        letNetworkAnswer();
    }
    // A second of game time, in which replies arrive and the screen takes them up.
    void letNetworkAnswer() { me.wait(1); }
    void chooseEverybody() {
        me.tap("chooser_all");
        me.dismissWith("chooser_send");
        letNetworkAnswer();
    }
    // Expects exactly one mail, so earlier mail must have been accepted before. Its badge has to
    // vanish afterwards.
    void acceptMail(std::string_view text) {
        EXPECT_EQ(me.read("mailnum_lb"), "1");
        me.tap("mail_btn");
        me.waitFor("message");
        EXPECT_EQ(game.robot().find<Text>("message")->getText(), text);
        me.tap("checkall_btn");
        me.dismissWith("accept_btn");
        EXPECT_FALSE(me.sees("mailnum_lb"));
    }

    /// Whom the shown rows or cells stand for, from the top or the left.
    template <class Entry>
    Names listed() const {
        auto entries = game.robot().findAll<Entry>();
        // One key serves rows and columns, as y grows upwards: of two rows at x 50, the one at y
        // 300 gets -250 and comes before the one at y 200 with -150.
        std::ranges::sort(entries, {},
                          [](const auto& one) { return one->getWorldPosition().x - one->getWorldPosition().y; });
        Names names;
        for (const auto& entry : entries)
            names.push_back(entry->getProfileID());
        return names;
    }
    void expectPhotoBeside(const std::string& name, int level) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(listed<FriendPhotoNode>(), Names{name});
        const Vec2 place = game.robot().find<FriendPhotoNode>()->getPosition();
        EXPECT_LT(glm::distance(place, nodeOf(level)->getPosition()), nodeOf(level)->getContentSize().width);
    }
    // Starts from the map and closes the ranking again, so the caller is back on the map.
    bool canSendHeart() {
        me.tap("ranking");
        me.waitFor("sendheart");
        const bool isEnabled = game.robot().find<Widget>("sendheart")->isBright();
        me.dismissWith("close");
        return isEnabled;
    }
};

TEST_F(FriendsJourney, AnAcceptedInvitationPaysOnce) {
    // The fixture ended with Ben's turn, so his acceptance is already recorded. One friend fills
    // only the first tier, which is why tapping the second must add nothing.
    takeTurn("ann", {.coins = 0});
    me.tap("invite");
    me.dismissWith("use1_btn");
    me.tap("use2_btn");
    me.dismissWith("close");
    EXPECT_EQ(me.read("font_back04"), std::to_string(kInviteTiers[0].coins));

    // This turn grants no coins, so an unchanged sum shows that the reward was neither lost nor
    // paid twice.
    takeTurn("ann");
    me.tap("invite");
    me.waitFor("used1");
    EXPECT_FALSE(me.sees("use1_btn"));
    EXPECT_EQ(me.read("font_back04"), std::to_string(kInviteTiers[0].coins));
}

TEST_F(FriendsJourney, TheySeeEachOtherOnTheMapInTheRankingAndInTheTopList) {
    for (const auto& [name, other, othersLevel] :
         {std::tuple{"ben", "ann", kAnnsLevels}, {"ann", "ben", kBensLevels}}) {
        SCOPED_TRACE(name);
        takeTurn(name);
        expectPhotoBeside(other, othersLevel);
        me.tap("ranking");
        me.waitFor("level_lb");
        // The order is the same whoever is looking, since it follows progress: 6 levels before 4.
        EXPECT_EQ(listed<FriendRankNode>(), (Names{"ben", "ann"}));
        me.dismissWith("close");
        me.openLevel(kAnnsLevels + 1);
        me.waitFor("font_rank1");
        EXPECT_EQ(listed<FacebookUserNode>(), (Names{"ben", "ann"}));
    }
}

TEST_F(FriendsJourney, HeartsAreAskedForGivenOnceADayAndAccepted) {
    // With no lives left, the level offers to ask friends for hearts instead of a game.
    takeTurn("ann", {.lives = 0});
    me.tap(*me.scrollToLevel(kAnnsLevels));
    me.tap("button_blue");
    chooseEverybody();

    takeTurn("ben");
    EXPECT_TRUE(canSendHeart());
    acceptMail("asked you for one heart!");
    // Granting Ann's request is itself Ben's gift for the day, so the button goes dim without
    // having been pressed.
    EXPECT_FALSE(canSendHeart());

    takeTurn("ann");
    EXPECT_EQ(me.read("font_heart"), "0");
    acceptMail("gave you one heart!");
    EXPECT_EQ(me.read("font_heart"), "1");

    // The day runs from Ben's gift. Stopping 300 seconds short leaves room for the time played
    // since; the next 300 complete it.
    game.passTime(kDay - 300);
    takeTurn("ben");
    EXPECT_FALSE(canSendHeart());
    game.passTime(300);
    me.tap("ranking");
    me.tap("sendheart");
    me.dismissWith("close");
    EXPECT_FALSE(canSendHeart());

    takeTurn("ann", {.lives = 3});
    acceptMail("gave you one heart!");
    EXPECT_EQ(me.read("font_heart"), "4");
}

TEST_F(FriendsJourney, AnnOvertakesBenAndChallengesHim) {
    constexpr int kLevel = kAnnsLevels + 1;
    takeTurn("ann");
    me.startLevel(kLevel);
    me.winLevel();
    me.waitFor("beattext");
    EXPECT_EQ(game.robot().find<Text>("beattext")->getText(), "You Beat ben");
    me.dismissWith("send_btn");
    EXPECT_EQ(listed<FacebookUserNode>(), (Names{"ann", "ben"}));

    // Reads Ben's requests straight from the network's records, before he takes his turn. The size
    // is asserted because the lines below use the first entry.
    const auto requests = SocialNetwork(game.getProfile().dataFolder, "ben").getRequests().value();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].type, SocialRequestType::Challenge);
    EXPECT_EQ(requests[0].sender->profileId, "ann");

    takeTurn("ben");
    expectPhotoBeside("ann", kLevel);
    me.openLevel(kLevel);
    me.waitFor("font_rank1");
    EXPECT_EQ(listed<FacebookUserNode>(), (Names{"ann", "ben"}));
}

TEST_F(FriendsJourney, ADeletedProfileGetsItsProgressBackAtLogin) {
    // Taken while Ben's profile is still loaded, to compare with what the login restores.
    const auto scores = saved().getMissionHighScores();
    game.quit();
    // Only the profiles go; the network's records in the same folder stay, and the progress comes
    // back from them. The count above zero proves there was something to delete.
    ASSERT_GT(std::filesystem::remove_all(game.getProfile().dataFolder + "/profiles"), 0u);

    takeTurn("ben");
    EXPECT_TRUE(isHeroOn(1));
    connect("ben");
    EXPECT_TRUE(isHeroOn(kBensLevels + 1));
    EXPECT_EQ(saved().getMissionHighScores(), scores);
    expectPhotoBeside("ann", kAnnsLevels);

    // A fresh launch without a login: level 7 can be started only if the restored progress was
    // also saved on this computer.
    takeTurn("ben");
    me.startLevel(kBensLevels + 1);
}

} // namespace
