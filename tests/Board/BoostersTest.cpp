/*
 * Plays small boards written as text and checks what boosters do when swapped, bought before a
 * level, used from the footer or left over for super time. A test starts a level, sets a booster
 * off, waits with playCycle, reaches or settle, and compares the picture, goals, owned props or
 * sound counts. The last line of a level is row 0, so rows count upwards. Sound counts run on,
 * hence forgetPlayed before the action.
 */
#include "Classes/Sound/SoundNames.h"
#include "Classes/Units/SpecialUnits.h"
#include "engine/scene/Sprite.h"
#include "tests/support/BoardTest.h"

using namespace engine;

namespace {

constexpr int kRed = toCode(UnitColor::Red);
constexpr int kBlue = toCode(UnitColor::Blue);

class BoostersTest : public BoardTest {
protected:
    int count(char letter) { return static_cast<int>(std::ranges::count(picture(), letter)); }
    static int owned(BuyItemType type) { return Context::getInstance().getPropCount(type); }
    testing::AssertionResult reachesRemoval() {
        return reaches([this] { return state().cycle.getIsInRemovePhase(); });
    }
};

} // namespace

TEST_F(BoostersTest, SwapsRecordTheirChainsAndLeaveNothingBehind) {
    struct Case {
        /// The first is moved onto the second.
        const char* pair;
        int chains;
        int units;
        float firstDelay;
        int beams;
        int explosions;
    };
    // The board is five wide and four high, which gives the unit numbers. A `-` takes its row of
    // 5, a `|` its column of 4, and two crossing lines share a cell, so 5 + 4 - 1 = 8. `@ B` takes
    // the four B and itself: 5 units in one chain.
    const Case cases[] = {
        {"- B", 5, 5, 0, 1, 0},      {"B |", 4, 4, 0, 1, 0},     {"* B", 6, 6, 0, 0, 1},     {"= B", 10, 10, 0, 3, 0},
        {"@ B", 1, 5, 0, 0, 0},      {"A B", 1, 1, 0, 0, 0},     {"- -", 8, 8, 0, 2, 0},     {"| -", 8, 8, 0, 2, 0},
        {"- *", 10, 10, 0, 1, 0},    {"* -", 10, 10, 0, 1, 1},   {"| *", 1, 12, 0, 1, 0},    {"* *", 1, 12, 0, 0, 2},
        {"@ -", 2, 16, 0.15f, 0, 1}, {"| @", 2, 16, 0.2f, 0, 1}, {"@ @", 1, 20, 0.3f, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.pair);
        start(std::string("R Y P G N / P G B R Y / N B Y P G / ") + test.pair + " G N B");
        // Children other than the 20 pieces. At the end the board must hold this many plus the
        // pieces still standing, so an effect node left behind shows up.
        const std::size_t scenery = board().getChildren().size() - 20;
        sounds().forgetPlayed();
        ASSERT_EQ(swap({0, 0}, {0, 1}), 1);
        ASSERT_TRUE(reachesRemoval());
        EXPECT_EQ(std::ssize(state().cycle.chains), test.chains);
        EXPECT_EQ(state().cycle.unitTotal, test.units);
        EXPECT_EQ(state().cycle.chains.front().delay, test.firstDelay);
        ASSERT_TRUE(settle());
        EXPECT_EQ(played(SoundName::kBoosterLine), test.beams);
        EXPECT_EQ(played(SoundName::kBoosterBombExplode), test.explosions);
        robot().step(3);
        EXPECT_EQ(board().getChildren().size(), scenery + 20 - static_cast<std::size_t>(count('_')));
    }
}

TEST_F(BoostersTest, CollectAllBreaksIceAndStirsTheNeighboursOfWhatItTakes) {
    // The moved R and the one in row 1, column 3 are collected. The iced R loses its ice and
    // stays, and both S go as neighbours.
    start("S Ri B R S / R @ Y B Y", {{kRed, 9}});
    ASSERT_TRUE(playCycle({0, 1}, {0, 0}));
    EXPECT_EQ(collected(kRed), 2);
    EXPECT_EQ(count('S'), 0);
    EXPECT_EQ(count('R'), 1);
    EXPECT_EQ(count('i'), 0);
}

