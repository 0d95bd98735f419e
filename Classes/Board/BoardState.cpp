/*
 * Answers the board's questions about what is still under way and resets its counters between
 * cycles. Other code moves the counters as animations start and end; the tests here tell whether a
 * removal cycle has run out, whether its special pieces are done, or whether some phase holds the
 * board. Starting either kind of check also opens the wider phase that spans the move.
 */
#include "Classes/Board/BoardState.h"

#include "Classes/Units/UnitSprite.h"
#include "Classes/Widgets/IAPBooster.h"
#include "engine/core/Log.h"

using namespace engine;

bool EliminateChainObj::isEggChain() const {
    return keyUnit && isEgg(keyUnit->getUnitSpriteType());
}

void MatrixEliminateHanlder::setIsInAutoEliminatePhase(bool value) {
    m_flags.isInAutoEliminatePhase = value;
    // Or-ing means that false ends only this check: the wider phase stays open until
    // setIsInEliminatePhase(false).
    m_flags.isInEliminatePhase |= value;
}

void MatrixEliminateHanlder::setIsInManualEliminatePhase(bool value) {
    m_flags.isInManualEliminatePhase = value;
    m_flags.isInEliminatePhase |= value;
}

bool MatrixEliminateHanlder::isRemovingUnitsEnd() const {
    return !isHasUnitsRemoved() && pending.pollutions <= 0 && pending.m_willImpactFlowerNum <= 0 &&
           pending.m_willImpactBucketNum <= 0 && pending.m_willImpactStoneNum <= 0 && pending.m_willImpactDonutNum <= 0;
}

bool MatrixEliminateHanlder::isHasUnitsRemoved() const {
    return pending.flowerCollections > 0 || pending.eggUnits > 0 || pending.ordinaryUnits > 0;
}

bool MatrixEliminateHanlder::isImpactedSpecialUnitsProcessEnd() const {
    log::info("m_willImpactFlowerNum {}, m_willImpactStoneNum {}, m_willImpactBucketNum {}, m_willImpactDonutNum {}",
              pending.m_willImpactFlowerNum, pending.m_willImpactStoneNum, pending.m_willImpactBucketNum,
              pending.m_willImpactDonutNum);
    return pending.m_willImpactFlowerNum <= 0 && pending.m_willImpactStoneNum <= 0 &&
           pending.m_willImpactBucketNum <= 0;
}

void MatrixEliminateHanlder::clearData() {
    pending = {};
    unitTotal = 0;
    collectTotal = 0;
    m_eliminateScore = 0;
    chains.clear();
    markedUnits.clear();
    impactedFlowers.clear();
    impactedBuckets.clear();
    impactedStones.clear();
    impactedDonuts.clear();
}

void IAPBoosterUseHandler::clearData() {
    pendingBonusUnits = 0;
    pendingCollectAllFlights = 0;
    pendingBoosterRemovals = 0;
    impactedUnits.clear();
}

bool IAPBoosterUseHandler::isUsing(BuyItemType type) const {
    // The chosen booster outlives clearData, so the wait flag has to be tested with it; once the
    // wait is over, this is false whatever was chosen.
    return m_isWaitingUnitSelect && currentBooster && currentBooster->getBoosterType() == type;
}

bool BoardState::isBusyWithPhase() const {
    // Neither super time's turn flag nor the remove phase is asked here, so either of them alone
    // leaves this false.
    return isRebuilding || cycle.getIsInManualEliminatePhase() || cycle.getIsInAutoEliminatePhase() ||
           fill.getIsFillingMatrix() || boosterUse.getIsUsingIAPBoosterSwap() || superTime.getIsEliminateSuperUnits() ||
           superTime.getIsEliminatingBooster();
}
