#include "Classes/Shop/BuyGoldCoinPanel.h"

#include "Classes/Player/Context.h"
#include "Classes/Services/PurchaseHelper.h"
#include "Classes/Services/StatHelper.h"
#include "Classes/Shop/CoinResultDialogs.h"
#include "Classes/Widgets/EffectHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/MessageBox.h"

using namespace engine;

namespace {

constexpr std::array g_buyCoinImageArray{"", "coin.png", "coin2.png", "coin3.png", "coin4.png", "coin5.png"};

constexpr int kSparkleZ = 20;
constexpr int kResultZ = 200;
constexpr float kBestSellerPause = 6;
constexpr float kGlintScale = 0.6f;
constexpr float kGlintLead = 0.1f;
constexpr float kGlintTime = 2;
constexpr float kGlintPause = 7;
constexpr float kSpinnerTurnTime = 1;
/// Lets the spinner be drawn before the store takes over the screen.
constexpr float kPurchaseDelay = 0.04f;

/// The first pack's widgets have plain names, and the others are numbered from 1.
std::string widgetName(std::string_view stem, BuyCoinType pack) {
    const int number = toIndex(pack) - 1;
    return number == 0 ? std::string(stem) : fmt::format("{}{}", stem, number);
}

Ref<Particles> addSparklesOver(const Node& widget, std::string_view file) {
    auto sparkles = widget.getParent()->addChild(Particles::create(file), kSparkleZ);
    sparkles->setAdditive(true);
    sparkles->setPosition(widget.getPosition());
    return sparkles;
}

void logPlannedPurchase(BuyCoinType pack) {
    StatHelper::getInstance().logClickBuyCoin(
        Context::getInstance().getPassedMaxMission() + 1,
        {{"goldCoinId", getProductId(pack)}, {"goldCoinCash", formatPrice(g_buyCoinPriceArray[toIndex(pack)])}});
}

} // namespace

bool BuyGoldCoinPanel::init() {
    initDialog("BuyGoldCoin.ExportJson");
    bindCloseButton("close");
    markBestSeller();
    get("prompt")->setVisible(Context::getInstance().getIsAdFreeTipAllowed());

    for (const BuyCoinType pack : kCoinPacks)
        initPack(pack);
    m_spinner = get("coin_Panel")->addChild(Image::create("refresh.png"));
    m_spinner->setName("spinner");
    m_spinner->run(forever(rotateBy(kSpinnerTurnTime, 360)));
    showAllBuyBtns();

    observe(kPurchaseSuccessNotification, [this] { buySuccessEventCallBack(); });
    observe(kPurchaseFailNotification, [this] { buyFailEventCallBack(); });
    return true;
}

BuyGoldCoinPanel::~BuyGoldCoinPanel() {
    log::info("=====BuyGoldCoinPanel::~BuyGoldCoinPanel remove notification listener======");
}

void BuyGoldCoinPanel::markBestSeller() {
    const auto mark = get("bestseller");
    addSparklesOver(*mark, "bestseller.plist");
    mark->run(EffectHelper::getHintScaleAction(kBestSellerPause));
}

void BuyGoldCoinPanel::initPack(BuyCoinType pack) {
    get<Label>(widgetName("font_cakenum", pack))->setText(std::to_string(g_buyCoinNumArray[toIndex(pack)]));
    get<Label>(widgetName("font_pay", pack))->setText(fmt::format("us${:.2f}", g_buyCoinPriceArray[toIndex(pack)]));
    addCoinActions(*get(widgetName("uicoin", pack)));
    m_buttons.push_back(bindButton(widgetName("button_coin", pack), [this, pack] { btnClicked(pack); }));
}

void BuyGoldCoinPanel::addCoinActions(const Node& picture) {
    const auto glint = addSparklesOver(picture, "border.plist");
    glint->setScale(kGlintScale);
    glint->run(forever(sequence(delay(kGlintLead), show(), delay(kGlintTime), hide(), delay(kGlintPause))));
}

void BuyGoldCoinPanel::btnClicked(BuyCoinType pack) {
    if (PurchaseHelper::getInstance().getIsInBuyingProcess()) {
        showMessageBox("You already initiate a purchae process, try again later!", "Alert");
        return;
    }
    hideOtherBuyBtns(*get(widgetName("button_coin", pack)));
    logPlannedPurchase(pack);
    after(kPurchaseDelay, [pack] { beginPurchaseProcess(pack); });
}

void BuyGoldCoinPanel::beginPurchaseProcess(BuyCoinType pack) {
    if (PurchaseHelper::getInstance().buyItemUseCash(pack))
        log::info("doing the buy process, wait for call back!");
}

void BuyGoldCoinPanel::hideOtherBuyBtns(const Node& tapped) {
    m_spinner->setPosition(tapped.getPosition());
    setWaiting(true);
}

void BuyGoldCoinPanel::setWaiting(bool waiting) {
    m_spinner->setVisible(waiting);
    for (const auto& button : m_buttons)
        button->setVisible(!waiting);
}

void BuyGoldCoinPanel::buySuccessEventCallBack() {
    buySuccessCallBack(PurchaseHelper::getInstance().getBuyCoinType());
}

void BuyGoldCoinPanel::buyFailEventCallBack() {
    buyFailCallBack(PurchaseHelper::getInstance().getBuyCoinType());
}

void BuyGoldCoinPanel::buySuccessCallBack(BuyCoinType pack) {
    showAllBuyBtns();
    showResult(BuyGoldCoinSuccessDialog::create(), pack);
}

void BuyGoldCoinPanel::buyFailCallBack(BuyCoinType pack) {
    showAllBuyBtns();
    if (!PurchaseHelper::getInstance().getIsShowingFailDialog())
        showResult(BuyGoldCoinFailDialog::create(), pack);
}

void BuyGoldCoinPanel::showResult(const Ref<CoinResultDialog>& dialog, BuyCoinType pack) {
    dialog->updateContent(g_buyCoinImageArray[toIndex(pack)], "", g_buyCoinNumArray[toIndex(pack)]);
    openDialog(*this, dialog, kResultZ);
}
