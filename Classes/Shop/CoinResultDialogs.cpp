/*
 * Fills and closes the dialogs that report how a coin purchase went. The failure dialog also
 * raises a flag in the purchase helper once shown, and lowers it on closing or destruction,
 * whichever comes first.
 */
#include "Classes/Shop/CoinResultDialogs.h"

#include "Classes/Services/PurchaseHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <utility>

using namespace engine;

void CoinResultDialog::updateContent(std::string_view picture, std::string_view text, int coins) {
    if (!picture.empty())
        get<Image>("gold")->setPicture(picture);
    if (!text.empty())
        get<Label>("font_content")->setText(text);
    // Unlike the picture and the text, the number is written on each call, even when it is 0.
    get<Label>("font_num")->setText(std::to_string(coins));
}

bool BuyGoldCoinSuccessDialog::init() {
    initDialog("GoldSuccess.ExportJson");
    lightGlow();
    bindCloseButton("button_ok");
    bindCloseButton("close");
    return true;
}

bool BuyGoldCoinFailDialog::init() {
    initDialog("GoldFailed.ExportJson", {.motion = DialogMotion::None});
    bindCloseButton("ok");
    bindCloseButton("close");
    return true;
}

void BuyGoldCoinFailDialog::showPanel() {
    CoinResultDialog::showPanel();
    holdFlag(true);
}

// A dialog that has let go of the flag leaves it alone: it may be its successor's by now.
void BuyGoldCoinFailDialog::holdFlag(bool holds) {
    // The exchange stores the new state and yields the old one. After a close, the destructor's
    // second release finds false already stored and does not reach the helper, nor does a dialog
    // that was never shown.
    if (std::exchange(m_holdsFlag, holds) != holds)
        PurchaseHelper::getInstance().setIsShowingFailDialog(holds);
}
