#include "Classes/Board/Boosters.h"

#include "Classes/Board/Removal.h"

void Boosters::processIAPBoosterEliminationAfterSwap(UnitSprite& /*picked*/, UnitSprite& /*target*/) {
    rooms().removal->removeUnits();
}

void Boosters::processIAPBoosterDoubleEliminationAfterSwap(UnitSprite& /*picked*/, UnitSprite& /*target*/) {
    rooms().removal->removeUnits();
}
