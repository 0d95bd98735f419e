/*
 * Opens the shop panels over a screen and acts as the buy panel's callback. A paid item is
 * credited and confirmed, while a failed payment leads to the coin shop. Weak references to the
 * panels let it tell what is up without keeping them alive.
 */
#include "Classes/Shop/Storefront.h"

#include "Classes/Services/PurchaseHelper.h"
#include "Classes/Shop/BuyGoldCoinPanel.h"
#include "Classes/Shop/BuyItemPanels.h"

using namespace engine;

namespace {

constexpr int kShopZ = 500;
constexpr int kItemBoughtZ = 502;

bool isUp(const Weak<BaseDialog>& dialog) {
    // A panel already destroyed locks to null and counts as down, as does one alive but hidden.
    const auto held = dialog.lock();
    return held && held->isVisible();
}

} // namespace

Storefront::Storefront(Node& screen, Credit credit, DuringPurchase duringPurchase)
    : m_screen(screen), m_credit(std::move(credit)), m_duringPurchase(duringPurchase) {}

void Storefront::showBuyItemPanel(BuyItemType type) {
    // The panel is tested first, so a repeated request while it is up brings no message about full
    // lives.
    if (isUp(m_buyPanel) || refuseNeedlessRefill(type))
        return;
    const auto panel = BuyItemDialogPanel::create(type, PurchaseHelper::getInstance().getCostCoinOfItemByType(type));
    panel->setCallBack(this);
    m_buyPanel = openDialog(m_screen, panel, kShopZ);
}

void Storefront::showBuyGoldCoinPanel() {
    if (isUp(m_coinShop))
        return;
    // With Open the helper is not asked at all, so its refusal cannot occur.
    if (m_duringPurchase == DuringPurchase::Open || !PurchaseHelper::getInstance().refuseWhileBuying())
        m_coinShop = openDialog(m_screen, BuyGoldCoinPanel::create(), kShopZ);
}

bool Storefront::isOpen() const {
    return isUp(m_buyPanel) || isUp(m_boughtPanel) || isUp(m_coinShop);
}

void Storefront::buyItemSuccess(BuyItemType type) {
    m_credit(type);
    m_boughtPanel = openDialog(m_screen, BuyItemSuccessPanel::create(type), kItemBoughtZ);
}

void Storefront::buyItemFailed(BuyItemType /*type*/) {
    showBuyGoldCoinPanel();
}
