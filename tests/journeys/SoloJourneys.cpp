/*
 * Plays the game as one person would, from a first launch to the last level, and compares what the
 * screen shows with the saved state. A test usually grants progress on the map, opens a level and
 * works it by touches, then waits for the effect before checking it, since animations lag behind
 * the saved values. Shared steps for shopping and for finding pieces sit in a base fixture; two
 * further fixtures build on it, one for boosters chosen before a level and one for those used
 * during it. Prices, pack sizes and unlock levels come from the game's own tables, so the tests
 * follow a change in them.
 */
#include "Classes/Board/Room.h"
#include "Classes/Board/rules/Moves.h"
#include "Classes/Units/UnitSprite.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Armature.h"
#include "tests/journeys/Journey.h"

using namespace engine;

namespace {

constexpr int kFirstBossLevel = 10;

class SoloJourney : public Journey {
protected:
    /// Swaps without a thought, and starts again should that win.
    void runOutOfMoves() {
        // There is no limit on the tries: every other outcome is played again until the moves run
        // out.
        while (me.playToEnd(Policy::Random) != PlayOutcome::OutOfMoves)
            me.retry();
    }

    /// From the open coin shop: the smallest pack.
    void buyTenCoins() {
        // The last tap closes the shop, so the caller is back at whatever had opened it.
        me.tap("button_coin");
        me.tap("message_accept");
        me.dismissWith("button_ok");
        me.dismissWith("close");
    }

    // Needs a count of zero to begin with, because the last check compares the whole count, not
    // the gain, with the pack's size. The player must also have the coins.
    void buyBooster(BuyItemType type) {
        const int coins = saved().getGoldCoin();
        ASSERT_EQ(saved().getPropCount(type), 0);
        me.tap(me.findBooster(type));
        me.tap("buynow");
        me.dismissWith("button_continue");
        EXPECT_EQ(saved().getGoldCoin(), coins - g_buyItemGoldCostArray[type]);
        EXPECT_EQ(saved().getPropCount(type), g_buyItemUnitArray[type]);
    }

    void expectLocked(BuyItemType type) {
        me.tap(me.findBooster(type));
        // Gives the purchase panel time to come up; checked at once, its absence would prove
        // nothing.
        me.wait(1);
        EXPECT_FALSE(me.sees("buynow"));
    }

