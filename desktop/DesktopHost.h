// The host on a desktop, where nothing leaves the machine: a test store, a cloud and analytics in the data folder,
// and a line in the log for ads and the rating page.
#pragma once

#include "desktop/AnalyticsFile.h"
#include "desktop/LocalCloud.h"
#include "desktop/TestStore.h"
#include "platform/Host.h"

class DesktopHost final : public Host {
public:
    /// The profile's name is also its social id.
    DesktopHost(const std::string& dataFolder, const std::string& profile);

    bool purchaseItem(const std::string& productId, bool isSubscription) override;
    bool checkItemsPurchase(const std::string& productIds) override;

    void getUserGameData(const std::string& profileId) override;
    void saveUserGameData(const std::string& profileId, int passedMax, const std::string& gameJson,
                          const std::string& otherJson) override;
    void saveUserFBAccountData(const std::string& profileId, const std::string& email) override;

    void logEvent(const std::string& name) override { m_analytics.append(name); }
    void logEventWithParams(const std::string& name, const std::string& json) override {
        m_analytics.append(name, json);
    }
    void logTimedEventBegin(const std::string& name) override { logTimedEventBeginWithParams(name, "{}"); }
    void logTimedEventBeginWithParams(const std::string& name, const std::string& json) override {
        m_analytics.append(name + ".begin", json);
    }
    void logTimedEventEnd(const std::string& name) override { m_analytics.append(name + ".end"); }

    void showAd() override;
    void hideAd() override;
    void rateApp() override;

private:
    void answerUpload(bool isSaved);

    TestStore m_store;
    LocalCloud m_cloud;
    AnalyticsFile m_analytics;
    DeferredCalls m_later;
};
