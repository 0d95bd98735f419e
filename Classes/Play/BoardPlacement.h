// Where the board stands on the play screen.
#pragma once

#include "engine/scene/Node.h"

class Mission;

/// Centres the part of the board that has cells, and shrinks a board that does not fit between header and footer,
/// which together are `barsHeight` high.
void placeBoard(engine::Node& board, const Mission& mission, engine::Size window, float barsHeight);
