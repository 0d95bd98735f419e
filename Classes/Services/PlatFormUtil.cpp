/*
 * Decides whether the player may see ads, by the Context's setting alone, and passes ad and rating
 * requests to the host.
 */
#include "Classes/Services/PlatFormUtil.h"

#include "Classes/Player/Context.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "platform/Host.h"

using namespace engine;

bool PlatFormUtil::isAdAllowShow() const {
    const bool isAllowed = Context::getInstance().getIsAdAllowed();
    log::info("PlatFormUtil::isAdAllowShow {}", m_playCounter);
    log::info("Context isAllow {:d}", isAllowed);
    return isAllowed;
}

void PlatFormUtil::showAd() {
    if (!isAdAllowShow())
        return;
    // Reset only when an ad is really requested, so for a player without ads the counter keeps
    // growing.
    m_playCounter = 0;
    host().showAd();
}

void PlatFormUtil::hideAd() {
    host().hideAd();
}

bool PlatFormUtil::isRateAppAllowed() const {
    log::info("current language type {}", static_cast<int>(device().language));
    return device().language == Language::English;
}

void PlatFormUtil::rateApp() {
    host().rateApp();
}
