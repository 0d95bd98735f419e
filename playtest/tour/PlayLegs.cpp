/*
 * Scripted walks through play itself: the tutorial, a level lost and won, a boss, sample boards,
 * boosters and banners. Some levels are the game's own; others are drawn as text by boardWith,
 * wrapped into a Mission by makeLevel and put on the screen with Tourist::stage. On the drawn
 * boards the two middle pieces are chosen so that one known swap starts the effect. Most pictures
 * are then timed in seconds from that swap or from the last tap, so the order of waits and
 * pictures matters.
 */
#include "Classes/Board/Room.h"
#include "Classes/Matrix/Matrix.h"
#include "Classes/Matrix/MatrixHighlight.h"
#include "Classes/Play/PlayLayer.h"
#include "Classes/Play/PlayMainHeaderNode.h"
#include "Classes/Player/Context.h"
#include "Classes/Widgets/EliminateRewardDialogNode.h"
#include "playtest/board/BoardPicture.h"
#include "playtest/tour/Tourist.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kFirstBossLevel = 10;
/// By now every booster of the footer is unlocked.
constexpr int kStagedLevel = 20;
// A goal count that keeps a staged level from being won while its pictures are taken.
constexpr int kOutOfReach = 300;
/// Swaps the two pieces that `boardWith` is given.
constexpr Move kMiddleSwap{{4, 3}, {4, 4}};

constexpr std::string_view kEveryMechanic = "Rv Yv Bv Pv Gv Nv Cv Dv /"
                                            "r  y  b  p  g  n  c  F  /"
                                            "0  1  2  3  K  S  #  .  /"
                                            "-  |  *  @  =  A  #  #  /"
                                            "Ri Yii Biii Pb Gb Nb . . /"
                                            "Yg Bg Rg Ge Pe Re .  .  /"
                                            ".  .  .  .  .  .  .  .  /"
                                            "#  .  .  .  .  .  .  #";

/// A full board without a line, with two chosen pieces in the middle.
std::string boardWith(std::string_view pair) {
    // Rows run from the top, row 7, to the bottom, row 0. The placeholder stands in the fourth row
    // from the top after three pieces, so the pair lands on columns 3 and 4 of row 4, just where
    // kMiddleSwap points. With "- Y" that row reads P P Y - Y R P P.
    return fmt::format("Yv Yv Rv Pv Rv Gv Bv Gv / B B P R R P B P / P R G B B Y R R / P P Y {} R P P /"
                       "R R G R B R G B / R R G B P P Y Y / B G R B G G P Y / Y Y R G P G P P",
                       pair);
}

// Drops five kinds with equal weight; dropKindCount has to agree with the length of both lists.
// Each kind in `goals` is asked for `goalCount` times.
std::unique_ptr<Mission> makeLevel(std::string_view picture, int moves = 20, int goalCount = kOutOfReach,
                                   const std::vector<int>& goals = {1, 2, 3}) {
    auto level = std::make_unique<Mission>();
    drawLevel(*level, picture);
    level->missionId = kStagedLevel;
    level->moveLimit = moves;
    level->scoreTargets = {100, 200, 300};
    level->dropKinds = {1, 2, 3, 4, 5};
    level->weights = {1, 1, 1, 1, 1};
    level->dropKindCount = 5;
    for (const int kind : goals)
        level->addGoal(kind, goalCount);
    return level;
}

// Returns right after the swap, so a caller's shootAfter counts from there.
void stageAndSwap(Tourist& tourist, std::unique_ptr<Mission> level) {
    tourist.stage(std::move(level));
    tourist.waitForTurn();
    tourist.swap(kMiddleSwap);
}

// Launches the game anew with nine levels passed, so it does not depend on where tourLevel has
// left off. The boss is first given up for the picture of the defeat, then retried and played to
// the win.
void tourBoss(Tourist& tourist) {
    tourist.arriveOnMap({.passedLevels = kFirstBossLevel - 1});
    tourist.openLevel(kFirstBossLevel);
    tourist.shootAndTap("boss-panel", "button_play");
    tourist.shootAfter(1.4f, "boss-entrance");
    tourist.shootAfter(4, "boss-goals");
    tourist.playMove();
    tourist.shootAfter(1.2f, "boss-fight");
    tourist.giveUp();
    tourist.shootAfter(0.5f, "boss-lost");
    tourist.retry();
    tourist.playUntilWon();
    tourist.shootAfter(0.6f, "boss-defeated");
    tourist.waitFor("button_next");
    tourist.shootAfter(2, "boss-won");
}

