// Sends social requests one at a time. The plugin's answers do not say which request they are about, so this is
// what lets each sender hear its own outcome and no other.
#pragma once

#include "engine/core/Subscription.h"
#include "platform/SocialPlugin.h"

#include <deque>

enum class SendOutcome { Sent, Failed, Cancelled };

struct SendHandlers {
    /// The book-keeping of a request that went out. It runs whatever became of the sender, so it captures no node.
    std::function<void(const std::vector<std::string>& recipients)> record{};
    /// Runs after that, for any outcome, if the subscription still lives.
    std::function<void(SendOutcome)> finished{};
};

class RequestQueue {
public:
    /// Without a session and a user nothing is sent, no handler runs and the subscription is empty.
    engine::Subscription send(SocialRequest request, SendHandlers handlers);
    /// Settles the request that is out, and sends the next.
    void finish(SendOutcome outcome, const std::vector<std::string>& recipients);

private:
    struct Entry {
        SocialRequest request;
        std::string senderId;
        decltype(SendHandlers::record) record;
        std::weak_ptr<decltype(SendHandlers::finished)> finished;
    };

    void sendNext();
    void settleFirst(SendOutcome outcome, const std::vector<std::string>& recipients);

    std::deque<Entry> m_entries;
    bool m_isFirstOut = false;
};
