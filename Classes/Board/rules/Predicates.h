// What may be done with one piece where it stands. Unless it says otherwise, each is false for an empty cell.
#pragma once

#include "Classes/Board/rules/Grid.h"
#include "Classes/Mission/MatrixDataHelper.h"

namespace rules {

template <class... Types>
bool isOneOf(const Spot& spot, Types... types) {
    return ((spot.type == types) || ...);
}

inline bool isPlain(const Spot& spot) {
    return spot.type == UnitSpriteType::Normal;
}

inline bool isDonutSprite(const Spot& spot) {
    return spot.type == UnitSpriteType::Donut;
}

inline bool isBreakableEggUnit(const Spot& spot) {
    return isEgg(spot.type);
}

inline bool isIAPBoosterUnit(const Spot& spot) {
    return spot.type >= UnitSpriteType::BoosterBomb;
}

inline bool isIced(const Spot& spot) {
    return MatrixDataHelper::isHasIceBooster(spot.tile);
}

/// Flowers, buckets and stones never move and never match.
inline bool isFixture(const Spot& spot) {
    return MatrixDataHelper::isFlowerSprite(spot.tile) || MatrixDataHelper::isBucketSprite(spot.tile) ||
           MatrixDataHelper::isStoneUnit(spot.tile);
}

inline bool isSwapEnabled(int tile) {
    return !MatrixDataHelper::isBlockTile(tile);
}

/// A piece may fall out of this cell or through it.
inline bool isDropEnabledUnit(int tile) {
    return MatrixDataHelper::isBoxShouldInitialized(tile) && !MatrixDataHelper::isBlockTile(tile);
}

/// It can be part of a line, under ice too.
inline bool isEliminateableUnit(const Spot& spot) {
    return spot.hasPiece() && !isFixture(spot) && !isDonutSprite(spot);
}

inline bool isPossilbeMoveUnit(const Spot& spot) {
    return spot.hasPiece() && !isIAPBoosterUnit(spot) && isSwapEnabled(spot.tile);
}

/// Another piece may be put in its place.
bool isReplaceableUnit(const Spot& spot);
/// Only the seven colours have a polluted look.
bool isPolutableUnit(const Spot& spot);
bool isAllowAddUnitNumToAroundUnits(const Spot& spot);

// Boosters.
bool isSwapableUnitWithIAPBooster(const Spot& booster, const Spot& partner);
/// It fires when another booster reaches it.
bool isBoosterCanTriggerBooster(const Spot& spot);
/// Super time fires it if it is left on the board.
bool isLeftoverBooster(const Spot& spot);
bool isRowColBoosterEliminateableUnit(const Spot& spot);
bool isCollectorBoosterEliminateableUnit(const Spot& spot);
bool isIAPBoosterNineCollectableUnit(const Spot& spot);

inline bool isIAPBoosterReplaceableUnit(const Spot& spot) {
    return isReplaceableUnit(spot);
}

inline bool isSuperTimeEliminateableUnit(const Spot& spot) {
    return isPlain(spot);
}

} // namespace rules
