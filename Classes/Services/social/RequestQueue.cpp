#include "Classes/Services/social/RequestQueue.h"

#include "Classes/Player/Context.h"
#include "Classes/Services/social/SocialNotifications.h"
#include "Classes/Services/social/SocialRequests.h"
#include "engine/core/Notifications.h"

#include <algorithm>

using namespace engine;

Subscription RequestQueue::send(SocialRequest request, SendHandlers handlers) {
    if (!socialPlugin().isConnected())
        return {};
    auto finished = std::make_shared<decltype(handlers.finished)>(std::move(handlers.finished));
    m_entries.push_back({std::move(request), socialPlugin().getCurrentUser()->profileId, std::move(handlers.record),
                         finished, handlers.isOncePerDay});
    sendNext();
    return Subscription(std::move(finished));
}

void RequestQueue::finish(SendOutcome outcome, const std::vector<std::string>& recipients) {
    if (!std::exchange(m_isFirstOut, false))
        return;
    settleFirst(outcome, recipients);
    sendNext();
}

bool RequestQueue::isHeartOutFor(std::string_view friendId) const {
    return std::ranges::any_of(m_entries, [friendId](const Entry& entry) {
        return social::givesHearts(entry.request) &&
               std::ranges::find(entry.request.recipients, friendId) != entry.request.recipients.end();
    });
}

void RequestQueue::sendNext() {
    while (!m_isFirstOut && !m_entries.empty()) {
        m_isFirstOut = prepareFirst();
        if (m_isFirstOut)
            socialPlugin().sendRequest(m_entries.front().request);
        else
            settleFirst(SendOutcome::Cancelled, {});
    }
}

bool RequestQueue::prepareFirst() {
    const SocialPlugin& plugin = socialPlugin();
    Entry& first = m_entries.front();
    // Whoever queued the request may have logged out since.
    if (!plugin.isConnected() || plugin.getCurrentUser()->profileId != first.senderId)
        return false;
    if (!first.isOncePerDay)
        return true;
    std::erase_if(first.request.recipients, [](const std::string& friendId) {
        return !Context::getInstance().isSendHeartAllowdForFriend(friendId);
    });
    return !first.request.recipients.empty();
}

void RequestQueue::settleFirst(SendOutcome outcome, const std::vector<std::string>& recipients) {
    const Entry entry = std::move(m_entries.front());
    m_entries.pop_front();
    const std::vector<std::string>& named = entry.request.recipients;
    if (outcome == SendOutcome::Sent && entry.record)
        entry.record(named.empty() ? recipients : named);
    // Before the sender hears, so that it finds every list up to date.
    if (social::givesHearts(entry.request))
        notifications().post(social::kHeartsSettled);
    if (const auto finished = entry.finished.lock(); finished && *finished)
        (*finished)(outcome);
}