    /// The first cell, from the bottom, whose piece fits.
    std::optional<rules::Cell> findCell(const std::function<bool(const UnitSprite&)>& fits) const {
        // Empty cells are passed over, so the test function only gets units that exist. The result
        // is empty if no piece fits.
        const Board& board = me.getPlayScreen().getBoard();
        for (const rules::Cell cell : rules::CellRange(board.getRows(), board.getCols()))
            if (const auto unit = board.getUnit(cell.row, cell.col); unit && fits(*unit))
                return cell;
        return std::nullopt;
    }
};

TEST_F(SoloJourney, ANewPlayerLearnsWinsAndFindsLevelTwoOpenAfterARestart) {
    game.launch();
    me.goToMap();
    EXPECT_TRUE(isHeroOn(1) && nodeOf(2)->isLocked());
    me.startLevel(1);
    const int moves = movesLeft();
    me.followTutorialStep();
    me.followTutorialStep();
    // Each tutorial step is a real swap and costs one move.
    EXPECT_EQ(movesLeft(), moves - 2);
    me.winLevel();

    const int stars = saved().getMissionGradeByID(1);
    EXPECT_GE(stars, 1);
    me.dismissWith("close");
    // The win is saved already, but the map plays it out in order: first the stars, then level 2
    // opens with the hero beside it. The checks between the waits hold it to that order.
    EXPECT_EQ(starsShownOn(1), 0);
    me.waitUntil([&] { return starsShownOn(1) == stars; }, "the stars");
    EXPECT_FALSE(isHeroOn(2));
    me.waitUntil([&] { return !nodeOf(2)->isLocked(); }, "level 2 to open");
    EXPECT_TRUE(isHeroOn(2));

    game.restart();
    me.goToMap();
    // After a restart nothing is played out again, so the map must show the final state without
    // any waiting.
    EXPECT_EQ(starsShownOn(1), stars);
    EXPECT_TRUE(isHeroOn(2) && nodeOf(3)->isLocked());
    me.openLevel(2);
}

TEST_F(SoloJourney, OutOfMovesAPlayerBuysCoinsThenMovesAndPlaysOn) {
    arriveOnMap({.passedLevels = 60, .coins = 0});
    me.startLevel(59);
    runOutOfMoves();
    // Read only now, as the attempts before may have changed it. The check at the end shows that
    // playing on costs no life.
    const int lives = saved().getLives();

    me.tap("button_playonfor");
    buyTenCoins();
    EXPECT_EQ(saved().getGoldCoin(), 10);
    me.dismissWith("button_playonfor");
    EXPECT_EQ(saved().getGoldCoin(), 10 - g_buyItemGoldCostArray[BuyItemType::ExtraMoves]);
    // The count stood at 0, so it shows just the five bought moves, and 4 after the next swap.
    EXPECT_EQ(movesLeft(), 5);
    me.playMove();
    EXPECT_EQ(movesLeft(), 4);
    EXPECT_EQ(saved().getLives(), lives);
}

TEST_F(SoloJourney, GivingUpCostsALifeEachTimeAndTheLastComesBackAfterAQuarterOfAnHour) {
    arriveOnMap({.passedLevels = 4, .lives = 2});
    me.startLevel(5);
    const int moves = movesLeft();
    me.playMove();
    me.giveUp();
    me.pressBack();
    me.dismissWith("button_again");
    me.waitFor("button_play");
    EXPECT_EQ(me.read("font_heart"), "1");
    me.pressPlay();
    // The new attempt starts with the full count, not with what the abandoned one had left.
    EXPECT_EQ(movesLeft(), moves);

    // This time the level is left before any swap, and that costs a life as well.
    me.waitForTurn();
    me.pressBack();
    me.tap("ok");
    me.dismissWith("button_again");
    me.waitFor("button_blue");
    EXPECT_EQ(me.read("font_heart"), "0");
    EXPECT_FALSE(me.sees("button_play"));

    // The clock has run since the first life was missing.
    const auto secondsLeft = [&] { return Game::kStartTime + Context::kSecondsPerLife - wallClock().seconds(); };
    // Leaves 65 seconds, so the label must read 01 : 05, or a second less if the clock has just
    // ticked. The expected text takes off 60 for the minute and so holds only while between 60 and
    // 119 seconds remain.
    game.passTime(secondsLeft() - 65);
    me.wait(Robot::kFrameTime);
    EXPECT_EQ(me.read("font_back02"), fmt::format("01 : {:02}", secondsLeft() - 60));
    // Stops two seconds before the life is due; the three seconds after that carry the clock past
    // it.
    me.wait(static_cast<float>(secondsLeft()) - 2);
    EXPECT_EQ(me.read("font_heart"), "0");
    me.wait(3);
    EXPECT_EQ(me.read("font_heart"), "1");
    EXPECT_FALSE(me.sees("button_blue"));
    me.startLevel(5);
}

TEST_F(SoloJourney, TheBossEntersIsWornDownAndDies) {
    arriveOnMap({.passedLevels = kFirstBossLevel - 1});
    me.startLevel(kFirstBossLevel);
    const auto bossDoes = [&](std::string_view movement) {
        return game.robot().find<Armature>("boss")->getMovement() == movement;
    };
    me.waitUntil([&] { return bossDoes("enter"); }, "the entrance");
    // Swaps made during the entrance would be lost, so the board must refuse them until it is
    // over.
    EXPECT_FALSE(me.getPlayScreen().isTakingSwaps());
    me.playUntilWon();
    EXPECT_TRUE(bossDoes("die"));
    EXPECT_GE(me.getPlayScreen().getHeader().getKillBossPercent(), 100);

    me.dismissWith("button_next");
    me.waitFor("button_play");
    // The next button leads straight to the following level's dialog, here level 11, with the map
    // behind it.
    EXPECT_EQ(me.read("font_level"), std::to_string(kFirstBossLevel + 1));
    EXPECT_GE(starsShownOn(kFirstBossLevel), 1);
}

TEST_F(SoloJourney, TheLastLevelIsWon) {
    constexpr int kLast = Mission::kMissionCount;
    arriveOnMap({.passedLevels = kLast - 1});
    me.startLevel(kLast);
    me.winLevel();
    me.dismissWith("button_next");
    me.waitUntil([&] { return starsShownOn(kLast) == saved().getMissionGradeByID(kLast); }, "the stars");
    // Time enough for a dialog to appear. After the last level there is no next one to offer, so
    // none may.
    me.wait(3);
    EXPECT_FALSE(me.sees("button_play") || me.sees("message_ok"));

    game.restart();
    me.goToMap();
    EXPECT_EQ(saved().getPassedMaxMission(), kLast);
    EXPECT_GE(starsShownOn(kLast), 1);
    // The map must have scrolled to the hero's end by itself: the last level lies within the
    // window before anything is touched.
    EXPECT_TRUE(Rect({}, windowSize()).contains(nodeOf(kLast)->getWorldPosition()));
    me.startLevel(kLast);
}

// Pairs what the shop sells with the piece it puts on the board.
struct PreLevelBooster {
    BuyItemType type;
    UnitSpriteType piece;
};

// WithParamInterface rather than TestWithParam, since the base is already a testing::Test and a
// second one would make the fixture ambiguous.
class PreLevelBoosterJourney : public SoloJourney, public testing::WithParamInterface<PreLevelBooster> {
protected:
    Ref<UnitSprite> unitAt(rules::Cell cell) const { return me.getPlayScreen().getBoard().getUnit(cell.row, cell.col); }