TEST_F(BoostersTest, AirDropBringsThePartnersKindToAsManyPiecesAsItMay) {
    // The count includes the partner: B, R and Y make 3, while the iced G keeps its kind. The
    // second level has eight pieces besides A, but the total stops at 7. The `#` cells keep the
    // new pieces from lining up.
    for (const auto& [level, letter, expected] : {std::tuple{"A B # R # Y # Gi / # # # # # # # #", 'B', 3},
                                                  {"A 2 # R # Y # G / R # Y # G # P #", '2', 7},
                                                  {"A 2 # Ri / # # # #", '2', 1}}) {
        start(level);
        ASSERT_TRUE(playCycle({1, 0}, {1, 1})) << level;
        EXPECT_EQ(count(letter), expected) << level;
        EXPECT_EQ(count('A'), 0);
        EXPECT_TRUE(settle());
    }
}

TEST_F(BoostersTest, BombAndCollectAllMakeUpToFiveBombs) {
    // The swapped bomb counts too, so five made bombs give 6 explosions. In the second level R, Y
    // and P are free, hence 3 + 1.
    for (const auto& [level, explosions] :
         {std::pair{"R Y B P G N / @ * R Y B P", 6}, {"@ * # R Y Bi P", 4}, {"* @ Ri", 1}}) {
        start(level);
        sounds().forgetPlayed();
        ASSERT_TRUE(playCycle({0, 0}, {0, 1})) << level;
        EXPECT_EQ(played(SoundName::kBoosterBombExplode), explosions) << level;
        EXPECT_EQ(count('*') + count('@'), 0);
        EXPECT_TRUE(settle());
    }
}

TEST_F(BoostersTest, TwoCollectAllsMoveEggsOnAndCollectAHatchedOne) {
    start("@ @ 0 1 3 * K R", {{GoalKind::kHatchedEgg, 9}});
    ASSERT_TRUE(playCycle({0, 0}, {0, 1}));
    EXPECT_EQ(picture(), tidyPicture("_ _ _ _ 2 _ K _"));
    EXPECT_EQ(collected(GoalKind::kHatchedEgg), 2);
    EXPECT_EQ(static_cast<BucketUnitSprite&>(*unit({0, 6})).getState(), 2);
}

TEST_F(BoostersTest, BoughtBoostersStandOnFreeCellsAndCostOneEach) {
    // Three of each are owned and one is chosen, so 2 left means spent and 3 means untouched. The
    // choice goes to the mission that prepare sets up, before start.
    const auto startWithAll = [this](std::string_view level) {
        prepare(level);
        for (const BuyItemType type : kPreLevelBoosters) {
            Context::getInstance().updatePropsPurchased(type, 3);
            mission().updateIAPBoosterBeforeMission(toIndex(type), 1);
        }
        start();
    };
    startWithAll("R Y # Bi S / P G N R Y / # _ B 3 D");
    EXPECT_EQ((std::array{count('-') + count('|'), count('*'), count('@'), count('A'), count('=')}),
              (std::array{1, 3, 1, 1, 1}));
    EXPECT_NE(picture().find("# Bi S"), std::string::npos);
    for (const BuyItemType type : kPreLevelBoosters)
        EXPECT_EQ(owned(type), 2);

    // Just R and Y are free, too few for all the boosters chosen, and one that finds no place is
    // not charged.
    startWithAll("R # Y Bi");
    EXPECT_EQ(count('*'), 1);
    EXPECT_EQ(owned(BuyItemType::Boom), 2);
    EXPECT_EQ(owned(BuyItemType::ColorCollector), 3) << "there was no room for it";
}

