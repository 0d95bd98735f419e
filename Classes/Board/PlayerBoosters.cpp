#include "Classes/Board/PlayerBoosters.h"

#include "Classes/Board/BoardHost.h"
#include "Classes/Board/Hints.h"
#include "Classes/Board/rules/Predicates.h"

using namespace engine;

void PlayerBoosters::initIAPBoostersBeforeMission() {}

void PlayerBoosters::updateUsingIAPBoosterStateBegin(Ref<IAPBooster> booster) {
    state().boosterUse.currentBooster = std::move(booster);
    state().boosterUse.setIsWaitingUnitSelectForIAPBoosterUse(true);
    rooms().hints->setIsHintEnabled(false);
}

void PlayerBoosters::updateUsingIAPBoosterStateEnd() {
    state().boosterUse.currentBooster = nullptr;
    state().boosterUse.setIsWaitingUnitSelectForIAPBoosterUse(false);
    rooms().hints->setIsHintEnabled(true);
}

bool PlayerBoosters::isAllowShovelUnit(const UnitSprite& unit) const {
    return !rules::isOneOf(spotOf(unit), UnitSpriteType::Egg0, UnitSpriteType::Egg1) || cells().isCovered(cellOf(unit));
}

void PlayerBoosters::useSelectedIAPBooster(const UnitRef& /*tapped*/) {
    useSelectedIAPBoosterEndCallBack();
}

void PlayerBoosters::useSelectedIAPBoosterEndCallBack() {
    state().boosterUse.setIsUsingIAPBoosterInMission(false);
    if (const Ref<IAPBooster> booster = state().boosterUse.currentBooster)
        host().showIAPBoosterUsePanel(*booster, false);
}
