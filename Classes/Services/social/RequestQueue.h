// Sends social requests one at a time. The plugin's answers do not say which request they are about, so this is
// what lets each sender hear its own outcome and no other.
#pragma once

#include "engine/core/Subscription.h"
#include "platform/SocialPlugin.h"

#include <deque>

enum class SendOutcome { Sent, Failed, Cancelled };

struct SendHandlers {
    /// The book-keeping of a request that went out, with whom it went to: those it named as it left, or those the
    /// plugin reports when it named nobody. It runs whatever became of the sender, so it captures no node.
    std::function<void(const std::vector<std::string>& recipients)> record{};
    /// Runs after that, for any outcome, if the subscription still lives.
    std::function<void(SendOutcome)> finished{};
    /// Hearts under the once-a-day rule, which is asked again as they go out: a friend given one since they were
    /// queued is taken off, and with nobody left they are cancelled unsent.
    bool isOncePerDay = false;
};

class RequestQueue {
public:
    /// Without a session and a user nothing is sent, no handler runs and the subscription is empty.
    engine::Subscription send(SocialRequest request, SendHandlers handlers);
    /// Settles the request that is out, and sends the next.
    void finish(SendOutcome outcome, const std::vector<std::string>& recipients);
    /// Whether a heart for this friend waits here or is out.
    bool isHeartOutFor(std::string_view friendId) const;

private:
    struct Entry {
        SocialRequest request;
        std::string senderId;
        decltype(SendHandlers::record) record;
        std::weak_ptr<decltype(SendHandlers::finished)> finished;
        bool isOncePerDay;
    };

    void sendNext();
    /// False when the first request should not go out.
    bool prepareFirst();
    void settleFirst(SendOutcome outcome, const std::vector<std::string>& recipients);

    std::deque<Entry> m_entries;
    bool m_isFirstOut = false;
};
