/*
 * Answers the game's requests for purchases, cloud saves and ads on the machine itself. Cloud
 * answers reach the game through ParseCloudHelper, from calls posted to m_later and not from
 * within the request. A load does its reading in the posted call too, while a save is done at once
 * and only its answer is posted.
 */
#include "desktop/DesktopHost.h"

#include "Classes/Services/ParseCloudHelper.h"
#include "engine/core/Log.h"

using namespace engine;

DesktopHost::DesktopHost(const std::string& dataFolder, const std::string& profile)
    : m_cloud(dataFolder, profile), m_analytics(dataFolder, profile) {}

bool DesktopHost::purchaseItem(const std::string& productId, bool /*isSubscription*/) {
    m_store.purchase(productId);
    return true;
}

bool DesktopHost::checkItemsPurchase(const std::string& /*productIds*/) {
    m_store.deliverSoon();
    return true;
}

void DesktopHost::getUserGameData(const std::string& profileId) {
    // The id is copied, as the caller's string may be gone when the call runs.
    m_later.post([this, profileId] {
        const auto loaded = m_cloud.load(profileId);
        if (!loaded)
            return; // a failed get would tell the game that there is no data, which is not known
        auto& bridge = ParseCloudHelper::getInstance();
        // Two layers of absence: the outer result fails when the cloud cannot be read, while an
        // empty optional inside a good result means there is no record, and only that is told as a
        // failed get.
        if (const auto& record = *loaded)
            bridge.callBackUserDataGetSuccess(profileId, record->passedMax, record->gameJson);
        else
            bridge.callBackUserDataGetFail(profileId);
    });
}

void DesktopHost::saveUserGameData(const std::string& profileId, int passedMax, const std::string& gameJson,
                                   const std::string& /*otherJson*/) {
    // The save also comes back false for a profile other than the player's own, so the game hears
    // a failure then too.
    answerUpload(m_cloud.save(profileId, {passedMax, gameJson}));
}

void DesktopHost::saveUserFBAccountData(const std::string& profileId, const std::string& email) {
    answerUpload(m_cloud.saveEmail(profileId, email));
}

void DesktopHost::answerUpload(bool isSaved) {
    // Only the flag is captured: the answer needs nothing of the host.
    m_later.post([isSaved] {
        if (isSaved)
            ParseCloudHelper::getInstance().callBackUserDataSaveSuccess();
        else
            ParseCloudHelper::getInstance().callBackUserDataSaveFail();
    });
}

void DesktopHost::showAd() {
    log::info("An ad would be shown now");
}

void DesktopHost::hideAd() {
    log::info("The ad would be hidden now");
}

void DesktopHost::rateApp() {
    log::info("The rating page would open now");
}
