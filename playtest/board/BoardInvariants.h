// What must be true of every board at rest.
#pragma once

#include <string>
#include <vector>

class Board;

/// It waits for the player, with nothing more to come of the last move.
bool isResting(const Board& board);

/// One sentence for each thing that is wrong with a resting board: the grid, the tile codes and the scene must agree,
/// no counter be pending, no line stand unless the board has given up on coming to rest, and a legal move exist unless
/// it has declared itself deadlocked.
std::vector<std::string> findBrokenInvariants(const Board& board);

/// The flags that are set and the counters that are not zero: what a stuck board is waiting for.
std::string describePending(const Board& board);
