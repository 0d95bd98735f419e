/*
 * Scripted walks through the screens outside of play: title, map, shop, and some dialogs that are
 * opened here by hand. Each leg launches the game, most with progress chosen to bring up the
 * wanted screens, and then alternates pictures and taps. The steps hang together: a tap opens the
 * popup that the next step waits for, so moving or dropping one strands those after it.
 */
#include "Classes/Dialogs/DailyBonus.h"
#include "Classes/Dialogs/RouletteLayer.h"
#include "Classes/Dialogs/SmallDialogs.h"
#include "Classes/Play/MonsterMissionDescLayer.h"
#include "Classes/Player/Context.h"
#include "engine/ui/MessageBox.h"
#include "playtest/tour/Tourist.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kOverEverything = 1000;

// Gives the dialog a second to come in before the picture, and dismisses it afterwards so that the
// next one can be shown on the same scene.
template <class Dialog>
void shootDialog(Tourist& tourist, const Ref<Dialog>& dialog, std::string_view name) {
    openDialog(*director().getRunningScene(), dialog, kOverEverything);
    tourist.shootAfter(1, name);
    dialog->dismiss();
}

} // namespace

void tourTitle(Tourist& tourist) {
    // Launched directly, because arrive() waits for the title's play button and would miss the
    // splash.
    tourist.getGame().launch();
    tourist.shoot("splash");
    tourist.shootAndTap("title", "setting");
    tourist.shootAndTap("settings", "close");
    tourist.wait(1);
    tourist.tap("facebook_connect");
    tourist.shoot("connecting");
    tourist.waitUntil([&] { return tourist.isOnMap(); }, "the map");
    tourist.arrive();
    tourist.shootAndTap("connected", "play");
    tourist.shoot("loading");
}

void tourMap(Tourist& tourist) {
    tourist.arriveOnMap();
    tourist.shootAndTap("new-player", "button_setting");
    tourist.shootAndTap("settings", "close");
    tourist.wait(1);
    tourist.scrollToLevel(100);
    tourist.shoot("clouds");

    for (int chapter = 1; chapter <= Mission::kChapterCount; ++chapter) {
        const int level = Mission::getMissionID(chapter, 7);
        // Makes `level` the next one to play: a level 7 would mean 6 passed levels and 49 coins.
        tourist.arriveOnMap({.passedLevels = level - 1, .coins = level * level});
        tourist.shootAfter(0.4f, fmt::format("chapter-{}", chapter));
    }
    tourist.arriveOnMap({.passedLevels = Mission::kMissionCount});
    tourist.shoot("all-passed");
}

void tourShop(Tourist& tourist) {
    // With neither lives nor coins, the tap on level 13 leads to the offer of lives and from there
    // to the coins.
    tourist.arriveOnMap({.passedLevels = 12, .coins = 0, .lives = 0});
    tourist.tap(*tourist.scrollToLevel(13));
    tourist.shootAndTap("no-lives", "ok");
    tourist.shootAndTap("buy-lives", "buynow");
    tourist.shootAndTap("coins", "button_coin1");
    // The same coins are asked for twice: declined for the picture of the failure, then accepted,
    // which pays for the lives below.
    tourist.shootAndTap("store", "message_decline");
    tourist.shootAndTap("purchase-failed", "ok");
    tourist.tap("button_coin1");
    tourist.tap("message_accept");
    tourist.shootAndTap("coins-bought", "button_ok");
    tourist.wait(1);
    tourist.dismissWith("close");
    tourist.tap("heart");
    tourist.tap("buynow");
    tourist.shootAndTap("lives-bought", "button_continue");
    tourist.wait(1);

    tourist.openLevel(13);
    tourist.shootAfter(1, "level-with-new-booster");
    tourist.tap(tourist.findBooster(BuyItemType::RowBooster));
    tourist.shootAndTap("buy-booster", "buynow");
    tourist.shootAndTap("booster-bought", "button_continue");

    for (const BuyItemType type : {BuyItemType::RowBooster, BuyItemType::AirDrop, BuyItemType::HandHammer}) {
        const auto dialog = BoosterUnLockDialog::create();
        dialog->initBoosterItem(type);
        shootDialog(tourist, dialog, fmt::format("unlocked-{}", toIndex(type)));
    }
    shootDialog(tourist, RateDialog::create(), "rate");
    showMessageBox("You are already in a purchase process, try again later!", "Alert");
    tourist.shoot("message-box");
}

void tourSpares(Tourist& tourist) {
    tourist.arriveOnMap({.passedLevels = 9});
    shootDialog(tourist, DailyBonusDialog::create(), "daily-bonus");
    shootDialog(tourist, CollectFBAccountDialog::create([](const std::string&) { return true; }), "account");
    shootDialog(tourist, MonsterMissionDescLayer::create(), "boss-card");
    // Not a case for shootDialog, as the wheel has to stay open to be tapped and caught while it
    // spins.
    openDialog(*director().getRunningScene(), RouletteLayer::create(), kOverEverything);
    tourist.shootAndTap("prize-wheel", "free");
    tourist.shootAfter(0.85f, "prize-wheel-spinning");
}
