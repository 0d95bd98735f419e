#include "Classes/Board/SuperTime.h"

#include "Classes/Board/BoardHost.h"
#include "Classes/Board/Scenery.h"

void SuperTime::updateStateForSuperTime(bool isOn) {
    if (!isOn)
        return;
    state().superTime.setIsInSuperTimeEliminatePhase(true);
    state().superTime.setIsEnterSuperTimePhase(true);
}

void SuperTime::beginProcessSuperTime(int movesLeft) {
    rooms().scenery->setSupertimeBoxBoarder();
    host().reduceMoveStepInSuperTime(movesLeft);
    supertimeEliminationEnd();
}

void SuperTime::onCycleEnded() {
    if (state().superTime.getIsInSuperTimeEliminatePhase())
        supertimeEliminationEnd();
}

void SuperTime::supertimeEliminationEnd() {
    state().superTime.setIsInSuperTimeEliminatePhase(false);
    state().superTime.setIsEliminateSuperUnits(false);
    state().superTime.setIsEliminatingBooster(false);
    host().onSuperTimeTurnEnded();
}
