#include "Classes/Services/social/RequestQueue.h"

using namespace engine;

Subscription RequestQueue::send(SocialRequest request, SendHandlers handlers) {
    if (!socialPlugin().isConnected())
        return {};
    auto finished = std::make_shared<decltype(handlers.finished)>(std::move(handlers.finished));
    m_entries.push_back(
        {std::move(request), socialPlugin().getCurrentUser()->profileId, std::move(handlers.record), finished});
    sendNext();
    return Subscription(std::move(finished));
}

void RequestQueue::finish(SendOutcome outcome, const std::vector<std::string>& recipients) {
    if (!std::exchange(m_isFirstOut, false))
        return;
    settleFirst(outcome, recipients);
    sendNext();
}

void RequestQueue::sendNext() {
    SocialPlugin& plugin = socialPlugin();
    while (!m_isFirstOut && !m_entries.empty()) {
        // Whoever queued the request may have logged out since.
        m_isFirstOut = plugin.isConnected() && plugin.getCurrentUser()->profileId == m_entries.front().senderId;
        if (m_isFirstOut)
            plugin.sendRequest(m_entries.front().request);
        else
            settleFirst(SendOutcome::Cancelled, {});
    }
}

void RequestQueue::settleFirst(SendOutcome outcome, const std::vector<std::string>& recipients) {
    const Entry entry = std::move(m_entries.front());
    m_entries.pop_front();
    if (outcome == SendOutcome::Sent && entry.record)
        entry.record(recipients);
    if (const auto finished = entry.finished.lock(); finished && *finished)
        (*finished)(outcome);
}
