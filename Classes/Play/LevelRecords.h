// The bookkeeping at the end of a level: its grade, the log, the analytics and the player's progress.
#pragma once

class Mission;

/// The fewer moves the fight took, the better.
void gradeBossFight(Mission& mission, int movesLeft);
void logStanding(const Mission& mission);
void reportWin(const Mission& mission);
void reportFailure(const Mission& mission);
/// Keeps the stars and the score where they are a new best, and opens the next level.
void storeWin(const Mission& mission);
