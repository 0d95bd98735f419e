// The desktop's store. It charges nothing, but otherwise behaves as a real one must: a purchase is credited exactly
// once, whenever the program is killed and whichever write fails.
//
// To that end the purchases not yet delivered are kept in the player's own settings file, so that striking one off
// and crediting its coins are a single transaction.
#pragma once

#include "platform/DeferredCalls.h"

#include <string>

class TestStore {
public:
    /// Asks the player to confirm.
    void purchase(const std::string& productId);
    /// Reports every purchase that was paid and not delivered.
    void deliverSoon();

private:
    void ask(const std::string& productId);

    DeferredCalls m_later;
};
