/*
 * Sells lives or boosters for coins and then confirms the sale. The asking panel fills its layout
 * from the item type; a tap on the buy button closes it, charges the coins through the purchase
 * helper and reports the outcome to the callback. Crediting the item and opening the confirming
 * panel are the callback's work. The check for full lives is shared: the opener makes it before
 * creating the panel, and the panel repeats it before charging.
 */
#include "Classes/Shop/BuyItemPanels.h"

#include "Classes/Player/BuyItems.h"
#include "Classes/Player/Context.h"
#include "Classes/Services/PurchaseHelper.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/MessageBox.h"

using namespace engine;

bool refuseNeedlessRefill(BuyItemType type) {
    if (type != BuyItemType::Lives || !Context::getInstance().hasFullLives())
        return false;
    showMessageBox("Life is Full!", "Alert");
    return true;
}

bool BuyItemDialogPanel::init(BuyItemType type, int price) {
    m_type = type;
    initDialog("BuyLives.ExportJson");
    lightGlow();
    describeItem();
    // The price is only displayed. The charge in buy() is made from the item type alone, so a
    // different number here would not change what is paid.
    get<Label>("font_buynow")->setText(std::to_string(price));
    bindButton("buynow", [this] { buy(); });
    bindButton("facebook_connect", [] {});
    bindCloseButton("close");
    return true;
}

void BuyItemDialogPanel::describeItem() {
    // The layout describes the refill of lives, which brings however many are missing.
    const bool isBooster = m_type != BuyItemType::Lives;
    const auto units = get<Label>("font_units");
    units->setVisible(isBooster);
    // For lives the layout's own picture, title and text stay as loaded; the lines below replace
    // them for boosters.
    if (!isBooster)
        return;
    units->setText(fmt::format("x{}", g_buyItemUnitArray[m_type]));
    get<Image>("heart")->setPicture(g_buyItemIconArray[m_type]);
    get<Label>("title_txt")->setText("Buy Boosters");
    get<Label>("font_content")->setText(g_buyItemDescArray[m_type]);
}

void BuyItemDialogPanel::buy() {
    dismiss();
    // The last life may have come back while the panel was open.
    if (refuseNeedlessRefill(m_type))
        return;
    // It lives to the end of the function, so the callback's crediting runs inside it too.
    const KeyValueStore::Transaction transaction(store()); // the coins go only together with the item coming
    const bool isPaid = PurchaseHelper::getInstance().buyItemUseCoin(m_type);
    if (m_callback)
        isPaid ? m_callback->buyItemSuccess(m_type) : m_callback->buyItemFailed(m_type);
    log::info("购买生命成功!");
}

bool BuyItemSuccessPanel::init(BuyItemType type) {
    initDialog("BuyLivesSuccess.ExportJson");
    lightGlow();
    get<Image>("heart")->setPicture(g_buyItemIconArray[type]);
    for (const auto* name : {"close", "button_continue"})
        get<Widget>(name)->setTouchHandler([this](Widget&, TouchPhase phase) { continueClicked(phase); });
    return true;
}

// Unlike other buttons, these two make no click.
void BuyItemSuccessPanel::continueClicked(TouchPhase phase) {
    // The handler is called with the phase of the touch, and waiting for the end keeps a mere
    // press from closing the panel.
    if (phase == TouchPhase::Ended)
        closePanel();
}
