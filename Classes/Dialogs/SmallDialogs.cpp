/*
 * Sets up five small popups on top of BaseDialog. Each init loads its layout first and then binds
 * the buttons, either to closing or to a handler from the owner. What the player decides goes to
 * that handler, to Context or to the platform.
 */
#include "Classes/Dialogs/SmallDialogs.h"

#include "Classes/Player/BuyItems.h"
#include "Classes/Player/Context.h"
#include "Classes/Services/PlatFormUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/MessageBox.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr float kBlinkTime = 0.5f;

} // namespace

bool ReminderDialog::init(std::function<void()> onOk) {
    initDialog("Reminder.ExportJson", {.isReused = true});
    // "ok" only calls the handler and does not close the popup; "cancel" does close it.
    bindButton("ok", std::move(onOk));
    bindCloseButton("cancel");
    return true;
}

bool BoosterUnLockDialog::init() {
    initDialog("BoosterUnlocked.ExportJson");
    lightGlow();
    bindCloseButton("close");
    bindCloseButton("button_green");
    return true;
}

// Fills in the item after creation. Until then the layout's own texts and picture show.
void BoosterUnLockDialog::initBoosterItem(BuyItemType type) {
    get<Label>("font_title")->setText(g_buyItemNameArray[type]);
    get<Label>("font_content")->setText(g_buyItemDescArray[type]);
    get<Image>("item")->setPicture(g_buyItemIconArray[type]);
}

bool LifeNotEnoughDialog::init(std::function<void()> onBuy, std::function<void()> onAskFriends) {
    initDialog("AlertLives.ExportJson", {.isReused = true});
    // Kept so that updateTime can write to the label without looking it up again.
    m_timer = get<Label>("font_time");
    bindCloseButton("close");
    bindButton("ok", std::move(onBuy));
    bindButton("button_blue", std::move(onAskFriends));
    return true;
}

void LifeNotEnoughDialog::updateTime() {
    m_timer->setText(Context::getInstance().getLifeCountTimerStr());
}

bool RateDialog::init() {
    initDialog("Rate.json", {.motion = DialogMotion::None, .isReused = true});
    bindButton("rate_button", [this] {
        PlatFormUtil::getInstance().rateApp();
        stopAsking();
    });
    bindButton("thanks_button", [this] { stopAsking(); });
    // Closes without touching the setting, so the player may be asked again. The other two buttons
    // go through stopAsking, which turns the question off.
    bindCloseButton("remind_button");
    return true;
}

void RateDialog::stopAsking() {
    Context::getInstance().setIsRateAllowed(false);
    closePanel();
}

bool CollectFBAccountDialog::init(AccountHandler onAccount) {
    m_onAccount = std::move(onAccount);
    initDialog("CollectFBAccount.ExportJson");

    // A plain pointer, because the field stores the handler below: a Ref captured there would make
    // the field hold itself alive.
    TextField* field = get<TextField>("text_textfield").get();
    // It blinks by its opacity, because a hidden field would miss the tap.
    field->run(forever(sequence(fadeOut(0), delay(kBlinkTime), fadeIn(0), delay(kBlinkTime))));
    field->setKeyboardTakenHandler([field] {
        // Ends the blinking while the player types. It may stop in the dark half, so the opacity
        // has to be set back to 1.
        field->stopAllActions();
        field->setOpacity(1);
    });
    bindButton("ok", [this] { submit(get<TextField>("text_textfield")->getText()); });
    bindCloseButton("cancel");
    return true;
}

void CollectFBAccountDialog::submit(const std::string& account) {
    // An empty text brings up a message and does not reach the handler. If the handler returns
    // false, the popup stays open for another try.
    if (account.empty())
        showMessageBox("Please input your facebook account before click OK button!", "Alert");
    else if (m_onAccount(account))
        closePanel();
}
