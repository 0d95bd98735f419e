/*
 * Sets up a Board with its own tuning and rooms, and answers whether the board is ready for a
 * swap, a fill, a selection or a check. The answers are worked out afresh on each call from the
 * shared board state, the marks in m_marks and the actions running on the pieces. They build on
 * one another: isBetweenMoves narrows isMatrixReadyForAuthCheck, and the tests for selecting and
 * for the mission state narrow isBetweenMoves in turn. Four of the rooms are given the marks as
 * well as the rooms.
 */
#include "Classes/Matrix/Matrix.h"

#include "Classes/Board/Hints.h"
#include "Classes/Matrix/MatrixCombinations.h"
#include "Classes/Matrix/MatrixRefill.h"
#include "Classes/Matrix/MatrixRooms.h"
#include "Classes/Mission/Mission.h"

using namespace engine;

namespace {

/// A change of a piece's mood, and the count of those that the ground waits for.
struct MoodChange {
    // Name of the animation movement whose completion ends this change.
    std::string_view movement;
    bool isPolluted;
    // Points to the counter inside the ground's state, so that one handler serves both kinds of
    // change.
    int BoosterImpactStateObj::*pending;
};

constexpr MoodChange kMoodChanges[] = {
    {"pollute", true, &BoosterImpactStateObj::pollutions},
    {"unpollute", false, &BoosterImpactStateObj::unpollutions},
};

// Fields not named here keep the defaults of BoardTuning.
BoardTuning makeTuning() {
    BoardTuning tuning;
    tuning.hasDonuts = false;
    tuning.drawsCellsFromFullGrid = true;

    tuning.lineSwapSquash = {0.06f, 0.1f, 0.11f};
    tuning.showsSwapRing = false;

    tuning.pollutedChainsTouchNeighbours = true;
    tuning.iceShieldsSpecialUnits = false;

    tuning.eggsCollectButter = true;
    tuning.iceShieldsButter = false;
    tuning.threesShowTotal = true;
    tuning.fivesSoundEarly = true;
    tuning.praisesInSuperTime = false;

    tuning.columnBeamAnimation = "line";
    tuning.collectAllMakesOneChain = false;
    tuning.newBombsDelay = 0;
    tuning.superTimeStarGap = 0.4f;
    tuning.superTimeStarFlight = 0.24f;

    tuning.slidesMakeRoom = false;
    tuning.superTimeSetsDropBaseTime = false;
    return tuning;
}

} // namespace

Ref<Board> Matrix::createForLevel(Mission& mission, BoardHost& host) {
    return create(mission.getRows(), mission.getCols(), mission, host);
}

bool Matrix::init(int rows, int cols, Mission& mission, BoardHost& host) {
    // A board of 0 by 8 fails on its smaller side and one of 5 by 9 on its larger. The test comes
    // before setUp, so nothing is built for a refused size.
    if (std::min(rows, cols) < 1 || std::max(rows, cols) > rules::kMaxSide)
        return false;
    setUp(rows, cols, mission, host, makeTuning());
    // A single cell with an overlay under or over it is enough to make the grass check due. The
    // cells can be read only after setUp.
    for (const rules::Cell cell : rooms().cells) {
        const auto& overlays = rooms().cells.getOverlays(cell);
        m_marks.isGrassCheckDue |= overlays.under || overlays.cover;
    }
    return true;
}

// The rooms own these objects. Assigning to a slot destroys whatever it held before.
void Matrix::furnish(BoardRooms& rooms) {
    rooms.chainCheck = std::make_unique<MatrixChainCheck>(rooms, m_marks);
    rooms.reshuffle = std::make_unique<MatrixReshuffle>(rooms, m_marks);
    rooms.playerBoosters = std::make_unique<MatrixPlayerBoosters>(rooms, m_marks);
    rooms.superTime = std::make_unique<MatrixSuperTime>(rooms, m_marks);
    rooms.combinations = std::make_unique<MatrixCombinations>(rooms);
    rooms.buckets = std::make_unique<MatrixBuckets>(rooms);
    rooms.effects = std::make_unique<MatrixEffects>(rooms);
    rooms.refill = std::make_unique<MatrixRefill>(rooms);
}

// A swap asked for at the wrong moment returns 0 and never reaches the Board.
int Matrix::swapUnits(const UnitRef& picked, const UnitRef& target) {
    return isMatrixReadyForSwap() ? Board::swapUnits(picked, target) : 0;
}

