/*
 * Takes a cycle from its recorded chains and hits to the point where the refill may start.
 * beginCycle totals the chains, then the stages follow: pollution, reactions of special pieces,
 * full buckets, and at last eggs, boosters and ordinary chains. Counters in cycle().pending hold a
 * stage open while its animations run, and m_stepsToCome counts the steps still to be carried out
 * here. When both are finished, checkEliminatingState closes the cycle and enables the fill. The
 * processEliminateInfoAfterPollute that takes a reason joins the same path after pollution.
 */
#include "Classes/Board/Removal.h"

#include "Classes/Board/Buckets.h"
#include "Classes/Board/ChainCheck.h"
#include "Classes/Board/Collection.h"
#include "Classes/Board/Effects.h"
#include "Classes/Board/Eggs.h"
#include "Classes/Board/Ground.h"
#include "Classes/Board/IceAndButter.h"
#include "Classes/Board/PlayerBoosters.h"
#include "Classes/Board/Reactions.h"
#include "Classes/Board/SuperTime.h"
#include "Classes/Board/rules/Lines.h"
#include "Classes/Board/rules/Predicates.h"
#include "Classes/Mission/Mission.h"
#include "Classes/Sound/SoundHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr int kManyUnits = 25;
constexpr float kHatchTime = 0.94f;
constexpr float kNoHatchTime = 0.04f;
constexpr float kLongChainGap = 0.1f;
constexpr float kShortChainDelay = 0.02f;

/// The chains that make a booster go one after another, in this order; the rest go together after them.
enum class Turn { Five, TAndL, Four, Rest };

Turn turnOf(EliminateChainInfoType type) {
    switch (type) {
    case EliminateChainInfoType::Five:
        return Turn::Five;
    case EliminateChainInfoType::TAndL:
        return Turn::TAndL;
    case EliminateChainInfoType::VerticalFour:
    case EliminateChainInfoType::HorizontalFour:
        return Turn::Four;
    default:
        return Turn::Rest;
    }
}

void playChainSound() {
    SoundHelper::getInstance().playSoundEffect(
        kMatchChainSoundNames[randomSource().next() % kMatchChainSoundNames.size()]);
}

void playEraseSound(int color) {
    // The colour serves as an index into the sound names, so a value that is no colour must be
    // turned away first.
    if (isColor(color))
        SoundHelper::getInstance().playSoundEffect(kSpiritEraseSoundNames[static_cast<std::size_t>(color)]);
}

} // namespace

void Removal::removeUnits() {
    beginCycle();
    log::info("removeUnits: {} units worth {}", cycle().unitTotal, cycle().collectTotal);
    processPollutedEliminateUnits();
}

void Removal::processEliminateInfoAfterPollute(std::string_view reason) {
    beginCycle();
    log::info("processEliminateInfoAfterPollute {}", reason);
    processEliminateInfoAfterPollute();
}

void Removal::beginCycle() {
    updateStateForRemoveUnits(true);
    auto& pending = cycle().pending;
    // An egg chain of 3 and an ordinary chain of 4 give a unitTotal of 7, with 3 in eggUnits and 4
    // in ordinaryUnits.
    for (const auto& chain : cycle().chains) {
        cycle().unitTotal += chain.getUnitCount();
        cycle().collectTotal += chain.collectNum;
        (chain.isEggChain() ? pending.eggUnits : pending.ordinaryUnits) += chain.getUnitCount();
    }
    pending.m_willImpactFlowerNum = static_cast<int>(cycle().impactedFlowers.size());
    pending.m_willImpactBucketNum = static_cast<int>(cycle().impactedBuckets.size());
    pending.m_willImpactStoneNum = static_cast<int>(cycle().impactedStones.size());
    pending.m_willImpactDonutNum = static_cast<int>(cycle().impactedDonuts.size());
    cycle().setIsCollectedUnitOverLimit(pending.ordinaryUnits > kManyUnits);
    // This one step is processOtherUnitsAfterBucket, which takes it off at its end. Until then the
    // count cannot reach zero, however early an end test comes.
    m_stepsToCome = 1;
    // Without chains there may be no collected piece to ask for the end test, so it is marked as
    // due from the start and finishStep makes it.
    m_isEndTestDue = cycle().chains.empty();
}

void Removal::checkEliminatingState() {
    // A break of ice can outlast the cycle that caused it.
    if (!cycle().getIsInRemovePhase())
        return;
    // A test that comes while steps remain is remembered instead of made, and finishStep repeats
    // it after the last one.
    m_isEndTestDue = m_stepsToCome > 0;
    if (m_isEndTestDue || !cycle().isRemovingUnitsEnd())
        return;
    // The cycle is closed before the booster is told, so its end callback finds the remove phase
    // over.
    updateFillEnableState();
    if (state().boosterUse.isWaitingOrUsingIAPBooster())
        rooms().playerBoosters->useSelectedIAPBoosterEndCallBack();
}

void Removal::updateStateForRemoveUnits(bool isOn) {
    cycle().setIsInRemovePhase(isOn);
    cycle().setIsFillEnabled(!isOn);
    if (isOn)
        cycle().setIsKillBossConfigNumAdded(false);
}

// A polluted chain is worth nothing, and its pieces lose their numbers. Pieces that are already
// polluted, or cannot be, need no animation and are not counted.
void Removal::processPollutedEliminateUnits() {
    int& pending = cycle().pending.pollutions;
    for (auto& chain : cycle().chains) {
        if (!chain.isPolluted)
            continue;
        chain.collectNum = 0;
        for (const UnitRef& unit : chain.units) {
            unit->clearUnitNum();
            if (unit->getIsEarthPolluted() || !rules::isPolutableUnit(spotOf(*unit)))
                continue;
            ++pending;
            unit->setPolluteState(true);
            Ground::changePollution(*unit, true, [this] { polluteUnitsBeforeEliminate(); });
        }
    }
    // With no animation started, no callback would carry the cycle on, so it goes on here.
    if (pending <= 0)
        processEliminateInfoAfterPollute();
}

