// The host as static methods of Java classes. Each is looked up when it is called, and one that is missing or throws
// is skipped. The answers come back through Callbacks.cpp.
#pragma once

#include "platform/Host.h"

#include <jni.h>

class JavaHost final : public Host {
public:
    /// The environment of the thread that runs the engine.
    explicit JavaHost(JNIEnv& env) : m_env(env) {}

    bool purchaseItem(const std::string& productId, bool isSubscription) override;
    bool checkItemsPurchase(const std::string& productIds) override;

    void getUserGameData(const std::string& profileId) override;
    void saveUserGameData(const std::string& profileId, int passedMax, const std::string& gameJson,
                          const std::string& otherJson) override;
    void saveUserFBAccountData(const std::string& profileId, const std::string& email) override;

    void logEvent(const std::string& name) override;
    void logEventWithParams(const std::string& name, const std::string& json) override;
    void logTimedEventBegin(const std::string& name) override;
    void logTimedEventBeginWithParams(const std::string& name, const std::string& json) override;
    void logTimedEventEnd(const std::string& name) override;

    void showAd() override;
    void hideAd() override;
    void rateApp() override;

private:
    JNIEnv& m_env;
};
