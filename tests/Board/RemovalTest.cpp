/*
 * Checks what a removal cycle leaves behind: which pieces go or lose a cover, where a new booster
 * stands, what is collected, and what happens to flowers, buckets and goal pieces nearby. A level
 * whose text already holds a line starts its cycle by itself, so finishCycle is enough; otherwise
 * playCycle makes the swap first. A later settle shows that the board also comes to rest.
 */
#include "Classes/Board/Removal.h"

#include "Classes/Units/SpecialUnits.h"
#include "engine/ui/Label.h"
#include "tests/support/BoardTest.h"

using namespace engine;

namespace {

constexpr int kRed = 1;
constexpr int kBlue = 3;

class RemovalCycle : public BoardTest {
protected:
    /// Starts a cycle as a booster would that hit this one piece.
    void hit(Cell cell) {
        // Goes past the search for chains. The cycle's old data is cleared first, so this one
        // piece is all that is removed. The cell must hold a piece.
        EliminateChainObj chain;
        chain.type = EliminateChainInfoType::BoosterSingle;
        chain.keyUnit = unit(cell);
        chain.units = {unit(cell)};
        chain.keyUnit->setIsNeedRemove(true);
        state().cycle.clearData();
        state().cycle.chains.push_back(chain);
        board().rooms().removal->removeUnits();
    }
    int stateOf(Cell cell) { return static_cast<StagedUnitSprite&>(*unit(cell)).getState(); }
};

TEST_F(RemovalCycle, LeavesWhatEachKindOfChainShould) {
    // Ice takes the hit for its piece: `Ri` and `Rii` lose a layer and stay, and one ice is
    // collected, for the cell laid bare. Butter stays with the cell when the piece moves. One `r`
    // or `e` in a chain makes its reds count 0, unless there is a `g` under it, as in `Gg r`.
    // Three eggs at 3 merge into one at 2, in the cell where the swap completed the line; three at
    // 1 hatch.
    struct Case {
        const char* before;
        const char* after;
        int goal;
        int collected;
    };
    // The piece in row 0, column 2 changes places with the one on its right.
    const Case cases[] = {
        {"R R G R", "_ _ _ G", kRed, 3},
        {"R R G R", "_ _ _ G", kBlue, 0},
        {"Ri Rii G R", "R Ri _ G", kRed, 1},
        {"Ri Rii G R", "R Ri _ G", GoalKind::kIce, 1},
        {"Rb Rib Gb Rb", "_ Rb _ Gb", GoalKind::kButter, 2},
        {"R r G R", "_ _ _ G", kRed, 0},
        {"R R Ge R", "_ _ _e G", kRed, 0},
        {"R R Gg r", "_ _ _g G", kRed, 3},
        {"G G R G R R S D", "_ _ _ _ _ _ _ D", kRed, 3},
        {"B Y R G R R D D", "B Y G _ _ _ _ D", GoalKind::kDonut, 1},
        {"B Y R G R R Di", "B Y G _ _ _ Di", GoalKind::kDonut, 0},
        {"B Y R G R Ri S", "B Y G _ _ R S", kRed, 2},
        {"B Y R G R r S", "B Y G _ _ _ S", kRed, 0},
        {"3 3 G 3", "_ _ 2 G", GoalKind::kHatchedEgg, 0},
        {"1 1 G 1", "_ _ _ G", GoalKind::kHatchedEgg, 1},
        {"0 0 G 0", "_ _ _ G", GoalKind::kHatchedEgg, 1},
        {"3ii 3b G 3", "_i _b 2 G", GoalKind::kButter, 0},
    };
    for (const auto& [before, after, goal, count] : cases) {
        start(before, {{goal, 50}});
        ASSERT_TRUE(playCycle({0, 2}, {0, 3})) << before;
        EXPECT_EQ(picture(), tidyPicture(after)) << before;
        EXPECT_EQ(collected(goal), count) << before;
        EXPECT_TRUE(settle()) << before;
    }
}

TEST_F(RemovalCycle, PutsALongChainsBoosterWhereThePieceWasMoved) {
    struct Case {
        const char* before;
        Cell picked;
        Cell target;
        const char* after;
    };
    // A row of four leaves `|`, a column of four `-`, a corner `*` and a five `@`, in the target
    // cell. With one `r` among the four, nothing is made.
    const Case cases[] = {
        {"R G R R / # R # #", {0, 1}, {1, 1}, "_ | _ _ / # G # #"},
        {"R # / R # / R # / G R", {0, 1}, {0, 0}, "_ # / _ # / _ # / - G"},
        {"# # R # / # # R # / R R G R", {0, 3}, {0, 2}, "# # _ # / # # _ # / _ _ * G"},
        {"R R G R R / # # R # #", {0, 2}, {1, 2}, "_ _ @ _ _ / # # G # #"},
        {"R # / R # / r # / G R", {0, 1}, {0, 0}, "_ # / _ # / _ # / _ G"},
    };
    for (const auto& [before, picked, target, after] : cases) {
        start(before, {{kRed, 50}});
        ASSERT_TRUE(playCycle(picked, target)) << before;
        EXPECT_EQ(picture(), tidyPicture(after)) << before;
    }
}

TEST_F(RemovalCycle, MakesNoBoosterOnceSuperTimeHasBegun) {
    start("R R R R");
    state().superTime.setIsEnterSuperTimePhase(true);
    ASSERT_TRUE(finishCycle());
    EXPECT_EQ(picture(), "_ _ _ _\n");
}

TEST_F(RemovalCycle, OpensAFlowerOnceForEachCycleAndCollectsItInBloom) {
    // Lines on both sides touch the flower, but it opens by one step. In the second level, state 1
    // is the last before it is collected.
    start("G G G F R R R", {{GoalKind::kFlower, 1}});
    ASSERT_TRUE(finishCycle());
    EXPECT_EQ(stateOf({0, 3}), 2);

    start("R R R F", {{GoalKind::kFlower, 1}});
    static_cast<MultiStateUnitSprite&>(*unit({0, 3})).setUnitState(1);
    ASSERT_TRUE(finishCycle());
    EXPECT_EQ(picture(), "_ _ _ _\n");
    EXPECT_EQ(collected(GoalKind::kFlower), 1);
    EXPECT_TRUE(settle());
}

TEST_F(RemovalCycle, EmptiesAFullBucketOverAsManyPiecesAsThereAre) {
    // At state 1 the next hit fills the bucket. It turns up to four bare plain pieces into C: four
    // in the first level, one in the second and none in the third, where ice covers the G.
    const std::pair<const char*, const char*> cases[] = {
        {"R R R K # # # # / G B # Y P # Gi C", "_ _ _ K # # # # / C C # C C # Gi C"},
        {"R R R K G C", "_ _ _ K C C"},
        {"R R R K Gi", "_ _ _ K Gi"},
    };
    for (const auto& [before, after] : cases) {
        start(before);
        const Cell bucket{unit({1, 3}) ? 1 : 0, 3};
        static_cast<BucketUnitSprite&>(*unit(bucket)).setBucketUnitState(1);
        ASSERT_TRUE(finishCycle()) << before;
        EXPECT_EQ(picture(), tidyPicture(after));
        EXPECT_EQ(stateOf(bucket), 3);
        EXPECT_TRUE(settle()) << before;
    }
}

TEST_F(RemovalCycle, EmptiesTwoFullBucketsOneAfterTheOther) {
    start("G B Y P # G B Y / K R R R K # # P");
    for (const int col : {0, 4})
        static_cast<BucketUnitSprite&>(*unit({0, col})).setBucketUnitState(1);
    ASSERT_TRUE(reaches([&] { return stateOf({0, 0}) == 3; }));
    EXPECT_EQ(std::ranges::count(picture(), 'C'), 4);
    // The second bucket is hit as well but waits at 0 for its turn. Eight pieces are then four for
    // each.
    EXPECT_EQ(stateOf({0, 4}), 0);
    ASSERT_TRUE(finishCycle());
    EXPECT_EQ(std::ranges::count(picture(), 'C'), 8);
    EXPECT_EQ(stateOf({0, 4}), 3);
}

TEST_F(RemovalCycle, EndsWhenIceOverABoosterTakesTheHit) {
    start("*i R R G R");
    unit({0, 0})->setIsStable(false);
    hit({0, 0});
    ASSERT_TRUE(settle());
    EXPECT_EQ(picture(), "* R R G R\n");
}

TEST_F(RemovalCycle, IsNotHandedOffAgainByIceThatOutlastsIt) {
    start("Ri R G R # B * #");
    ASSERT_TRUE(playCycle({0, 2}, {0, 3}));
    // The break outlasts the cycle. By the time it ends super time is on, and it must not start a
    // turn as if a cycle had just finished.
    ASSERT_TRUE(board().rooms().cells.isCovered({0, 0})) << "the break should still be playing";
    board().updateStateForSuperTime(true);
    robot().step(2);
    EXPECT_FALSE(board().rooms().cells.isCovered({0, 0}));
    EXPECT_EQ(stand().superTimeTurns, 0);
}

TEST_F(RemovalCycle, CannotPolluteAPieceThatIsNoColour) {
    // Puts a kind that is no colour onto the polluted cell, before start reads the map.
    prepare("Re R G R").spritesMap[0][0] = GoalKind::kButter;
    start();
    EXPECT_TRUE(settle());
    board().rooms().cells.forEachUnit([](UnitSprite& piece) {
        EXPECT_FALSE(piece.getUnitIndex() == GoalKind::kButter && piece.getIsEarthPolluted());
    });
}

TEST_F(RemovalCycle, RaisesGoalPiecesBesideAThreeOnceAndLowersThemWithTheNextMove) {
    // The blue lies between two threes, yet goes from 1 to 2 and not to 3. Row 1 keeps the later
    // line of Y away from it, so the drop back to 1 comes from the move itself.
    start("G G G B R R R # / # # # # # # # # / Y Y P Y # # # #", {{kBlue, 50}});
    const UnitRef blue = unit({2, 3});
    ASSERT_TRUE(settle());
    EXPECT_EQ(blue->getUnitNum(), 2);
    ASSERT_TRUE(playCycle({0, 2}, {0, 3}));
    EXPECT_EQ(blue->getUnitNum(), 1);

    start("G G G G B", {{kBlue, 50}});
    ASSERT_TRUE(finishCycle());
    EXPECT_EQ(unit({0, 4})->getUnitNum(), 1);
}

TEST_F(RemovalCycle, CountsWhatGrassLendsOnlyForThePiecesItCollects) {
    start("Rg R G R # Rg", {{kRed, 50}});
    ASSERT_TRUE(settle());
    // Grass adds 2 while the board rests. In the cycle it counts for the piece taken, 3 + 1 + 1 =
    // 5, and the red left in column 5 goes back to 1 until the cycle is over.
    EXPECT_EQ(unit({0, 5})->getUnitNum(), 3);
    swap({0, 2}, {0, 3});
    robot().step(0.4f);
    EXPECT_EQ(collected(kRed), 5);
    EXPECT_EQ(unit({0, 5})->getUnitNum(), 1);
    ASSERT_TRUE(finishCycle());
    robot().stepFrame();
    EXPECT_EQ(unit({0, 5})->getUnitNum(), 3);
}

TEST_F(RemovalCycle, GivesTheBossBonusOncePerCycleAndShowsItInTheTotal) {
    Mission& level = prepare("R R R R # # # # / B B B # # # # #", {{kRed, 50}, {kBlue, 50}});
    level.missionMode = MissionMode::KillBoss;
    level.gameModeConfig["hard"] = 10;
    level.setKillBossSelectedConfig("hard");
    start();
    robot().step(0.2f);
    const auto totals = robot().findAll<Label>();
    // Four reds plus the bonus of 10. Exactly one label shows it, so the bonus is not given to
    // both chains.
    EXPECT_EQ(std::ranges::count(totals, "14", &Label::getText), 1);
    ASSERT_TRUE(finishCycle());
    robot().step(1.2f);
    // 7 pieces plus 10 once is 17. The goals add up to 50 + 50, hence also 17 percent.
    EXPECT_EQ(collected(kRed) + collected(kBlue), 17);
    EXPECT_EQ(stand().bossPercent, 17);
    EXPECT_EQ(stand().bossHits, 7);
}

TEST_F(RemovalCycle, LetsIceAndButterWoundTheBoss) {
    prepare("Gi Gb G", {{GoalKind::kIce, 2}, {GoalKind::kButter, 2}}).missionMode = MissionMode::KillBoss;
    start();
    ASSERT_TRUE(finishCycle());
    EXPECT_EQ(stand().bossPercent, 50);
}

TEST_F(RemovalCycle, IsPraisedForItsSizeOrItsWorth) {
    const std::string two = "R R R G G G / ";
    const std::string other = "B B B Y Y Y / ";
    const std::pair<std::string, std::string> cases[] = {{two + "B B B", ""},
                                                         {two + other, "Great"},
                                                         {two + other + "R R R", "Awesome"},
                                                         {two + other + two, "Perfect"}};
    // The four levels remove 9, 12, 15 and 18 pieces.
    for (const auto& [level, praise] : cases) {
        sounds().forgetPlayed();
        start(level);
        ASSERT_TRUE(finishCycle());
        robot().stepFrame();
        // The comparison gives 1 or 0, so the expected praise must sound once and the others not
        // at all.
        for (const char* sound : {"Great", "Awesome", "Perfect"})
            EXPECT_EQ(played(sound), sound == praise) << level;
    }
}

} // namespace
