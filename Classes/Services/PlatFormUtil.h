// Ads and the rating page.
#pragma once

#include "engine/core/Services.h"

class PlatFormUtil : public engine::Singleton<PlatFormUtil> {
public:
    /// Counts a finished level.
    void addPlayCounter() { ++m_playCounter; }
    bool isAdAllowShow() const;
    /// Does nothing for a player who is free of ads.
    void showAd();
    void hideAd();

    /// The prompt exists only in English.
    bool isRateAppAllowed() const;
    void rateApp();

private:
    /// Levels finished since the last ad.
    int m_playCounter = 0;
};
