/*
 * Sorts pieces by type, tile code and mark to decide which of them boosters, swaps and
 * replacements may affect. Each test reads a single Spot, or two for a swap, and keeps no state.
 */
#include "Classes/Board/rules/Predicates.h"

namespace rules {

using enum UnitSpriteType;

bool isReplaceableUnit(const Spot& spot) {
    return isPlain(spot) && !MatrixDataHelper::isStoneUnit(spot.tile) && !isIced(spot) && !spot.isMarked;
}

bool isPolutableUnit(const Spot& spot) {
    return isPlain(spot) && isColor(spot.index);
}

bool isAllowAddUnitNumToAroundUnits(const Spot& spot) {
    return spot.hasPiece() && !isBreakableEggUnit(spot);
}

// The roles are not symmetrical: the first argument must be the booster, so a caller that does not
// know which one it is has to ask both ways round.
bool isSwapableUnitWithIAPBooster(const Spot& booster, const Spot& partner) {
    if (!isIAPBoosterUnit(booster))
        return false;
    if (isBreakableEggUnit(partner))
        return booster.type != BoosterCollectAll;
    if (isIAPBoosterUnit(partner))
        return !isOneOf(booster, BoosterAirDrop, BoosterThreeLine) &&
               !isOneOf(partner, BoosterAirDrop, BoosterThreeLine);
    return isPlain(partner);
}

bool isBoosterCanTriggerBooster(const Spot& spot) {
    return isOneOf(spot, BoosterBomb, BoosterRowLine, BoosterColLine);
}

bool isLeftoverBooster(const Spot& spot) {
    return isBoosterCanTriggerBooster(spot) || spot.type == BoosterCollectAll;
}

bool isRowColBoosterEliminateableUnit(const Spot& spot) {
    // Ice lets Egg0 and Egg1 through, which are spared without it.
    return spot.hasPiece() && !isIAPBoosterUnit(spot) && (isIced(spot) || !isOneOf(spot, Egg0, Egg1));
}

bool isCollectorBoosterEliminateableUnit(const Spot& spot) {
    return spot.hasPiece() && !isIAPBoosterUnit(spot) && !isBreakableEggUnit(spot) && !isFixture(spot);
}

bool isIAPBoosterNineCollectableUnit(const Spot& spot) {
    // The ice belongs to the tile, so the cell must also be shown to hold a piece.
    return isOneOf(spot, Normal, Flower, Egg2, Egg3, Stone, Bucket, Donut) || (spot.hasPiece() && isIced(spot));
}

} // namespace rules
