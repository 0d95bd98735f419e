/*
 * Looks up the widgets of the top bar once, starts their idle animations and binds the taps that
 * ask the owner for lives or coins. The bar stores no numbers itself: `updateLifeTimer` reads them
 * from `Context` on every call.
 */
#include "Classes/Map/LifeTopUINode.h"

#include "Classes/Player/Context.h"
#include "Classes/Widgets/EffectHelper.h"
#include "Classes/Widgets/LayoutNode.h"
#include "Classes/Widgets/Tap.h"

using namespace engine;

namespace {

// The pauses differ, so that the bar does not twitch all at once.
constexpr float kHeartShakePause = 6;
constexpr float kCoinPulsePause = 8;
constexpr float kHeartBlinkPause = 2;
constexpr float kCoinBlinkPause = 2.6f;

} // namespace

bool LifeTopUINode::init(const Request& buyLives, const Request& buyCoins) {
    const auto panel = wrapLayout(*this, "WorldTopUi.json")->get("ui_Panel");
    m_heartButton = panel->get<Widget>("heart");
    m_addLivesButton = panel->get<Widget>("add");
    m_coinButton = panel->get<Widget>("uicoin");
    m_livesLabel = panel->get<Label>("font_heart");
    m_timerLabel = panel->get<Label>("font_back02");
    m_goldLabel = panel->get<Label>("font_back04");

    m_heartButton->run(EffectHelper::getShakeAction(kHeartShakePause));
    m_coinButton->run(EffectHelper::getHintScaleAction(kCoinPulsePause));
    panel->get("starheart")->run(EffectHelper::getStarblinkAction(kHeartBlinkPause));
    panel->get("starcoin")->run(EffectHelper::getStarblinkAction(kCoinBlinkPause));

    // The condition is a function because lives change after binding. It also covers `back02`,
    // which `updateLifeTimer` does not disable.
    for (const char* name : {"heart", "add", "back02"})
        bindTap(*panel->get<Widget>(name), buyLives, [] { return !Context::getInstance().hasFullLives(); });
    for (const char* name : {"uicoin", "add2", "back04", "font_back04"})
        bindTap(*panel->get<Widget>(name), buyCoins);

    // Fills in the labels at once, so the layout's own texts are not left standing until the
    // owner's first update.
    updateLifeTimer();
    return true;
}

// With full lives the countdown gives way to "FULL" and both life buttons stop taking touches, but
// only the add button is dimmed. Coins stay available.
void LifeTopUINode::updateLifeTimer() {
    const Context& player = Context::getInstance();
    const bool isFull = player.hasFullLives();
    m_livesLabel->setText(std::to_string(player.getLives()));
    m_timerLabel->setText(isFull ? "FULL" : player.getLifeCountTimerStr());
    m_goldLabel->setText(std::to_string(player.getGoldCoin()));
    m_heartButton->setTouchEnabled(!isFull);
    m_addLivesButton->setTouchEnabled(!isFull);
    m_addLivesButton->setBright(!isFull);
}
