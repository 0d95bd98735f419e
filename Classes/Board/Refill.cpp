/*
 * Refills the board by first settling the grid and then playing the falls. settle applies the
 * planned steps and gives the pieces their moves, adjustBeforeDrops lets a subclass step in, and
 * startDrops sets the moves going. Landing pieces count down fill.pendingDrops, and the end of the
 * fill switches the filling flags off.
 */
#include "Classes/Board/Refill.h"

#include "Classes/Board/Hints.h"
#include "Classes/Board/Pieces.h"
#include "Classes/Board/rules/Gravity.h"
#include "Classes/Services/CurrentTime.h"
#include "Classes/Sound/SoundHelper.h"
#include "Classes/Units/PlayTimeHelper.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr float kStepTime = 0.08f;
constexpr float kSuperTimeStepTime = 0.06f;

} // namespace

void Refill::fillMatrix() {
    const int startTime = getCurrentTime();
    state().fill.clearData();
    state().fill.setIsFillingMatrix(true);
    rooms().hints->restartHintTimer();
    settle();
    adjustBeforeDrops(startTime);
    startDrops();
    // Nothing falls when there was nothing to fill.
    if (state().fill.isFillEnd())
        updateStateAfterFillMatrixEnd();
    log::info("end fill {},inteval {}", getCurrentTime(), millisecondsSince(startTime));
}

void Refill::settle() {
    const float stepTime = chooseStepTime();
    const rules::FallPlan plan = rules::planFalls(cells().getGrid(), tuning().slidesMakeRoom);
    for (int pass = 0; pass < plan.passes; ++pass)
        log::info("fill time counter {}", pass);

    // Counts the pieces that have come in at each entry cell: the first is created with 0 queued
    // before it, the next with 1.
    rules::PerCell<int> entered;
    for (const auto& [from, to] : plan.steps) {
        if (!from) {
            rooms().pieces->createAndDropUnit(to, entered[to]++);
            continue;
        }
        // Steps must be applied in the plan's order, since a later one takes the piece from where
        // an earlier one put it. A piece that falls three cells passes here three times and
        // gathers three moves of 0.08 s, 0.24 s in all.
        UnitRef unit = cells().take(*from);
        unit->setIsNeedDropAction(true);
        unit->addDropAction(moveTo(stepTime, positionOfItem(to)));
        cells().put(to, std::move(unit));
    }
}

// Besides choosing the time, this may set the drop base time in PlayTimeHelper during super time.
float Refill::chooseStepTime() const {
    if (!state().superTime.getIsEnterSuperTimePhase())
        return kStepTime;
    if (tuning().superTimeSetsDropBaseTime)
        PlayTimeHelper::getInstance().setFillDropBaseTime(kSuperTimeStepTime);
    return kSuperTimeStepTime;
}

void Refill::startDrops() {
    const FallCallbacks callbacks{[this] { fillMatrixPlaySoundCallBack(); }, [this] { fillMatrixCallBack(); }};
    for (int row = 0; row < cells().getRows(); ++row) {
        // Counts just the falling pieces of the row. If those in columns 0, 3 and 5 fall, they get
        // 1, 2 and 3.
        int placeInRow = 0;
        for (int col = 0; col < cells().getCols(); ++col) {
            const UnitRef& unit = cells().getUnit({row, col});
            if (!unit || !unit->getIsNeedDropAction())
                continue;
            ++state().fill.pendingDrops;
            unit->setIsStable(false);
            unit->runDropActionList(++placeInRow, callbacks);
        }
    }
    log::info("fillMatrix fillUnitNum {}", state().fill.pendingDrops);
}

void Refill::fillMatrixPlaySoundCallBack() {
    // Many pieces may report here, but the first one sounds for the whole refill.
    if (state().fill.getIsFillDropSoundPlayed())
        return;
    state().fill.setIsFillDropSoundPlayed(true);
    SoundHelper::getInstance().playSoundEffect(SoundName::kSpriteDrop);
}

void Refill::fillMatrixCallBack() {
    --state().fill.pendingDrops;
    if (state().fill.isFillEnd())
        updateStateAfterFillMatrixEnd();
}

// Reached from the last landing, or straight from fillMatrix when nothing fell. The hint timer
// starts anew, so that the time spent falling does not count.
void Refill::updateStateAfterFillMatrixEnd() {
    state().fill.setIsFillingMatrix(false);
    cycle().setIsFillEnabled(false);
    cycle().setIsNeedFillVacanies(false);
    rooms().hints->restartHintTimer();
}