    /// Swaps a booster piece of this kind with a neighbour.
    void fire(UnitSpriteType piece) {
        // A line booster lies either way, by chance.
        const auto isOfKind = [piece](UnitSpriteType type) {
            return isLineBooster(piece) ? isLineBooster(type) : type == piece;
        };
        const rules::Grid grid = me.getPlayScreen().getBoard().rooms().cells.getGrid();
        for (const rules::Cell cell : grid) {
            for (const rules::Cell side : rules::kSides) {
                // A neighbour of an edge cell may lie off the board, so judgeSwap has to answer
                // for such cells too.
                if (!isOfKind(grid[cell].type) ||
                    judgeSwap(grid, cell, cell + side) != rules::SwapOutcome::FiresBooster)
                    continue;
                // Fetched before the swap, since afterwards the cell holds another piece. The
                // reference keeps the booster alive to be asked once the board has let it go.
                const auto booster = unitAt(cell);
                me.swap({cell, cell + side});
                me.waitUntil([&] { return !booster->isShown(); }, "the booster to go off");
                return;
            }
        }
        ADD_FAILURE() << "no such booster can be fired";
    }
};

TEST_P(PreLevelBoosterJourney, IsUnlockedGivenBoughtAndUsed) {
    const auto [type, piece] = GetParam();
    const int level = g_buyItemUnlockLevelArray[type];
    // Starts one level short of the unlocking one. For a booster unlocked at level 12, 10 levels
    // are passed, 11 is played with the booster still locked, and winning it brings the gift.
    arriveOnMap({.passedLevels = level - 2, .coins = 20});
    me.openLevel(level - 1);
    expectLocked(type);
    me.pressPlay();
    me.winLevel();
    me.dismissWith("button_next");
    me.waitFor("button_green");
    EXPECT_EQ(me.read("font_title"), g_buyItemNameArray[type]);

    me.openLevel(level);
    EXPECT_EQ(saved().getPropCount(type), 1);
    // Starting the level is what spends the gift: one is owned before Play and none by the first
    // turn.
    me.pressPlay();
    me.waitForTurn();
    EXPECT_EQ(saved().getPropCount(type), 0);

    // An early board is open, so wherever the booster lands it can be swapped.
    arriveOnMap({.passedLevels = level});
    me.openLevel(5);
    // This arrival names no coins, so the 20 granted at the start pay for the booster.
    buyBooster(type);
    me.pressPlay();
    me.waitForTurn();
    EXPECT_EQ(saved().getPropCount(type), 0);
    fire(piece);
}

// GoogleTest allows only letters, digits and underscores in these names, so each case is named by
// its item's index.
INSTANTIATE_TEST_SUITE_P(Each, PreLevelBoosterJourney,
                         testing::Values(PreLevelBooster{BuyItemType::RowBooster, UnitSpriteType::BoosterRowLine},
                                         PreLevelBooster{BuyItemType::Boom, UnitSpriteType::BoosterBomb},
                                         PreLevelBooster{BuyItemType::ColorCollector,
                                                         UnitSpriteType::BoosterCollectAll},
                                         PreLevelBooster{BuyItemType::AirDrop, UnitSpriteType::BoosterAirDrop},
                                         PreLevelBooster{BuyItemType::ThreeLine, UnitSpriteType::BoosterThreeLine}),
                         [](const auto& test) { return fmt::format("Item{}", toIndex(test.param.type)); });

class InLevelBoosterJourney : public SoloJourney {
protected:
    /// `use` works the booster once, and waits for its effect.
    void unlockSpendAndBuy(BuyItemType type, const std::function<void()>& use) {
        constexpr int kGift = 2;
        const int level = g_buyItemUnlockLevelArray[type];
        arriveOnMap({.passedLevels = 4, .coins = 20});
        me.startLevel(5);
        me.waitForTurn();
        expectLocked(type);

        arriveOnMap({.passedLevels = level - 1});
        me.startLevel(level);
        me.waitFor("button_green");
        EXPECT_EQ(me.read("font_title"), g_buyItemNameArray[type]);
        me.dismissWith("button_green");
        EXPECT_EQ(saved().getPropCount(type), kGift);
        // Three uses: the gift of 2 covers the first two, and the third comes from a purchase,
        // made when the count has reached the zero that buyBooster needs.
        for (int uses = 0; uses <= kGift; ++uses) {
            me.waitForTurn();
            if (uses == kGift)
                buyBooster(type);
            const int owned = saved().getPropCount(type);
            const int moves = movesLeft();
            use();
            me.waitUntil([&] { return saved().getPropCount(type) == owned - 1; }, "the booster to be spent");
            // Lets the board settle, so that a move charged late would still show in the check
            // below.
            me.wait(2);
            EXPECT_EQ(movesLeft(), moves);
        }
    }
};

TEST_F(InLevelBoosterJourney, TheHammerRemovesAPiece) {
    unlockSpendAndBuy(BuyItemType::HandHammer, [&] {
        const Board& board = me.getPlayScreen().getBoard();
        const rules::Cell cell =
            findCell([](const UnitSprite& unit) { return unit.getUnitSpriteType() == UnitSpriteType::Normal; }).value();
        const auto piece = board.getUnit(cell.row, cell.col);
        me.tap(me.findBooster(BuyItemType::HandHammer));
        me.tapCell(cell);
        // Looks for the piece itself, not at its cell, which another piece may fill at once.
        me.waitUntil([&] { return !board.holdsUnit(*piece); }, "the piece to go");
    });
}

TEST_F(InLevelBoosterJourney, TheRewarderRaisesTheGoalPieces) {
    unlockSpendAndBuy(BuyItemType::BonusRewarder, [&] {
        // isColor comes first because the unit's index is then used on the mission's array, which
        // has places for colors only.
        const auto isGoal = [](const UnitSprite& unit) {
            return isColor(unit.getUnitIndex()) &&
                   saved().getCurrentMission()->requiredUnitNums[unit.getUnitIndex()] > 0;
        };
        const rules::Cell cell = findCell(isGoal).value();
        const auto piece = me.getPlayScreen().getBoard().getUnit(cell.row, cell.col);
        const int worth = piece->getUnitNum();
        me.tap(me.findBooster(BuyItemType::BonusRewarder));
        // One goal piece stands for the rest; its worth must rise by exactly one.
        me.waitUntil([&] { return piece->getUnitNum() == worth + 1; }, "the bonus");
    });
}

TEST_F(InLevelBoosterJourney, ExtraMovesAreBoughtAndAdded) {
    arriveOnMap({.passedLevels = 4, .coins = 0});
    me.startLevel(5);
    me.waitForTurn();
    me.tap(me.findBooster(BuyItemType::ExtraMoves));
    // Without coins this opens the shop instead of buying, so the booster is chosen afresh once
    // ten coins are there.
    me.tap("buynow");
    buyTenCoins();
    buyBooster(BuyItemType::ExtraMoves);

    const int moves = movesLeft();
    me.tap(me.findBooster(BuyItemType::ExtraMoves));
    me.wait(2);
    EXPECT_EQ(movesLeft(), moves + 5);
    EXPECT_EQ(saved().getPropCount(BuyItemType::ExtraMoves), 0);
}

} // namespace
