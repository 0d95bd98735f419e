/*
 * Shows a booster's button with either its count or a plus sign. initBoosterCount is where both
 * are refreshed; the methods that change the count tell Context first and then go through it. The
 * lock overrides the count and hides both.
 */
#include "Classes/Widgets/IAPBooster.h"

#include "Classes/Player/Context.h"
#include "Classes/Widgets/LayoutNode.h"
#include "Classes/Widgets/Tap.h"
#include "engine/core/KeyValueStore.h"
#include "engine/scene/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

constexpr float kButtonScale = 0.9f;
constexpr float kGlowScale = 0.5f;
constexpr float kGlowSparksPerSecond = 40;

// Selecting any other kind is recorded but changes nothing on the screen.
bool glowsWhenSelected(BuyItemType type) {
    return type == BuyItemType::ExtraMoves || type == BuyItemType::HandHammer || type == BuyItemType::BonusRewarder;
}

bool isSpareSlot(BuyItemType type) {
    return g_buyItemIconArray[type].empty();
}

} // namespace

bool IAPBooster::init(BuyItemType type) {
    m_type = type;
    wrapLayout(*this, "BoosterNode.ExportJson");
    m_itemButton = get<Button>("item");
    m_itemButton->setPicture(isSpareSlot(type) ? kLockedItemIcon : g_buyItemIconArray[type]);
    m_plusButton = get<Button>("plus_button");
    m_countPanel = get("itemnum_Panel");
    m_countLabel = m_countPanel->get<Label>("font_itemnum");
    m_countBack = m_countPanel->get<Button>("itemnum_back");
    m_lockSign = get("lock");
    // Needs the label, panel and plus button found above. Until the owner sets a count, the plus
    // sign shows.
    initBoosterCount(0);

    const auto glow = Particles::create("boosterselect1.plist");
    glow->setEmissionRate(kGlowSparksPerSecond);
    glow->setScale(kGlowScale);
    glow->setPosition(getContentSize().center());
    glow->setVisible(false);
    m_selectEffect = addChild(glow);
    setScale(kButtonScale);
    return true;
}

void IAPBooster::initBoosterCount(int count) {
    m_boosterCount = count;
    m_countLabel->setText(std::to_string(count));
    // The badge and the plus sign exclude each other: a count of 3 shows the badge, 0 the plus
    // sign, and a locked booster neither.
    m_countPanel->setVisible(!m_isLock && count > 0);
    m_plusButton->setVisible(!m_isLock && count <= 0);
}

void IAPBooster::addBoosterCount(int count) {
    Context::getInstance().addPropsPurchased(m_type, count);
    initBoosterCount(m_boosterCount + count);
}

void IAPBooster::giveUnlockGift(int count, int mark) {
    const KeyValueStore::Transaction transaction(store());
    addBoosterCount(count);
    Context::getInstance().updatePropGived(m_type, mark);
}

void IAPBooster::useBoosterCount() {
    Context::getInstance().usePropsPurchased(m_type, 1);
    initBoosterCount(m_boosterCount - 1);
}

void IAPBooster::setLockState(bool isLocked) {
    // Set before initBoosterCount below, which reads it to hide the badge and the plus sign.
    // Unlocking does not bring them back by itself; the next initBoosterCount does.
    m_isLock = isLocked;
    m_itemButton->setBright(!isLocked);
    m_lockSign->setVisible(isLocked && !isSpareSlot(m_type));
    if (isLocked)
        initBoosterCount(m_boosterCount);
}

void IAPBooster::setIsSelected(bool isSelected) {
    m_isSelected = isSelected;
    if (!glowsWhenSelected(m_type))
        return;
    m_selectEffect->setVisible(isSelected);
    // Stops every action that runs on the button itself, whoever started it.
    if (!isSelected)
        stopAllActions();
}

void IAPBooster::bindTaps(const std::function<void()>& action, const std::function<bool()>& isAllowed) {
    // bindTap takes its functions by value, so each of the three buttons holds copies of its own.
    for (const auto& button : {m_itemButton, m_plusButton, m_countBack})
        bindTap(*button, action, isAllowed);
}
