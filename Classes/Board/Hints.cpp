/*
 * Measures how long the player has been idle and spends that time on a move hint or small
 * animations. Time is added in one call and acted on in another, so it also grows while nothing
 * may be shown, unless a restart sets it back. The list of hinted pieces doubles as the sign that
 * a hint is showing.
 */
#include "Classes/Board/Hints.h"

#include "Classes/Board/rules/Moves.h"

namespace {

constexpr float kHintDelay = 6;
constexpr float kIdlePeriod = 2;
constexpr int kIdleAnimations = 5;
constexpr int kMostIdleDraws = 64;

} // namespace

void Hints::advanceTimers(float seconds) {
    m_hintTime += seconds;
    m_idleTime += seconds;
}

void Hints::entertain() {
    // The timer is not set back here: showHint leaves a showing hint alone, and clearHint restarts
    // the count.
    if (m_hintTime >= kHintDelay)
        showHint();
    if (m_idleTime >= kIdlePeriod) {
        playRandomUnitAnimation();
        m_idleTime = 0;
    }
}

bool Hints::checkPossibleMoveState() const {
    return !rules::checkPossibleMove(cells().getGrid()).empty();
}

bool Hints::showHint() {
    if (!m_isEnabled) {
        clearHint();
    } else if (!getIsHintShowing()) {
        for (const Cell cell : rules::checkPossibleMove(cells().getGrid()))
            m_hintedUnits.emplace_back(cells().getUnit(cell))->showHint(true);
    }
    return getIsHintShowing();
}

void Hints::clearHint() {
    restartHintTimer();
    for (const UnitRef& unit : m_hintedUnits)
        unit->showHint(false);
    m_hintedUnits.clear();
}

void Hints::setIsHintEnabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    clearHint();
}

void Hints::forget(const UnitSprite& unit) {
    if (isVectorContainUnit(m_hintedUnits, unit))
        clearHint();
}

void Hints::playRandomUnitAnimation() {
    // Empty cells, polluted pieces and pieces that play nothing cost a draw, so the cap of 64 ends
    // the loop on a board with few willing pieces.
    for (int draws = 0, played = 0; draws < kMostIdleDraws && played < kIdleAnimations; ++draws) {
        const UnitRef& unit = cells().getUnit(drawCell());
        if (!unit || unit->getIsEarthPolluted())
            continue;
        unit->resetArmatureCallBack();
        if (unit->playNormalAnimation())
            ++played;
    }
}
