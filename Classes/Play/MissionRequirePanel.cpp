/*
 * Builds a card from a layout and the current level's goals, then runs it through one chain of
 * actions: in from above, a bounce, a rest, and out again. init records the resting position from
 * which the moves are measured. A tap during the rest breaks the chain and starts a shorter exit,
 * which ends by telling the owner.
 */
#include "Classes/Play/MissionRequirePanel.h"

#include "Classes/Dialogs/BaseDialog.h"
#include "Classes/Player/Context.h"
#include "Classes/Widgets/GoalIcons.h"
#include "Classes/Widgets/GoalRow.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

constexpr float kTravelTime = 0.2f;
constexpr float kBounceTime = 0.04f;
constexpr float kRestTime = 1.4f;
constexpr Vec2 kBounce{0, 20};

Vec2 aboveTheWindow() {
    return windowSize().extent() * Vec2{0.5f, 1.5f};
}

} // namespace

bool MissionRequirePanel::init(std::function<void()> onTappedAway) {
    m_onTappedAway = std::move(onTappedAway);
    fitToWindow(*addChild(loadLayout("Goals.ExportJson")));
    m_card = get("whole");
    m_home = m_card->getPosition();
    initRequiresView();
    setVisible(false);
    return true;
}

void MissionRequirePanel::initRequiresView() {
    // A null icon is passed on to the row but kept out of m_goals, so hideNumbers needs no check.
    const auto makeIcon = [this](int kind, int required) {
        auto icon = MissionRequirePopNode::create(kind, required);
        if (icon)
            m_goals.push_back(icon);
        return icon;
    };
    fillGoalRow(*m_card->get("required_Panel"), *Context::getInstance().getCurrentMission(),
                MissionRequirePopNode::getNodeWidth(), makeIcon);
}

void MissionRequirePanel::hideNumbers() {
    for (const auto& goal : m_goals)
        goal->hideNumber();
}

void MissionRequirePanel::showPanel() {
    setVisible(true);
    m_card->setPosition(aboveTheWindow());
    const Action arrive = sequence(moveTo(kTravelTime, m_home), moveTo(kBounceTime, m_home - kBounce),
                                   moveTo(kBounceTime, m_home + kBounce), moveTo(kTravelTime, m_home));
    const Action leave = sequence(moveTo(kBounceTime, m_home + kBounce), moveTo(kTravelTime, aboveTheWindow()));
    // Taps count only from the end of the arrival, 0.48 s in, until the rest ends at 1.88 s. The
    // flag is cleared before the exit, so a late tap cannot start a second one.
    m_card->run(sequence(arrive, call([this] { bindTouchEventListener(); }), delay(kRestTime),
                         call([this] { updateTouchEnabled(false); }), leave, call([this] { removeFromParent(); })));
}

void MissionRequirePanel::bindTouchEventListener() {
    setTouchListener({.began = [this](Vec2) { return m_takesTaps; }, .ended = [this](Vec2) { leaveEarly(); }});
    updateTouchEnabled(true);
}

void MissionRequirePanel::leaveEarly() {
    // A finger that was held down until the card began to leave by itself changes nothing.
    if (!std::exchange(m_takesTaps, false))
        return;
    // Without this the chain from showPanel would go on moving the card and remove it by itself.
    m_card->stopAllActions();
    m_card->run(sequence(moveTo(kBounceTime, m_home + kBounce), moveTo(kBounceTime, m_home - kBounce),
                         moveTo(kTravelTime, aboveTheWindow()), call([this] {
                             // The card leaves first, so the callback already finds it without a
                             // parent.
                             removeFromParent();
                             m_onTappedAway();
                         })));
}
