// A shine that sweeps over the earlier board's pieces, from the upper left to the lower right. Nothing in play uses it.
#pragma once

#include "Classes/Board/Room.h"

void playMatrixUnitsEffect(const BoardCells& cells);
void playBrightUnitEffect(UnitSprite& unit, float seconds);