TEST_F(BoostersTest, FooterBoostersActAreSpentAndHandTheBoardBack) {
    struct Case {
        BuyItemType type;
        std::optional<Cell> tapped;
        const char* after;
        int left;
    };
    // Two are owned at the start. A hammer without a target stays unspent, while a collector
    // tapped on S is spent though it changes nothing. Tapped on R, it takes both bare R, the S
    // beside one of them and the ice of the third.
    const Case cases[] = {
        {BuyItemType::HandHammer, Cell{0, 0}, "_ S Ri 3 R Di *", 1},
        {BuyItemType::HandHammer, Cell{0, 1}, "R _ Ri 3 R Di *", 1},
        {BuyItemType::HandHammer, Cell{0, 2}, "R S R 3 R Di *", 1},
        {BuyItemType::HandHammer, Cell{0, 5}, "R S Ri 3 R D *", 1},
        {BuyItemType::HandHammer, Cell{0, 6}, "R S Ri 3 R Di _", 1},
        {BuyItemType::HandHammer, std::nullopt, "R S Ri 3 R Di *", 2},
        {BuyItemType::RowBooster, Cell{0, 0}, "_ _ R 2 R Di *", 1},
        {BuyItemType::ColorCollector, Cell{0, 4}, "_ _ R 3 _ Di *", 1},
        {BuyItemType::ColorCollector, Cell{0, 5}, "R S Ri 3 R D *", 1},
        {BuyItemType::ColorCollector, Cell{0, 1}, "R S Ri 3 R Di *", 1},
        {BuyItemType::BonusRewarder, std::nullopt, "R S Ri 3 R Di *", 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        start("R S Ri 3 R Di *");
        Context::getInstance().updatePropsPurchased(test.type, 2);
        useFooterBooster(test.type, test.tapped ? unit(*test.tapped) : nullptr);
        ASSERT_TRUE(reaches([this] { return !board().getCurrentUsedIAPBooster(); }));
        // Read before settle, since a board left without a move would reshuffle.
        EXPECT_EQ(picture(), tidyPicture(test.after));
        EXPECT_EQ(owned(test.type), test.left);
        EXPECT_TRUE(settle());
    }
}

TEST_F(BoostersTest, BonusRewarderRaisesEveryGoalPieceOnce) {
    start("R B R Y Ri R", {{kRed, 9}});
    useFooterBooster(BuyItemType::BonusRewarder, nullptr);
    // A second call while the first is in progress must not raise the reds again, from 2 to 3.
    board().useSelectedIAPBooster(nullptr);
    ASSERT_TRUE(reaches([this] { return !board().getCurrentUsedIAPBooster(); }));
    for (int col = 0; col < 6; ++col)
        EXPECT_EQ(unit({0, col})->getUnitNum(), unit({0, col})->getUnitIndex() == kRed ? 2 : 1) << col;
}

TEST_F(BoostersTest, SuperTimeFiresLeftoversFromTheBottomAndThenSpendsSixMovesATurn) {
    // The `@` in row 0 fires in the first turn and the `*` in row 3 in the second, and neither
    // costs a move. The `=` does not count as a leftover and still stands at the end.
    start(".v .v .v .v .v .v .v .v / . . . . . . . * / . . . . . . . . / . . . . . . . . / @ . . . . . . =");
    ASSERT_TRUE(playSuperTimeTurn(10));
    EXPECT_EQ(std::pair(count('@'), count('*')), std::pair(0, 1));
    ASSERT_TRUE(playSuperTimeTurn(10));
    EXPECT_FALSE(board().isHasUnUsedBooster());
    EXPECT_EQ(stand().superTimeMoves, 0);

    // Ten moves are on offer but one turn spends six. The next gets the remaining 4, which makes
    // 10 moves in four turns.
    sounds().forgetPlayed();
    ASSERT_TRUE(playSuperTimeTurn(10));
    EXPECT_EQ(stand().superTimeMoves, 6);
    EXPECT_EQ(played(SoundName::kBoosterLine), 6);
    ASSERT_TRUE(playSuperTimeTurn(4));
    EXPECT_EQ(stand().superTimeMoves, 10);
    EXPECT_EQ(stand().superTimeTurns, 4);
    EXPECT_EQ(count('='), 1);
}

TEST_F(BoostersTest, SuperTimeTakesNoDonutForAPartner) {
    start("B @ D # D B", {{kBlue, 9}, {GoalKind::kDonut, 9}});
    ASSERT_TRUE(playSuperTimeTurn(0));
    EXPECT_EQ(collected(kBlue), 2);
    EXPECT_EQ(collected(GoalKind::kDonut), 2) << "once each, as neighbours";
}

TEST_F(BoostersTest, SuperTimeGivesAPieceUnderIceItsPictureBack) {
    start("Rii");
    const std::string own = unit({0, 0})->getUnitImage()->getPictureName();
    board().updateStateForSuperTime(true);
    board().beginProcessSuperTime(1);
    ASSERT_TRUE(reaches([&] { return unit({0, 0})->getUnitImage()->getPictureName() != own; }));
    ASSERT_TRUE(finishCycle());
    EXPECT_EQ(picture(), "Ri\n");
    EXPECT_EQ(unit({0, 0})->getUnitImage()->getPictureName(), own);
}

TEST_F(BoostersTest, SuperTimeEndsOnABoardWithoutPlainPieces) {
    start("3 @ 2");
    ASSERT_TRUE(playSuperTimeTurn(9));
    EXPECT_EQ(count('@'), 0);
    // With no plain piece to work on, all nine moves go in one turn instead of six, so super time
    // can end.
    ASSERT_TRUE(playSuperTimeTurn(9));
    EXPECT_EQ(stand().superTimeMoves, 9);
    EXPECT_EQ(stand().superTimeTurns, 2);
}
