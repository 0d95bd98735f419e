// How an automatic player picks its move. It sees what a person sees, the board and the goals, and never what the
// refill will bring.
#pragma once

#include "Classes/Board/rules/Grid.h"
#include "engine/core/Random.h"

class Board;

enum class Policy { Greedy, Random };

struct Move {
    rules::Cell picked;
    rules::Cell target;
};

/// Nothing when no swap would stand. `dice` is the player's own, so that thinking leaves the game's luck alone.
std::optional<Move> chooseMove(const Board& board, Policy policy, engine::Random& dice);
