/*
 * Takes pictures of the social screens with no friends, then three, then twelve, and ends with a
 * lost and a won level among friends. tourFriends() connects first, then alternates befriend(),
 * which writes to the network without going through the game's screens, with shootSocialScreens(),
 * which visits the same screens each time. Friends are added and never removed, so the order of
 * the three rounds matters.
 */
#include "Classes/Player/Context.h"
#include "Classes/Services/ParseCloudHelper.h"
#include "Classes/Services/social/SocialRequests.h"
#include "desktop/LocalCloud.h"
#include "desktop/social/SocialNetwork.h"
#include "playtest/tour/Tourist.h"

#include <fmt/core.h>

#include <span>

namespace {

constexpr int kLevel = 5;
/// Profiles have plain names, but another network's members need not, and may carry direction marks.
constexpr const char* kFriends[] = {"さくら",
                                    "Wolfeschlegelsteinhausenberger_W",
                                    "Zoë Ångström",
                                    "Ben",
                                    "\u202BNoor\u202C",
                                    "Ada",
                                    "José María de la Cruz",
                                    "Priya",
                                    "kit-99",
                                    "Дмитрий\u200F\uFEFF",
                                    "\u2068Ελευθερία\u2069",
                                    "Mo"};

/// Writes friends straight into the network, each with some progress and a letter for the player.
void befriend(const Profile& player, std::span<const char* const> names) {
    int number = 0;
    for (const std::string name : names) {
        ++number;
        SocialNetwork other(player.dataFolder, name);
        // With kLevel at 5, friends 1, 2 and 3 have passed 4, 5 and 6 levels, so the first has no
        // score on the level that is opened later. Counting starts anew in each call: the nine of
        // the second call have passed 4 to 12.
        const int passed = kLevel - 2 + number;
        const std::vector<int> scores(passed, 4300 * number);
        SocialRequest invitation = social::inviteRequest();
        invitation.recipients = {player.name};
        SocialRequest letter = number % 2 == 0 ? social::askForHeartRequest() : social::giveHeartRequest(player.name);
        letter.recipients = {player.name};
        // The order matters: the player's join takes up the invitation just sent, and the letter
        // then goes out between friends. The first step that fails stops the rest.
        const bool isWritten = other.join() && other.send(invitation) &&
                               SocialNetwork(player.dataFolder, player.name).join() && other.send(letter) &&
                               LocalCloud(player.dataFolder, name)
                                   .save(name, {passed, toJsonObject(ParseCloudHelper::makeGameMap(scores))});
        if (!isWritten)
            throw Stuck(name + " cannot become a friend");
    }
}

void shootSocialScreens(Tourist& tourist, std::string_view company) {
    const auto named = [company](std::string_view screen) { return fmt::format("{}-{}", company, screen); };
    const auto shootPopup = [&](std::string_view screen) {
        tourist.shootAndTap(named(screen), "close");
        tourist.wait(1);
    };
    // No lives, so that tapping the level leads to asking friends for them and not into the level.
    tourist.arriveOnMap({.passedLevels = kLevel - 1, .lives = 0});
    tourist.shootAfter(3, named("map"));
    tourist.tap("mail_btn");
    shootPopup("mailbox");
    tourist.tap("ranking");
    shootPopup("ranking");
    tourist.tap(*tourist.scrollToLevel(kLevel));
    tourist.tap("button_blue");
    tourist.shootAndTap(named("chooser"), "chooser_close");
    // Lives are filled up before openLevel(), since the level could not be opened with none.
    Context::getInstance().addLifeToFull();
    tourist.wait(1);
    tourist.openLevel(kLevel);
    shootPopup("top-list");
}

} // namespace

void tourFriends(Tourist& tourist) {
    tourist.arriveOnMap();
    tourist.tap("ranking");
    tourist.shootAndTap("connect-first", "ok");
    tourist.wait(1);
    tourist.tap("invite");
    tourist.shootAndTap("invite", "invite_btn");
    tourist.shootAndTap("nobody-to-invite", "chooser_ok");

    const std::span friends(kFriends);
    shootSocialScreens(tourist, "alone");
    befriend(tourist.getGame().getProfile(), friends.first(3));
    shootSocialScreens(tourist, "three");
    befriend(tourist.getGame().getProfile(), friends.subspan(3));
    shootSocialScreens(tourist, "twelve");

    // Overtaking needs friends with progress of their own, which is why the played level comes
    // after both befriend() calls.
    tourist.startLevel(kLevel);
    tourist.giveUp();
    tourist.shootAfter(1, "lost");
    tourist.retry();
    tourist.winLevel();
    tourist.shootAndTap("overtaken", "send_btn");
    tourist.shootAfter(1, "won");
}
