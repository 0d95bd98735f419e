// The fixture for the play screen: a level made by hand, and a player's ways of working it.
#pragma once

#include "Classes/Play/PlayLayer.h"
#include "Classes/Play/PlayMainHeaderNode.h"
#include "Classes/Player/Context.h"
#include "Classes/Units/UnitSprite.h"
#include "tests/support/ScreenTest.h"

class PlayTest : public ScreenTest {
protected:
    struct Cell {
        int row;
        int col;
    };

    static constexpr int kRed = toCode(UnitColor::Red);
    static constexpr int kOutOfReach = 500;
    /// By now every booster of the footer is unlocked.
    static constexpr int kLevel = 20;
    /// Colours, the top row first.
    /// Swapping kRedFrom with kRedTo makes three reds in the top row, and then kBlueFrom with kBlueTo three blues.
    static constexpr std::string_view kPieces[]{"22141535", "33411434", "41533211", "44232144",
                                                "11513153", "11534422", "35135542", "22154544"};
    static constexpr Cell kRedFrom{6, 3};
    static constexpr Cell kRedTo{7, 3};
    static constexpr Cell kBlueFrom{4, 3};
    static constexpr Cell kBlueTo{4, 4};

    static Context& player() { return Context::getInstance(); }
    static Mission& mission() { return *player().getCurrentMission(); }

    /// Makes it the current level, and the next one for the player to pass.
    static Mission& makeLevel(int moves, int reds, int id = kLevel) {
        constexpr TileCode kCell = 0x3;
        constexpr TileCode kEntryCell = 0x7;
        auto level = std::make_unique<Mission>();
        level->missionId = id;
        level->moveLimit = moves;
        level->scoreTargets = {100, 150, 200};
        level->dropKinds = {1, 2, 3, 4, 5};
        level->weights = {1, 1, 1, 1, 1};
        level->dropKindCount = 5;
        level->addGoal(kRed, reds);
        for (int row = 0; row < Mission::kBoardSize; ++row) {
            for (int col = 0; col < Mission::kBoardSize; ++col) {
                level->tileMap[row][col] = row == Mission::kBoardSize - 1 ? kEntryCell : kCell;
                level->spritesMap[row][col] = kPieces[Mission::kBoardSize - 1 - row][col] - '0';
            }
        }
        level->clearPlayData();
        player().setCurrentMission(std::move(level));
        player().setPassedMaxMission(id - 1);
        player().setWillPlayedMission(id);
        return mission();
    }

    void enterLevel() {
        const auto screen = PlayLayer::create();
        m_play = screen.get();
        engine::director().replaceScene(engine::Scene::create(screen));
        robot().stepFrame();
    }
    void startLevel() {
        enterLevel();
        waitForTurn();
    }
    void waitForTurn() {
        robot().stepFrame();
        ASSERT_TRUE(robot().stepUntil(
            [&] { return m_play->isTakingSwaps() && m_play->getBoard().isMatrixReadyForCheckMissionState(); }));
    }
    /// Until the widget is on screen and its popup has come to rest.
    void waitFor(std::string_view name) {
        ASSERT_TRUE(robot().stepUntil([&] { return isShown(name); }, 120)) << name;
        settle();
    }

    engine::Vec2 pointOf(Cell cell) const {
        return m_play->getBoard().toWorld(m_play->getBoard().positionOfItem(cell.row, cell.col));
    }
    void swap(Cell from, Cell to) { robot().drag(pointOf(from), pointOf(to)); }
    void matchReds() { swap(kRedFrom, kRedTo); }
    int movesLeft() const { return m_play->getHeader().getLeftMove(); }
    static void setCoins(int coins) { player().addGoldCoin(coins - player().getGoldCoin()); }

    PlayLayer* m_play = nullptr;
};
