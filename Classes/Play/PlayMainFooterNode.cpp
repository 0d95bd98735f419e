/*
 * Lays out the boosters and the pause button, and lets the player have one booster in use at a
 * time. A tap has to pass acceptsTap before boosterBtnClicked either asks for a purchase or
 * switches the selection and reports it through the handlers. Choosing a booster puts the mask
 * over the others and turns the pause button off until the booster is released.
 */
#include "Classes/Play/PlayMainFooterNode.h"

#include "Classes/Player/Context.h"
#include "Classes/Widgets/IAPBooster.h"
#include "Classes/Widgets/LayoutNode.h"
#include "Classes/Widgets/Tap.h"
#include "engine/ui/Button.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kUnlockGift = 2;
constexpr int kBoosterZOrder = 1;
constexpr int kMaskZOrder = 3;
constexpr int kChosenZOrder = 4;

} // namespace

bool PlayMainFooterNode::init(int missionId, Handlers handlers) {
    m_handlers = std::move(handlers);
    wrapLayout(*this, "Footer.ExportJson");
    m_itemPanel = get("item_Panel");
    m_mask = m_itemPanel->get("zhezhao");
    m_mask->setZOrder(kMaskZOrder);
    m_settingButton = get<Widget>("button_setting");
    bindTap(*m_settingButton, m_handlers.pause, [this] { return !m_isBoosterInUse; });
    for (const BuyItemType type : kInLevelBoosters)
        addBooster(type, missionId);
    enableAllBooster();
    return true;
}

void PlayMainFooterNode::addBooster(BuyItemType type, int missionId) {
    // The name is formed before the new booster is stored, so the first takes item1 and the second
    // item2, in the order of kInLevelBoosters.
    const auto placeholder = m_itemPanel->get(fmt::format("item{}", m_boosters.size() + 1));
    placeholder->setVisible(false);

    Context& player = Context::getInstance();
    // This refers to the node, not to the vector's slot, so the taps bound below stay valid when
    // the vector grows.
    IAPBooster& booster = *m_boosters.emplace_back(m_itemPanel->addChild(IAPBooster::create(type)));
    booster.setPosition(placeholder->getPosition());
    booster.initBoosterCount(player.getPropCount(type));
    booster.setLockState(!player.isMissionBoosterUnLock(type, missionId));
    if (player.isMissionBoosterFirstUnLock(type, missionId))
        booster.giveUnlockGift(type == BuyItemType::ExtraMoves ? 0 : kUnlockGift, kUnlockGift);
    booster.bindTaps([this, &booster] { boosterBtnClicked(booster); },
                     [this, &booster] { return acceptsTap(booster); });
}

// While a booster is in use only that one answers, and tapping it again cancels the choice.
bool PlayMainFooterNode::acceptsTap(const IAPBooster& booster) const {
    return m_handlers.isReady() && !booster.getIsLock() && (!m_isBoosterInUse || booster.getIsSelected());
}

void PlayMainFooterNode::boosterBtnClicked(IAPBooster& booster) {
    // Returns before anything is selected, so asking for a purchase leaves the bar as it was.
    if (booster.getBoosterCount() <= 0) {
        m_handlers.buy(booster.getBoosterType());
        return;
    }
    const bool isChosen = !booster.getIsSelected();
    booster.setIsSelected(isChosen);
    updateIAPBoosterUsingState(isChosen);
    if (isChosen)
        disableOtherBooster(booster);
    m_handlers.choose(booster, isChosen);
}

void PlayMainFooterNode::updateIAPBoosterUsingState(bool isInUse) {
    m_isBoosterInUse = isInUse;
    if (!isInUse)
        enableAllBooster();
}

void PlayMainFooterNode::disableOtherBooster(IAPBooster& chosen) {
    for (const auto& booster : m_boosters)
        booster->getItemButton().setTouchEnabled(booster.get() == &chosen);
    // Order 4 lifts it above the mask at 3, while the others stay under the mask at 1.
    chosen.setZOrder(kChosenZOrder);
    m_settingButton->setTouchEnabled(false);
    m_mask->setVisible(true);
}

// Locked boosters are enabled too, but acceptsTap still turns them away.
void PlayMainFooterNode::enableAllBooster() {
    for (const auto& booster : m_boosters) {
        booster->getItemButton().setTouchEnabled(true);
        booster->setZOrder(kBoosterZOrder);
    }
    m_settingButton->setTouchEnabled(true);
    m_mask->setVisible(false);
}

void PlayMainFooterNode::buyBoosterSuccess(BuyItemType type) {
    // One purchase adds the number of pieces listed for its type, which need not be one.
    for (const auto& booster : m_boosters)
        if (booster->getBoosterType() == type)
            booster->addBoosterCount(g_buyItemUnitArray[type]);
}