void tourFooterBoosters(Tourist& tourist) {
    // Stocked before the level is staged, so that the footer has these boosters to offer.
    for (const BuyItemType type : {BuyItemType::ExtraMoves, BuyItemType::HandHammer, BuyItemType::BonusRewarder})
        Context::getInstance().addPropsPurchased(type, 12);
    tourist.stage(makeLevel(boardWith("B Y")));
    // Waits for the turn before the tap and two seconds after the picture, so that one booster's
    // effect is over before the next is used.
    const auto use = [&](BuyItemType type, std::string_view name) {
        tourist.waitForTurn();
        tourist.tap(tourist.findBooster(type));
        tourist.shootAfter(0.35f, name);
        tourist.wait(2);
    };
    use(BuyItemType::ExtraMoves, "extra-moves");
    use(BuyItemType::BonusRewarder, "bonus-rewarder");
    // Comes last because the hammer still needs a target: the picture shows it chosen, and the tap
    // on row 4, column 3 below makes it strike.
    use(BuyItemType::HandHammer, "hammer-chosen");
    tourist.tapCell(kMiddleSwap.picked);
    tourist.shootAfter(0.3f, "hammer");

    auto level = makeLevel(boardWith("B Y"));
    // Has to happen before the level is handed to stage(), which takes ownership and leaves
    // `level` empty.
    for (const BuyItemType type : kPreLevelBoosters)
        level->updateIAPBoosterBeforeMission(toIndex(type), 1);
    tourist.stage(std::move(level));
    tourist.waitForTurn();
    tourist.shoot("brought-along");
}

} // namespace

void tourTutorial(Tourist& tourist) {
    constexpr int kTutorialLevels = 4;
    tourist.arrive();
    for (int level = 1; level <= kTutorialLevels; ++level) {
        tourist.stage(level);
        // Both steps wait for the same "swapone" node, and following the first step makes way for
        // the second. Four levels with two steps each give eight pictures.
        for (const int step : {1, 2}) {
            tourist.waitFor("swapone");
            tourist.waitForTurn();
            tourist.shoot(fmt::format("level-{}-step-{}", level, step));
            tourist.followTutorialStep();
        }
    }
}

void tourLevel(Tourist& tourist) {
    constexpr int kLevel = 5;
    tourist.arriveOnMap({.passedLevels = kLevel - 1});
    tourist.openLevel(kLevel);
    tourist.shootAndTap("panel", "button_play");
    tourist.shootAfter(1.2f, "goals");
    tourist.waitForTurn();
    // No move is made here, since the hint comes up only while the player is idle.
    tourist.waitUntil([&] { return tourist.getPlayScreen().getBoard().getIsHintShowing(); }, "a hint");
    tourist.shootAndTap("hint", "button_setting");
    tourist.shootAndTap("pause", "quit_level");
    tourist.shootAndTap("quit", "cancel");
    tourist.wait(1);
    // The pause dialog may or may not still be there once quitting has been cancelled, so it is
    // closed only if it is seen.
    if (tourist.sees("quit_level"))
        tourist.dismissWith("close");

    // Takes away the remaining moves instead of playing them. Closing the offer that follows loses
    // the level, which leads to the retry.
    tourist.getPlayScreen().getHeader().setLeftMove(0);
    tourist.shootAndTap("out-of-moves", "close");
    tourist.waitFor("button_again");
    tourist.shootAfter(0.5f, "lost");
    tourist.retry();
    tourist.winLevel();
    tourist.shootAfter(2, "won");
    tourist.tap("facebook");
    tourist.shootAndTap("connect-to-share", "cancel");
    tourist.wait(1);
    tourist.dismissWith("button_next");
    tourist.shootAfter(0.6f, "stars");
    // The current mission moves past level 5 when the walk on the map begins, so the picture below
    // is timed from that moment.
    tourist.waitUntil([&] { return Context::getInstance().getCurrentMission()->missionId > kLevel; }, "the walk");
    tourist.shootAfter(3.3f, "walk");
    tourBoss(tourist);
}

