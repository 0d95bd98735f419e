/*
 * Keeps a resting board playable by exchanging loose pieces when no move is left.
 * ensurePossibleMove counts the tries, processNoPossibleMove stops the hints and announces the
 * reshuffle, and the announcement's callback runs rebuildMatrix. The shared flag isRebuilding is
 * up from the announcement until the last piece has slid home, and Swaps starts no check
 * meanwhile.
 */
#include "Classes/Board/Reshuffle.h"

#include "Classes/Board/ChainCheck.h"
#include "Classes/Board/Ground.h"
#include "Classes/Board/Hints.h"
#include "Classes/Board/Praise.h"
#include "Classes/Board/rules/Moves.h"
#include "Classes/Board/rules/Predicates.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr float kSlideTime = 0.4f;

} // namespace

void Reshuffle::ensurePossibleMove() {
    const bool hasMove = rooms().hints->checkPossibleMoveState();
    if (hasMove)
        m_attempts = 0;
    // Fifteen calls in a row without a move each start a reshuffle; the sixteenth finds m_attempts
    // at 15 and gives up. A move found in between resets the count.
    m_isDeadlocked = !hasMove && m_attempts >= kMostAttempts;
    if (!hasMove && !m_isDeadlocked) {
        ++m_attempts;
        processNoPossibleMove();
    }
}

void Reshuffle::processNoPossibleMove() {
    log::info("no possible move");
    state().isRebuilding = true;
    rooms().hints->restartTimers();
    rooms().chainCheck->clearEliminateInfoAndState();
    rooms().ground->removeGrassAddedNum();
    rooms().praise->announceNoPossibleMove([this] { rebuildMatrix(); });
}

void Reshuffle::rebuildMatrix() {
    log::info("=============ReBuild Matrix=============Begin");
    rooms().hints->restartTimers();
    rooms().hints->clearHint();

    // A piece is struck off the list when it has found a partner.
    UnitList loose = cells().findUnits([&](const UnitSprite& unit) {
        return rules::isSwapEnabled(spotOf(unit).tile) && !rules::isDonutSprite(spotOf(unit));
    });
    const std::size_t count = loose.size();
    log::info("rebuildMatrix swappable units num {}", count);
    std::size_t pairs = 0;
    // The bound on pairs keeps the inner loop finite: below count / 2, an unpaired piece is still
    // left behind loose[i]. Two loose pieces or fewer give no pair.
    for (std::size_t i = 0; i + 2 < count && pairs < count / 2; ++i) {
        if (!loose[i])
            continue;
        UnitRef partner;
        while (!partner)
            partner = std::move(loose[i + 1 + randomSource().next() % (count - i - 1)]);
        swapUnitsForRebuild(*loose[i], *partner);
        ++pairs;
    }
    // Without a pair no slide would lower the flag, so it falls here.
    state().isRebuilding = pairs > 0;
    log::info("swap count {}", pairs);
    log::info("=============ReBuild Matrix=============End");
}

void Reshuffle::swapUnitsForRebuild(UnitSprite& first, UnitSprite& second) {
    log::info("swapUnitsForRebuild");
    // A pair that would make a line stays where it is, yet both slides still run and are counted.
    if (!rules::wouldMakeLine(cells().getGrid(), cellOf(first), cellOf(second)))
        cells().exchange(cellOf(first), cellOf(second));
    slideHome(first);
    slideHome(second);
}

void Reshuffle::slideHome(UnitSprite& unit) {
    ++m_pendingMoves;
    unit.setIsStable(false);
    unit.run(sequence(moveTo(kSlideTime, positionOfItem(cellOf(unit))), call([this, &unit] {
                          unit.setIsStable(true);
                          rooms().hints->restartHintTimer();
                          state().isRebuilding = --m_pendingMoves > 0;
                      })));
}
