/*
 * Taps boosters on the play screen and checks what they do to the board, the move counter and the
 * player's stock. Tests set the stock before the level starts, tap boosters or pieces, let the
 * turn finish and compare counts. The open description panel is the sign that a booster is chosen.
 */
#include "Classes/Dialogs/SmallDialogs.h"
#include "Classes/Widgets/IAPBooster.h"
#include "Classes/Widgets/IAPBoosterPanel.h"
#include "tests/Play/PlayTest.h"

using namespace engine;

namespace {

class BoosterBarTest : public PlayTest {
protected:
    // The goal of 500 reds keeps a win from cutting the test short.
    void startWith(BuyItemType type, int count) {
        makeLevel(10, kOutOfReach);
        player().updatePropsPurchased(type, count);
        startLevel();
    }
    void tapBooster(BuyItemType type) {
        for (const auto& booster : robot().findAll<IAPBooster>())
            if (booster->getBoosterType() == type)
                robot().tap(*booster);
    }
    bool isDescribing() { return robot().find<IAPBoosterPanel>() != nullptr; }
};

TEST_F(BoosterBarTest, ExtraMovesFlyToTheCounterWhileTheBoardWaits) {
    startWith(BuyItemType::ExtraMoves, 2);
    tapBooster(BuyItemType::ExtraMoves);
    tapBooster(BuyItemType::ExtraMoves);
    matchReds();
    // The board refuses the drag while the moves are in flight, so the total becomes 10 + 5 = 15
    // and not 14. The second tap leaves one of the two boosters unspent.
    EXPECT_EQ(movesLeft(), 10);
    waitForTurn();
    EXPECT_EQ(movesLeft(), 15);
    EXPECT_EQ(player().getPropCount(BuyItemType::ExtraMoves), 1);
    EXPECT_EQ(m_host->eventsNamed("BoosterUseInfo").at(0).at("boosterName"), "Extra Moves Gift");
}

TEST_F(BoosterBarTest, AChosenHammerBlocksAllElseUntilItIsPutBack) {
    player().updatePropsPurchased(BuyItemType::ExtraMoves, 1);
    startWith(BuyItemType::HandHammer, 1);
    tapBooster(BuyItemType::HandHammer);
    tapBooster(BuyItemType::ExtraMoves);
    tap("button_setting");
    robot().press(Key::Back);
    robot().step(1);
    EXPECT_TRUE(isDescribing());
    EXPECT_FALSE(isShown("whole"));
    EXPECT_EQ(movesLeft(), 10);

    // A second tap on the chosen hammer puts it back unspent, and the board must then take swaps
    // again.
    tapBooster(BuyItemType::HandHammer);
    EXPECT_FALSE(isDescribing());
    EXPECT_EQ(player().getPropCount(BuyItemType::HandHammer), 1);
    waitForTurn();
}

TEST_F(BoosterBarTest, TheHammerTakesOnePieceAndNoMove) {
    startWith(BuyItemType::HandHammer, 2);
    // Fetched before the blow, so the later checks ask about these two pieces and not about
    // whatever then lies in their cells.
    const auto target = m_play->getBoard().getUnit(7, 2);
    const auto other = m_play->getBoard().getUnit(0, 0);
    tapBooster(BuyItemType::HandHammer);
    robot().tap(*target);
    robot().tap(*other);
    waitForTurn();
    EXPECT_FALSE(m_play->getBoard().holdsUnit(*target));
    EXPECT_TRUE(m_play->getBoard().holdsUnit(*other));
    EXPECT_FALSE(isDescribing());
    EXPECT_EQ(movesLeft(), 10);
    EXPECT_EQ(player().getPropCount(BuyItemType::HandHammer), 1);
}

TEST_F(BoosterBarTest, TheBonusRewarderActsOnceWhateverIsTappedMeanwhile) {
    startWith(BuyItemType::BonusRewarder, 3);
    tapBooster(BuyItemType::BonusRewarder);
    robot().tap(pointOf(kRedFrom));
    // Once a piece is picked, another tap on the booster neither cancels it nor spends a second
    // one: 3 - 1 = 2.
    tapBooster(BuyItemType::BonusRewarder);
    EXPECT_TRUE(isDescribing());
    waitForTurn();
    EXPECT_FALSE(isDescribing());
    EXPECT_EQ(m_play->getBoard().getUnit(kRedFrom.row, kRedFrom.col)->getUnitNum(), 2);
    EXPECT_EQ(player().getPropCount(BuyItemType::BonusRewarder), 2);
}

TEST_F(BoosterBarTest, ALockedBoosterOrABusyBoardIgnoresTaps) {
    startWith(BuyItemType::HandHammer, 1);
    tapBooster(BuyItemType::Spare9);
    matchReds();
    // No wait after the drag, so the hammer is tapped while the match is still running.
    tapBooster(BuyItemType::HandHammer);
    EXPECT_EQ(sounds().countPlayed("Button_Clicked.mp3"), 0);
    EXPECT_FALSE(isDescribing());
}

TEST_F(BoosterBarTest, ABoosterThatIsNotOwnedIsBoughtForCoins) {
    setCoins(10);
    startWith(BuyItemType::HandHammer, 0);
    tapBooster(BuyItemType::HandHammer);
    settle();
    tap("buynow");
    settle();
    EXPECT_EQ(player().getPropCount(BuyItemType::HandHammer), 3);
    EXPECT_EQ(player().getGoldCoin(), 1);
}

TEST_F(BoosterBarTest, TheLevelThatUnlocksABoosterGivesTwoAndSaysSoOnce) {
    for (const bool isFirstPlay : {true, false}) {
        // makeLevel resets the passed level in both rounds, so the second stays silent because of
        // something else the player's data keeps. The stock stays at 2 instead of growing to 4.
        makeLevel(10, kOutOfReach, g_buyItemUnlockLevelArray[BuyItemType::HandHammer]);
        startLevel();
        EXPECT_EQ(robot().find<BoosterUnLockDialog>() != nullptr, isFirstPlay);
        EXPECT_EQ(player().getPropCount(BuyItemType::HandHammer), 2);
    }
}

} // namespace