void Matrix::lendGrassNumbers() {
    Board::lendGrassNumbers();
    // Clearing the mark makes isMatrixReadyForBoosterCheck false until something sets it again, so
    // the numbers are not lent on each frame.
    m_marks.isGrassCheckDue = false;
}

bool Matrix::getHintEnabled() const {
    return rooms().hints->getIsHintEnabled();
}

void Matrix::setHintEnabled(bool isEnabled) {
    rooms().hints->setHintEnabled(isEnabled);
}

void Matrix::boosterUnitAfterSwapEvent(Armature& animation, MovementEvent event, const std::string& movement,
                                       UnitSprite& unit) {
    const auto* change =
        std::ranges::find_if(kMoodChanges, [&](const MoodChange& known) { return known.movement == movement; });
    // Only completion counts, so the start of a movement does not lower the counter, and movements
    // missing from the table are ignored. Each completed change takes one off, so it must have
    // been counted when it began.
    if (event != MovementEvent::Complete || change == std::end(kMoodChanges))
        return;
    animation.setVisible(false);
    unit.setPolluteState(change->isPolluted);
    --(rooms().state.ground.*change->pending);
}

// One busy piece is enough. The piece's own running flag is consulted only when it has an image.
bool Matrix::isAnimationing() const {
    return rooms().cells.hasUnit(
        [](const UnitSprite& unit) { return unit.hasActions() || (unit.getUnitImage() && unit.getIsRunningAction()); });
}

// The scan over all pieces stands last, so it is reached only when the cheaper flags allow a swap.
bool Matrix::isMatrixReadyForSwap() const {
    const BoardState& state = rooms().state;
    return !m_marks.isMoveUnderWay && !state.isBusyWithPhase() &&
           !state.boosterUse.getIsWaitingUnitSelectForIAPBoosterUse() && !isMatrixIsEliminating() && !isAnimationing();
}

// Clearing also counts as unfinished while the ground still waits for booster impacts, even after
// the remove phase has ended.
bool Matrix::isMatrixIsEliminating() const {
    return rooms().state.cycle.getIsInRemovePhase() || !rooms().state.ground.isBoosterImpactEnd();
}

// Requires vacancies to be waiting, while isMatrixReadyForAuthCheck requires that there are none,
// so the two are never true together. Running actions on the pieces do not hold it back.
bool Matrix::isMatrixReadyForFill() const {
    const BoardState& state = rooms().state;
    return state.cycle.getIsFillEnabled() && state.cycle.getIsNeedFillVacanies() && !state.fill.getIsFillingMatrix() &&
           !state.boosterUse.hasPendingFlights() && !state.superTime.getIsEliminatingBooster() &&
           !state.cycle.getIsInManualEliminatePhase() && !state.cycle.getIsInAutoEliminatePhase();
}

// Selecting is closed from the moment super time is entered, whereas the mission check below is
// closed only during super time's eliminate phase.
bool Matrix::isMatrixReadyForSelect() const {
    return isBetweenMoves() && !rooms().state.superTime.getIsEnterSuperTimePhase();
}

bool Matrix::isMatrixReadyForAuthCheck() const {
    const BoardState& state = rooms().state;
    return !state.isBusyWithPhase() && !state.cycle.getIsNeedFillVacanies() && !state.boosterUse.hasPendingFlights() &&
           !isMatrixIsEliminating() && !isSwapping();
}

bool Matrix::isMatrixReadyForBoosterCheck() const {
    return m_marks.isGrassCheckDue && !m_marks.isMoveUnderWay && !isSwapping() && !isMatrixIsEliminating() &&
           !isAnimationing();
}

bool Matrix::isMatrixReadyForCheckMissionState() const {
    return isBetweenMoves() && !rooms().state.superTime.getIsInSuperTimeEliminatePhase();
}

bool Matrix::isSwapping() const {
    return rooms().state.swap.pendingMoves > 0;
}

// Adds to the auth check that no move is under way and no player's booster is in use.
bool Matrix::isBetweenMoves() const {
    return !m_marks.isMoveUnderWay && !rooms().state.boosterUse.getIsUsingIAPBoosterInMission() &&
           isMatrixReadyForAuthCheck();
}
