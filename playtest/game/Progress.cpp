/*
 * Brings the running profile up to a given progress through the player's own calls, and saves it
 * once, after the last change.
 */
#include "playtest/game/Progress.h"

#include "Classes/Player/Context.h"

void grant(const Progress& progress) {
    // Less than any real win scores.
    constexpr int kScorePerStar = 3100;
    Context& player = Context::getInstance();
    for (int level = player.getPassedMaxMission() + 1; level <= progress.passedLevels; ++level) {
        // Level 4 gets 1 + 4 % 3 = 2 stars and 6200 points, kept at index 3.
        const int stars = 1 + level % 3;
        player.updateMissionGrades(level - 1, stars);
        player.updateMissionHighScores(level - 1, stars * kScorePerStar);
    }
    player.setPassedMaxMission(progress.passedLevels);
    // Coins go in as a difference, which is 0 when none are asked for.
    player.addGoldCoin(progress.coins.value_or(player.getGoldCoin()) - player.getGoldCoin());
    if (progress.lives) {
        player.addLifeToFull();
        for (int lives = player.getLives(); lives > *progress.lives; --lives)
            player.useLife();
    }
    player.setIsRateAllowed(false);
    player.Save();
}
