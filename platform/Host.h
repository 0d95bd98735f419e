// What the game asks of the app around it: a store, a cloud save, analytics, ads and the rating page.
//
// A host answers later, on the engine's thread, never inside the call. It may lack any of these services, and this
// base class lacks them all: it stands in until a front door provides another.
#pragma once

#include "engine/core/Services.h"

#include <string>

class Host {
public:
    virtual ~Host() = default;

    /// Gets exactly one answer, a success or a failure. False, and no answer, when the host has no store.
    virtual bool purchaseItem(const std::string& /*productId*/, bool /*isSubscription*/) { return false; }
    /// Asks for purchases that were paid but never delivered, among ids joined by ",". False when there is no store.
    virtual bool checkItemsPurchase(const std::string& /*productIds*/) { return false; }

    virtual void getUserGameData(const std::string& /*profileId*/) {}
    virtual void saveUserGameData(const std::string& /*profileId*/, int /*passedMax*/, const std::string& /*gameJson*/,
                                  const std::string& /*otherJson*/) {}
    virtual void saveUserFBAccountData(const std::string& /*profileId*/, const std::string& /*email*/) {}

    virtual void logEvent(const std::string& /*name*/) {}
    virtual void logEventWithParams(const std::string& /*name*/, const std::string& /*json*/) {}
    virtual void logTimedEventBegin(const std::string& /*name*/) {}
    virtual void logTimedEventBeginWithParams(const std::string& /*name*/, const std::string& /*json*/) {}
    virtual void logTimedEventEnd(const std::string& /*name*/) {}

    virtual void showAd() {}
    virtual void hideAd() {}
    virtual void rateApp() {}
};

inline Host& host() {
    return engine::service<Host>();
}
