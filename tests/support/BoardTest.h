// The fixture for boards: one is made from a text picture (see playtest/board/BoardPicture.h) and run as a screen
// would run it.
#pragma once

#include "Classes/Board/BoardHost.h"
#include "Classes/Board/ChainCheck.h"
#include "Classes/Board/MatrixBoard.h"
#include "Classes/Board/Room.h"
#include "Classes/Board/rules/Moves.h"
#include "Classes/Mission/Mission.h"
#include "Classes/Player/Context.h"
#include "Classes/Widgets/IAPBooster.h"
#include "Classes/Widgets/MissionRequirePlayLayerNode.h"
#include "engine/core/Random.h"
#include "playtest/board/BoardInvariants.h"
#include "playtest/board/BoardPicture.h"
#include "tests/support/EngineTest.h"

/// Stands in for the play screen: it steps its board and notes what it is told.
class BoardStand : public engine::Node, public BoardHost {
public:
    bool init(Mission& mission, const BoardFactory& makeBoard) {
        const engine::Size window = engine::windowSize();
        for (const int kind : mission.getGoalKinds()) {
            goals.push_back(addChild(MissionRequirePlayLayerNode::create(kind, mission.requiredUnitNums.at(kind))));
            goals.back()->setPosition({100.f * static_cast<float>(goals.size()), window.height - 80});
        }
        board = addChild(makeBoard(mission, *this));
        board->setPosition(window.center());
        startFrameStep();
        return true;
    }
    void update(float seconds) override {
        if (board->isMatrixBoardStable())
            board->update(seconds);
    }

    const std::vector<engine::Ref<MissionRequirePlayLayerNode>>& getRequireNodeUIVec() const override { return goals; }
    void checkFinishState() override {}
    engine::Vec2 getBossWorldPosition() const override { return engine::windowSize().extent(); }
    void updateKillBossState(int percent) override { bossPercent = percent; }
    void playBossHitAnimation() override { ++bossHits; }
    engine::Vec2 getMoveNumLabelWorldPosition() const override { return {0, engine::windowSize().height}; }
    void reduceMoveStepInSuperTime(int moves) override { superTimeMoves += moves; }
    void onSuperTimeTurnEnded() override { ++superTimeTurns; }
    void showIAPBoosterUsePanel(IAPBooster&, bool isShown) override {
        if (!isShown)
            board->updateUsingIAPBoosterStateEnd();
    }

    engine::Ref<Board> board;
    std::vector<engine::Ref<MissionRequirePlayLayerNode>> goals;
    int bossPercent = 0;
    int bossHits = 0;
    int superTimeMoves = 0;
    int superTimeTurns = 0;
};

class BoardTest : public EngineTest {
protected:
    using Cell = rules::Cell;
    using Goals = std::vector<std::pair<int, int>>;

    explicit BoardTest(bool rendersPixels = false) : EngineTest(rendersPixels) { loadSheets(); }

    /// A new current level, to be adjusted before `start`. Only cells marked 'v' are refilled, with six colours.
    Mission& prepare(std::string_view picture, const Goals& goals = {}) {
        if (m_stand)
            std::exchange(m_stand, nullptr)->removeFromParent();
        auto level = std::make_unique<Mission>();
        drawLevel(*level, picture);
        level->dropKinds = {1, 2, 3, 4, 5, 6};
        for (const auto& [kind, count] : goals)
            level->addGoal(kind, count);
        Context::getInstance().setCurrentMission(std::move(level));
        return mission();
    }
    /// Builds the board; no frame has run yet.
    void start() {
        mission().clearPlayData();
        m_stand = stage(engine::make<BoardStand>(mission(), m_makeBoard));
    }
    void start(std::string_view picture, const Goals& goals = {}) {
        prepare(picture, goals);
        start();
    }

    static Mission& mission() { return *Context::getInstance().getCurrentMission(); }
    BoardStand& stand() { return *m_stand; }
    Board& board() { return *m_stand->board; }
    BoardState& state() { return board().rooms().state; }
    UnitRef unit(Cell cell) { return board().getUnit(cell.row, cell.col); }
    std::string picture() { return describeBoard(board()); }
    static int collected(int kind) { return mission().finishUnitNums.at(kind); }
    static int played(std::string_view sound) { return sounds().countPlayed(std::string(sound) + ".mp3"); }

    /// A turn of super time may fire one leftover booster after another without rest, and cascade up to the bound of a
    /// whole turn; on the wildest random boards that has taken up to 3.5 s a cascade.
    static constexpr float kTurnSeconds = 5.f * ChainCheck::kMostMoveCascades;

    int swap(Cell picked, Cell target) { return board().swapUnits(unit(picked), unit(target)); }
    /// Steps until the condition holds, and says what the board is waiting for if it never does.
    testing::AssertionResult reaches(const std::function<bool()>& condition, float seconds = 120) {
        if (robot().stepUntil(condition, seconds))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "stuck: " << describePending(board()) << '\n' << picture();
    }
    /// Steps to the end of the next removal cycle. The refill may have begun, so gaps may have closed in the grid.
    testing::AssertionResult finishCycle() {
        const auto isRemoving = [this] { return state().cycle.getIsInRemovePhase(); };
        const auto begun = reaches(isRemoving);
        return begun ? reaches(std::not_fn(isRemoving)) : begun;
    }
    testing::AssertionResult playCycle(Cell picked, Cell target) {
        return swap(picked, target) == 1 ? finishCycle() : testing::AssertionFailure() << "the swap did not stand";
    }
    /// Steps until the board rests, and checks its invariants.
    testing::AssertionResult settle() {
        robot().stepFrame();
        if (auto rests = reaches([this] { return isResting(board()); }); !rests)
            return rests;
        const auto faults = findBrokenInvariants(board());
        if (faults.empty())
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << testing::PrintToString(faults) << '\n' << picture();
    }
    /// Makes one of the swaps that stand; false when there is none.
    bool swapAtRandom() {
        const rules::Grid grid = board().rooms().cells.getGrid();
        std::vector<std::pair<Cell, Cell>> moves;
        for (const Cell cell : grid)
            for (const Cell side : rules::kSides)
                if (rules::judgeSwap(grid, cell, cell + side) >= rules::SwapOutcome::MakesLine)
                    moves.emplace_back(cell, cell + side);
        if (moves.empty())
            return false;
        const auto [picked, target] = moves[engine::randomSource().next() % moves.size()];
        return swap(picked, target) == 1;
    }
    /// Chooses a booster of the footer and applies it.
    void useFooterBooster(BuyItemType type, const UnitRef& tapped) {
        const auto booster = IAPBooster::create(type);
        booster->initBoosterCount(Context::getInstance().getPropCount(type));
        board().updateUsingIAPBoosterStateBegin(booster);
        board().useSelectedIAPBooster(tapped);
    }
    /// One turn, and all that follows from it.
    testing::AssertionResult playSuperTimeTurn(int movesLeft) {
        const int turns = stand().superTimeTurns;
        board().updateStateForSuperTime(true);
        board().beginProcessSuperTime(movesLeft);
        const auto ended = reaches([&] { return stand().superTimeTurns > turns; }, kTurnSeconds);
        return ended ? settle() : ended;
    }

    BoardFactory m_makeBoard = MatrixBoard::create;

private:
    engine::Ref<BoardStand> m_stand;
};