void tourBoards(Tourist& tourist) {
    tourist.arrive({.passedLevels = Mission::kMissionCount});
    // The default values for moves and goal count are spelled out only to reach the list of goals.
    tourist.stage(makeLevel(kEveryMechanic, 20, kOutOfReach,
                            {1, GoalKind::kButter, GoalKind::kIce, GoalKind::kHatchedEgg, GoalKind::kDonut}));
    tourist.shootAfter(1.2f, "five-goals");
    // Counted from the picture before, so this one is taken 4.2 seconds after staging.
    tourist.shootAfter(3, "every-mechanic");
    for (int chapter = 1; chapter <= Mission::kChapterCount; ++chapter) {
        const int level = Mission::getMissionID(chapter, 9);
        tourist.stage(level);
        tourist.playMove();
        tourist.shootAfter(0.7f, fmt::format("level-{}", level));
    }
    // The same drawn level on another kind of board, built by the factory that is passed along.
    // The highlight is then started by hand on the board's cells.
    tourist.stage(makeLevel(boardWith("B Y")), Matrix::createForLevel);
    tourist.wait(4);
    playMatrixUnitsEffect(tourist.getPlayScreen().getBoard().rooms().cells);
    tourist.shootAfter(0.25f, "earlier-board-highlight");
}

void tourBoosters(Tourist& tourist) {
    struct Firing {
        std::string_view name;
        std::string_view pair;
        /// From the swap to the height of the effect.
        float seconds;
    };
    // In each pair the first piece goes to column 3 and the second to column 4. "- Y" thus swaps a
    // booster with a plain piece, and "- |" swaps two boosters with each other.
    constexpr Firing kFirings[] = {
        {"row", "- Y", 0.4f},          {"column", "| Y", 0.4f},       {"bomb", "* Y", 0.6f},
        {"collect-all", "@ Y", 0.5f},  {"three-line", "= Y", 0.4f},   {"air-drop", "A Y", 0.6f},
        {"line-line", "- |", 0.5f},    {"line-bomb", "- *", 0.5f},    {"bomb-bomb", "* *", 0.5f},
        {"collect-line", "@ -", 0.9f}, {"collect-bomb", "@ *", 0.9f}, {"collect-collect", "@ @", 0.6f},
    };
    tourist.arrive({.passedLevels = kStagedLevel});
    for (const Firing& firing : kFirings) {
        // Each firing gets a new level, so that it starts from the full board and not from what
        // the last effect has left.
        stageAndSwap(tourist, makeLevel(boardWith(firing.pair)));
        tourist.shootAfter(firing.seconds, firing.name);
    }
    tourFooterBoosters(tourist);
}

void tourBanners(Tourist& tourist) {
    using Banners = EliminateRewardDialogNode;
    constexpr std::pair<std::string_view, void (Banners::*)()> kPraises[] = {{"great", &Banners::playGoodReward},
                                                                             {"awesome", &Banners::playAwesomeReward},
                                                                             {"perfect", &Banners::playPerfectReward}};
    tourist.arrive({.passedLevels = kStagedLevel});
    // One move more than kFewMoves, so that the single swap brings the count down to the warning.
    stageAndSwap(tourist, makeLevel(boardWith("- Y"), PlayMainHeaderNode::kFewMoves + 1));
    tourist.waitForTurn();
    tourist.shootAfter(0.7f, "five-moves-left");
    tourist.wait(2);

    // Added to the running scene by hand, so that the three praises can be played without earning
    // them.
    const auto banners = director().getRunningScene()->addChild(Banners::create());
    banners->setPosition(windowSize().center());
    for (const auto& [name, play] : kPraises) {
        std::invoke(play, *banners);
        tourist.shootAfter(0.45f, name);
        tourist.wait(1);
    }
    tourist.getPlayScreen().testPossibleMove();
    tourist.shootAfter(0.6f, "no-moves");
    tourist.shootAfter(1.1f, "reshuffle");

    // Made to be won by one swap: the board holds 17 pieces of R with the one in the pair, and the
    // goal asks for only 5. Of the 12 moves, 11 are left over for super time.
    stageAndSwap(tourist, makeLevel(boardWith("@ R"), 12, 5, {1}));
    tourist.waitUntil([] { return Context::getInstance().getCurrentMission()->getIsInSuperTime(); }, "super time");
    tourist.shootAfter(0.7f, "super-time");
    tourist.shootAfter(1.6f, "super-time-turn");
    tourist.waitUntil([&] { return tourist.getPlayScreen().getOutcome() == PlayOutcome::Won; }, "the win");
    tourist.shootAfter(0.8f, "level-complete");

    // Asked for before the goals were met and confirmed after, a quit leaves by the win.
    stageAndSwap(tourist, makeLevel(boardWith("@ R"), 12, 5, {1}));
    // Pressed straight after the swap, while the goals are still open. The wait below then holds
    // back the "ok" until they are met.
    tourist.pressBack();
    tourist.waitUntil([] { return Context::getInstance().getCurrentMission()->isMissionCompleted(); }, "the goals");
    tourist.shootAndTap("quit-with-the-goals-met", "ok");
    tourist.waitFor("button_next");
    tourist.shootAfter(2, "won-after-quit");
}
