// Plays seeded random levels with random moves and boosters to the end of super time, checking the board each time it
// comes to rest.
#pragma once

#include "playtest/board/RandomLevel.h"
#include "tests/support/BoardTest.h"

#include <cstdlib>

class RandomPlay : public BoardTest {
protected:
    /// QUILLBROOK_SEEDS=FIRST-LAST in the environment plays those seeds in place of the first `count`.
    void playRandomLevels(int count, const RandomLevelOptions& options) {
        int first = 1;
        int last = count;
        if (const char* seeds = std::getenv("QUILLBROOK_SEEDS")) {
            ASSERT_EQ(std::sscanf(seeds, "%d-%d", &first, &last), 2);
        }
        for (int seed = first; seed <= last && !HasFailure(); ++seed)
            playRandomLevel(seed, options);
    }

private:
    static constexpr int kMoves = 12;
    static constexpr int kSpareMoves = 8;
    /// Every cell a booster under three layers of ice.
    static constexpr int kMostSuperTimeTurns = 4 * 64 + kSpareMoves;

    static int draw(int count) { return engine::randomSource().below(count); }

    void playRandomLevel(int seed, const RandomLevelOptions& options) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::randomSource().seed(static_cast<std::uint64_t>(seed));
        drawRandomLevel(prepare(""), options);
        if (options.hasBoosters)
            bringBoosters();
        start();
        ASSERT_TRUE(settle());
        for (int move = 1; move <= kMoves && !board().isDeadlocked(); ++move) {
            const std::string before = picture();
            if (!options.hasBoosters || !useBoosterAtRandom()) {
                ASSERT_TRUE(swapAtRandom()) << "move " << move << " on\n" << before;
            }
            ASSERT_TRUE(settle()) << "move " << move << " on\n" << before;
        }
        playSuperTime(draw(kSpareMoves + 1));
    }

    /// Bought ones, and some side by side: chance alone would seldom make a pair.
    static void bringBoosters() {
        for (const BuyItemType type : kPreLevelBoosters)
            mission().updateIAPBoosterBeforeMission(toIndex(type), draw(2));
        constexpr std::array kPairing{UnitSpriteType::BoosterBomb, UnitSpriteType::BoosterRowLine,
                                      UnitSpriteType::BoosterColLine, UnitSpriteType::BoosterCollectAll};
        for (int pairs = draw(4); pairs > 0; --pairs) {
            const Cell first{draw(rules::kMaxSide - 1), draw(rules::kMaxSide - 1)};
            for (const Cell cell : {first, first + (draw(2) == 0 ? rules::kUp : rules::kRight)})
                mission().spritesMap.at(cell.row).at(cell.col) = toCode(kPairing.at(draw(std::ssize(kPairing))));
        }
    }

    /// Swaps a pair of boosters, or uses one of the footer; false when it has chosen to do neither.
    bool useBoosterAtRandom() {
        const rules::Grid grid = board().rooms().cells.getGrid();
        for (const Cell cell : grid)
            for (const Cell side : rules::kSides)
                if (isBooster(grid[cell].type) && isBooster(grid[cell + side].type) && draw(3) == 0 &&
                    rules::judgeSwap(grid, cell, cell + side) == rules::SwapOutcome::FiresBooster)
                    return swap(cell, cell + side) == 1;

        constexpr std::array kFooter{BuyItemType::HandHammer, BuyItemType::HandHammer, BuyItemType::BonusRewarder,
                                     BuyItemType::RowBooster, BuyItemType::ColorCollector};
        if (draw(4) != 0)
            return false;
        const BuyItemType type = kFooter.at(draw(std::ssize(kFooter)));
        useFooterBooster(type, unit({draw(rules::kMaxSide), draw(rules::kMaxSide)}));
        return true;
    }

    void playSuperTime(int moves) {
        while (stand().superTimeMoves < moves || board().isHasUnUsedBooster()) {
            const std::string before = picture();
            ASSERT_LT(stand().superTimeTurns, kMostSuperTimeTurns) << "super time does not end on\n" << before;
            ASSERT_TRUE(playSuperTimeTurn(moves - stand().superTimeMoves)) << "super time on\n" << before;
        }
        EXPECT_EQ(stand().superTimeMoves, moves);
    }
};
