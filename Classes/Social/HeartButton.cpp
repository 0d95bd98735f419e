/*
 * A tap runs the owner's function, which calls send; the button then gives way to the turning mark
 * until the request ends. The mark's visibility is itself the waiting state, so setWaiting is the
 * place that changes it. attach has to come before the other calls, since they use the widgets it
 * finds.
 */
#include "Classes/Social/HeartButton.h"

#include "Classes/Player/Context.h"
#include "Classes/Services/StatHelper.h"
#include "Classes/Services/social/FacebookDelegateLayer.h"
#include "Classes/Services/social/SocialRequests.h"
#include "Classes/Widgets/Tap.h"

using namespace engine;

namespace {

// The time for one full turn of the mark.
constexpr float kWaitingTurnTime = 1.f;

} // namespace

void recordHeartGiven(const std::string& friendId, std::size_t friendsReached) {
    Context& context = Context::getInstance();
    context.updateSendHeartTimeForFriend(friendId);
    // Without a current mission only the friend's time is written, and nothing is logged.
    if (const Mission* mission = context.getCurrentMission())
        StatHelper::getInstance().logSendHeart(mission->missionId,
                                               FacebookDelegateLayer::getInstance().getCurrentUserProfileId(),
                                               static_cast<int>(friendsReached));
}

void HeartButton::attach(const Node& layout, std::string_view buttonName, std::function<void()> tapped) {
    m_button = layout.get<Widget>(buttonName);
    m_waitingMark = layout.get("waiting");
    bindTap(*m_button, std::move(tapped));
    // The mark has to be hidden here, or isWaiting would hold from the start and send would do
    // nothing.
    setWaiting(false);
}

void HeartButton::hide() {
    m_isHidden = true;
    m_button->setVisible(false);
}

void HeartButton::setEnabled(bool enabled) const {
    m_button->setBright(enabled);
    m_button->setTouchEnabled(enabled);
}

void HeartButton::send(const std::string& friendId, std::function<void()> settled) {
    if (isWaiting())
        return;
    FacebookDelegateLayer& delegate = FacebookDelegateLayer::getInstance();
    // A list drawn before another list's heart to this friend went out still shows it bright.
    if (!delegate.isHeartAllowedFor(friendId))
        return settled();
    // The friend's id is copied, because the caller's string need not last until the request ends.
    const auto record = [friendId](const auto& recipients) { recordHeartGiven(friendId, recipients.size()); };
    const auto finished = [this, settled = std::move(settled)](SendOutcome) {
        setWaiting(false);
        settled();
    };
    m_sending = delegate.send(social::giveHeartRequest(friendId),
                              {.record = record, .finished = finished, .isOncePerDay = true});
    // When no request was started the button stays as it is, and `settled` does not run.
    if (m_sending)
        setWaiting(true);
}

void HeartButton::setWaiting(bool waiting) const {
    m_button->setVisible(!waiting && !m_isHidden);
    m_waitingMark->setVisible(waiting);
    // Earlier turns are stopped first, or a second wait would run two at once and spin the mark
    // faster.
    m_waitingMark->stopAllActions();
    if (waiting)
        m_waitingMark->run(forever(rotateBy(kWaitingTurnTime, 360)));
}
