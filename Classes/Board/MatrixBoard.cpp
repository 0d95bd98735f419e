/*
 * Answers what the board may do next, such as fill, accept a selection or check the mission. Each
 * answer is worked out afresh from the phase flags in the board's state and a walk over the
 * pieces, and nothing is stored. The questions differ in the phases that they rule out, and some
 * build on others.
 */
#include "Classes/Board/MatrixBoard.h"

#include "Classes/Board/Room.h"
#include "Classes/Mission/Mission.h"

bool MatrixBoard::init(Mission& mission, BoardHost& host) {
    setUp(mission.getRows(), mission.getCols(), mission, host, BoardTuning{});
    return true;
}

// A board without pieces is stable, as none says otherwise.
bool MatrixBoard::isMatrixBoardStable() const {
    return !rooms().cells.hasUnit([](const UnitSprite& unit) { return !unit.getIsStable(); });
}

bool MatrixBoard::isMatrixIsEliminating() const {
    const BoardState& state = rooms().state;
    return state.cycle.getIsInRemovePhase() || !state.cycle.isRemovingUnitsEnd() ||
           !state.ground.isBoosterImpactEnd() || !isMatrixBoardStable();
}

// Filling needs the fill flag and selecting needs it clear, so the two are never allowed together.
bool MatrixBoard::isMatrixReadyForFill() const {
    const BoardState& state = rooms().state;
    return state.cycle.getIsFillEnabled() && !state.boosterUse.getIsUsingIAPBoosterSwap() && isMatrixBoardStable();
}

bool MatrixBoard::isMatrixReadyForSelect() const {
    const BoardState& state = rooms().state;
    return !state.isRebuilding && state.cycle.isEliminatePhaseEnd() && !state.fill.getIsFillingMatrix() &&
           !state.superTime.getIsInSuperTimeEliminatePhase() && !state.boosterUse.getIsUsingIAPBoosterInMission() &&
           !state.cycle.getIsFillEnabled() && isMatrixBoardStable();
}

bool MatrixBoard::isMatrixReadyForAuthCheck() const {
    const BoardState& state = rooms().state;
    return !state.isBusyWithPhase() && !state.boosterUse.getIsUsingIAPBoosterInMission() && !isMatrixIsEliminating();
}

bool MatrixBoard::isMatrixReadyForBoosterCheck() const {
    return rooms().state.cycle.isEliminatePhaseEnd() && isMatrixBoardStable();
}

// The stability walk comes in through isMatrixReadyForAuthCheck, which asks isMatrixIsEliminating.
bool MatrixBoard::isMatrixReadyForCheckMissionState() const {
    const BoardState& state = rooms().state;
    return state.cycle.isEliminatePhaseEnd() && !state.cycle.getIsFillEnabled() &&
           !state.boosterUse.isWaitingOrUsingIAPBooster() && isMatrixReadyForAuthCheck();
}