void Removal::polluteUnitsBeforeEliminate() {
    if (--cycle().pending.pollutions <= 0)
        processEliminateInfoAfterPollute();
}

// Full buckets wait for the reactions to end, because a hit in this very cycle may be what fills a
// bucket.
void Removal::processEliminateInfoAfterPollute() {
    rooms().reactions->processImpactMultiStateUnits(
        [this] { rooms().buckets->emptyFullBuckets([this] { processOtherUnitsAfterBucket(); }); });
}

void Removal::processOtherUnitsAfterBucket() {
    rooms().reactions->collectFlowerUnits();
    const bool hasEggs = rooms().eggs->processEliminateEggUnits();
    // Boosters wait 0.94 s when eggs are being processed, and 0.04 s otherwise.
    rooms().iceAndButter->processBoosterUnits(hasEggs ? kHatchTime : kNoHatchTime);
    processEliminateNormalUnits();
    // This must come last. The long chains have added their own steps by now, so the count reaches
    // zero here only if there are none.
    finishStep();
}

// Gives each chain its start time. Two fives, a four and a three without a delay of its own start
// at 0, 0.1, 0.2 and 0.3 + 0.02 = 0.32 s.
void Removal::processEliminateNormalUnits() {
    float start = 0;
    for (const Turn turn : {Turn::Five, Turn::TAndL, Turn::Four, Turn::Rest}) {
        for (int i = 0; i < std::ssize(cycle().chains); ++i) {
            const auto& chain = cycle().getChain(i);
            if (chain.isEggChain() || turnOf(chain.type) != turn)
                continue;
            if (turn == Turn::Rest) {
                processEliminateShortChain(i, start + (chain.delay > 0 ? chain.delay : kShortChainDelay));
            } else {
                scheduleLongChain(i, start);
                start += kLongChainGap;
            }
        }
    }
}

void Removal::scheduleLongChain(int chainIndex, float start) {
    const bool soundsNow =
        tuning().fivesSoundEarly && cycle().getChain(chainIndex).type == EliminateChainInfoType::Five;
    if (soundsNow)
        playChainSound();
    // Counted before it is scheduled and taken off in the callback, so the cycle cannot end in
    // between. The callback finds its chain by index, so the chains must keep their places until
    // then.
    ++m_stepsToCome;
    stage().after(start, [this, chainIndex, soundsNow] {
        if (!soundsNow)
            playChainSound();
        processEliminateLongChain(chainIndex);
        finishStep();
    });
}

void Removal::processEliminateLongChain(int chainIndex) {
    const auto& chain = cycle().getChain(chainIndex);
    // The pieces of a five leave together; those of the other long chains are staggered by their
    // place in the chain.
    collectChain(chainIndex, 0, chain.type != EliminateChainInfoType::Five);
    showTotal(chain, mission().isKillBoss() ? mission().getKillBossSelectedConfigNum() : 0, 0);
}

void Removal::processEliminateShortChain(int chainIndex, float start) {
    const auto& chain = cycle().getChain(chainIndex);
    // Records too short to be a real chain make no erase sound.
    if (chain.getUnitCount() >= rules::kShortestChain)
        playEraseSound(chain.color);
    // The start time is handed on to the collection instead of being scheduled here, so a short
    // chain adds no step.
    const int leaving = collectChain(chainIndex, start, false);
    // The comparison relies on the order of the enum: types after HorizontalThree show no total.
    if (tuning().threesShowTotal && leaving > 0 && chain.type <= EliminateChainInfoType::HorizontalThree)
        showTotal(chain, 0, start);
}

// Returns how many pieces leave, and takes the worth of those that stay off collectNum, so the
// total must be shown after this. With pieces worth 1, 2 and 1 whose middle one stays, collectNum
// goes from 4 to 2 and the result is 2. The last piece still has place 2, as a spared piece keeps
// its turn.
int Removal::collectChain(int chainIndex, float start, bool isStaggered) {
    auto& chain = cycle().getChain(chainIndex);
    int leaving = 0;
    int place = 0;
    for (const UnitRef& unit : chain.units) {
        if (unit->getIsNeedRemove()) {
            ++leaving;
            rooms().collection->collectUnitAndCreateBoosterWithUCBooster(
                *unit, {unit == chain.keyUnit, start, isStaggered ? place : 0, chainIndex});
        } else {
            // Its ice took the hit.
            chain.collectNum -= unit->getUnitNum();
        }
        ++place;
    }
    return leaving;
}

void Removal::showTotal(const EliminateChainObj& chain, int bonus, float start) {
    if (chain.isKeyUnitRequired && !chain.isPolluted)
        rooms().effects->showEliminateTotalNum(chain.showPosition, chain.collectNum + bonus, start);
}

void Removal::finishStep() {
    if (--m_stepsToCome == 0 && m_isEndTestDue)
        checkEliminatingState();
}

// Super time hears of the end last, when the phase flags are down and the fill is enabled.
void Removal::updateFillEnableState() {
    updateStateForRemoveUnits(false);
    cycle().setIsInAutoEliminatePhase(false);
    cycle().setIsInManualEliminatePhase(false);
    rooms().chainCheck->updateStateForUseSwapBooster(false);
    rooms().superTime->onCycleEnded();
}
