// A host that records what the game asks of it, and answers only when the test says so.
//
//     FakeHost& host = FakeHost::install();
//     PurchaseHelper::getInstance().buyItemUseCash(BuyCoinType::Gold10);
//     host.completePurchase();
#pragma once

#include "Classes/Services/MarketPurchase.h"
#include "Classes/Services/ParseCloudHelper.h"
#include "platform/Host.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Calls from the game arrive through the overridden Host methods, which append to the public
// vectors or raise a counter and return without calling back. The test then plays the outside
// world: its complete, fail and answer methods call the game's own callback entry points. Purchase
// answers take the last entry of `purchases`, while cloud answers work through a separate list of
// open requests, so the public records stay whole for later checks. `hasStore` and `cloud` are to
// be set before the call or answer that reads them.
class FakeHost final : public Host {
public:
    struct Event {
        std::string name;
        std::string json;
    };
    struct CloudRecord {
        std::string profileId;
        int passedMax = 0;
        std::string gameJson{};
    };

    static FakeHost& install() { return engine::provide<Host>(std::make_unique<FakeHost>()); }

    /// Without a store the host lacks both of its methods.
    bool hasStore = true;
    /// What `answerCloud` finds, by profile id.
    std::map<std::string, CloudRecord> cloud;

    // What the game asked for.
    std::vector<std::string> purchases;
    std::vector<std::string> inventoryQueries;
    // Keeps answered requests too, unlike `m_openRequests`.
    std::vector<std::string> cloudRequests;
    std::vector<CloudRecord> uploads;
    std::vector<std::string> emails;
    std::vector<Event> events;
    int adCount = 0;
    int rateCount = 0;

    /// The parameters of each event of this name, oldest first.
    std::vector<StringMap> eventsNamed(std::string_view name) const {
        std::vector<StringMap> found;
        for (const Event& event : events)
            if (event.name == name)
                found.push_back(*parseJsonObject(event.json));
        return found;
    }

    // These answer the latest purchase.
    void completePurchase() { answerPurchase(MarketPurchaseCallback::purchaseSuccessCallback); }
    void failPurchase() { answerPurchase(MarketPurchaseCallback::purchaseFailCallback); }

    /// Answers the open cloud requests.
    void answerCloud() {
        auto& bridge = ParseCloudHelper::getInstance();
        // The list is emptied before the first callback, so a request made from inside one waits
        // for the next `answerCloud` and does not disturb this loop. An id asked for twice is
        // answered twice.
        for (const std::string& id : std::exchange(m_openRequests, {})) {
            // Asking `contains` first keeps `cloud[id]` from inserting an empty record for an
            // unknown id.
            if (cloud.contains(id))
                bridge.callBackUserDataGetSuccess(id, cloud[id].passedMax, cloud[id].gameJson);
            else
                bridge.callBackUserDataGetFail(id);
        }
    }
    void completeUpload() { ParseCloudHelper::getInstance().callBackUserDataSaveSuccess(); }
    void failUpload() { ParseCloudHelper::getInstance().callBackUserDataSaveFail(); }

    bool purchaseItem(const std::string& productId, bool) override { return askStore(purchases, productId); }
    bool checkItemsPurchase(const std::string& productIds) override { return askStore(inventoryQueries, productIds); }
    void getUserGameData(const std::string& profileId) override {
        cloudRequests.push_back(profileId);
        m_openRequests.push_back(profileId);
    }
    void saveUserGameData(const std::string& profileId, int passedMax, const std::string& gameJson,
                          const std::string&) override {
        uploads.push_back({profileId, passedMax, gameJson});
    }
    void saveUserFBAccountData(const std::string&, const std::string& email) override { emails.push_back(email); }
    void logEventWithParams(const std::string& name, const std::string& json) override {
        events.push_back({name, json});
    }
    void showAd() override { ++adCount; }
    void rateApp() override { ++rateCount; }

private:
    // Without a store the request is not recorded either, so a later purchase answer finds only
    // earlier purchases.
    bool askStore(std::vector<std::string>& record, const std::string& request) const {
        if (hasStore)
            record.push_back(request);
        return hasStore;
    }

    void answerPurchase(void (*answer)(std::string_view)) {
        // A failed assertion returns from this function only, so the test itself runs on, marked
        // as failed.
        ASSERT_FALSE(purchases.empty()) << "no purchase was started";
        // The callback gets a view of a copy: if it starts another purchase, `purchases` may
        // reallocate and move the string.
        answer(std::string(purchases.back()));
    }

    std::vector<std::string> m_openRequests;
};
