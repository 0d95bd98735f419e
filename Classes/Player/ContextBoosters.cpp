// Which boosters the player has unlocked, owns and has used.
#include "Classes/Mission/Saturate.h"
#include "Classes/Player/Context.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"

using namespace engine;

// Booster slots and item types must match in number, so a change to one without the other stops
// the build.
static_assert(Mission::kBoosterSlots == kBuyItemTypeCount);

namespace {

constexpr int kGiftUses = 2;

// The item's index is part of the stored name: index 3 gives "Booster_3_UsedCounter". Renumbering
// the item types would hand existing counts to other boosters.
std::string useCounterKey(BuyItemType type) {
    return fmt::format("Booster_{}_UsedCounter", toIndex(type));
}

} // namespace

// Either the level at hand or the highest level passed may reach the unlock level. With an unlock
// level of 12, level 12 itself qualifies, and so does a replay of level 3 once 12 has been passed.
// The type check comes first because the type indexes the array.
bool Context::isMissionBoosterUnLock(BuyItemType type, int missionId) const {
    return isBuyItemType(type) && g_buyItemUnlockLevelArray[type] <= std::max(missionId, m_record.m_passedMaxMission);
}

// Holds only until the level is passed: with an unlock level of 12 it is true at level 12 while
// the highest passed is 11, and false on a later replay.
bool Context::isIntroducedBy(BuyItemType type, int missionId) const {
    return isBuyItemType(type) && g_buyItemUnlockLevelArray[type] == missionId &&
           m_record.m_passedMaxMission < missionId;
}

bool Context::isMissionBoosterFirstUnLock(BuyItemType type, int missionId) const {
    return isIntroducedBy(type, missionId) && !isPropGived(type);
}

bool Context::isMissionBoosterFirstUnLockNotShow(BuyItemType type, int missionId) const {
    // isIntroducedBy also rejects an invalid type, so it must stay ahead of the array access.
    return isIntroducedBy(type, missionId) && m_record.m_propsUnlockShowed[toIndex(type)] < 1;
}

bool Context::isPropGived(BuyItemType type) const {
    return isBuyItemType(type) && m_record.m_propGived[toIndex(type)] > 0;
}

void Context::updatePropGived(BuyItemType type, int value) {
    setItemFlag(m_record.m_propGived, type, value);
}

void Context::updatePropsUnlockShowed(BuyItemType type, int value) {
    setItemFlag(m_record.m_propsUnlockShowed, type, value);
}

void Context::setItemFlag(ContextSaveBlob::PerItem& flags, BuyItemType type, int value) {
    if (!isBuyItemType(type))
        return;
    flags[toIndex(type)] = value;
    Save();
}

int Context::getPropCount(BuyItemType type) const {
    // Looks the type up without creating an entry; a type that was never stored counts as 0.
    const auto found = m_record.m_propsPurchased.find(toIndex(type));
    return found == m_record.m_propsPurchased.end() ? 0 : found->second;
}

void Context::addPropsPurchased(BuyItemType type, int count) {
    if (m_record.m_propsPurchased.contains(toIndex(type)))
        log::info("addPropsPurchased, key={}, num={}", toIndex(type), getPropCount(type));
    else
        log::info("addPropsPurchased, not find add one");
    // The sum stops at the limits of int instead of wrapping. The type check and the save are left
    // to updatePropsPurchased, which replaces the count rather than adding to it.
    updatePropsPurchased(type, saturatedSum(getPropCount(type), count));
}

void Context::usePropsPurchased(BuyItemType type, int count) {
    if (const auto found = m_record.m_propsPurchased.find(toIndex(type)); found != m_record.m_propsPurchased.end()) {
        found->second = saturatedSum(found->second, -count);
        log::info("usePropsPurchased key={}, num={}", found->first, found->second);
    } else {
        // Without an entry nothing is deducted and none is created, though the record is still
        // saved below.
        log::info("usePropsPurchased, not find");
    }
    Save();
}

void Context::updatePropsPurchased(BuyItemType type, int count) {
    if (!isBuyItemType(type))
        return;
    m_record.m_propsPurchased[toIndex(type)] = count;
    Save();
}

int Context::getIAPBoosterUseCountNum(BuyItemType type) const {
    // Use counts live in the key-value store under keys of their own, not in the record. That is
    // why the update below flushes the store and does not call Save.
    return isBuyItemType(type) ? store().getInt(useCounterKey(type)) : 0;
}

void Context::updateIAPBoosterUseCountNum(BuyItemType type, int count) {
    if (!isBuyItemType(type))
        return;
    store().setInt(useCounterKey(type), count);
    store().flush();
}

void Context::addIAPBoosterUseCountNum(BuyItemType type, int count) {
    updateIAPBoosterUseCountNum(type, saturatedSum(getIAPBoosterUseCountNum(type), count));
}

bool Context::isUseIAPBoosterGift(BuyItemType type) const {
    return getIAPBoosterUseCountNum(type) <= kGiftUses;
}
