// Every board cell is one integer, its tile code. This is the only code that knows its bits.
#pragma once

#include <cstdint>

/// 0 or below is a hole in the board.
using TileCode = std::int32_t;

// Packs the state of a cell into bit fields of one integer. The getters go through `get`, and the
// functions that change a state go through `with`, which returns a new code and leaves its
// argument alone, so the caller has to store the result. A state of 0 means that the cell lacks
// that feature.
class MatrixDataHelper {
public:
    MatrixDataHelper() = delete;

    /// A board cell that holds a piece, and the same where new pieces enter.
    static constexpr TileCode kPlainTile = 0x3;
    // Binary 111: the piece, cell and entry bits. The plain tile is the same without the entry
    // bit.
    static constexpr TileCode kEntryTile = 0x7;

    static constexpr bool isTransparentTile(TileCode code) { return code <= 0; }
    static constexpr bool isBoxShouldInitialized(TileCode code) { return code > 0 && get(code, kCell); }
    // The sign is tested first because a negative code is a hole, yet its bits can look like a
    // cell with a piece: -1 has every bit set. `isHasUnit` and `isEmptyTile` read the bits alone,
    // so they expect a code that is not negative.
    static constexpr bool isUnitShouldInitialized(TileCode code) { return code > 0 && isHasUnit(code); }
    // 0x2 is an empty cell and 0x3 a filled one. 0 lacks the cell bit, so it is a hole and not an
    // empty cell.
    static constexpr bool isEmptyTile(TileCode code) { return get(code, kCell) && !get(code, kUnit); }
    static constexpr bool isHasUnit(TileCode code) { return get(code, kCell) && get(code, kUnit); }
    /// Where the refill creates new pieces.
    static constexpr bool isExitTile(TileCode code) { return code > 0 && get(code, kEntry); }
    /// `hasUnit` is 1 for a cell that holds a piece and 0 for an empty one.
    static constexpr TileCode getTileEmptyValue(TileCode code, int hasUnit) { return with(code, kUnit, hasUnit); }

    // Under the piece.
    static constexpr bool isHasButterBooster(TileCode code) { return code > 0 && get(code, kButter); }
    static constexpr int getButterStateValue(TileCode code) { return get(code, kButter); }
    static constexpr TileCode getButterNewStateValue(TileCode code, int value) { return with(code, kButter, value); }
    static constexpr bool isHasGrassBooster(TileCode code) { return get(code, kGrass); }
    static constexpr int getGrassStateValue(TileCode code) { return get(code, kGrass); }
    static constexpr bool isHasEarthBooster(TileCode code) { return get(code, kEarth); }
    static constexpr int getEarthStateValue(TileCode code) { return get(code, kEarth); }
    static constexpr bool isHasCollectableUnderBooster(TileCode code) { return isHasButterBooster(code); }
    static constexpr bool isHasUnitBooster(TileCode code) {
        return isHasButterBooster(code) || isHasGrassBooster(code) || isHasEarthBooster(code);
    }

    // Over the piece.
    static constexpr bool isHasIceBooster(TileCode code) { return code > 0 && get(code, kIce); }
    static constexpr bool isOneIceBooster(TileCode code) { return code > 0 && get(code, kIce) == 1; }
    // The ice field can hold up to 3. A value of 3 counts as ice, but as neither one nor two.
    static constexpr bool isTwoIceBooster(TileCode code) { return code > 0 && get(code, kIce) == 2; }
    static constexpr int getIceStateValue(TileCode code) { return get(code, kIce); }
    static constexpr TileCode getIceNewStateValue(TileCode code, int value) { return with(code, kIce, value); }
    // No field stands for bubbles, so the answer does not depend on the code.
    static constexpr bool isHasBubbleBooster(TileCode) { return false; }
    static constexpr bool isHasCoverBooster(TileCode code) { return isHasIceBooster(code); }
    static constexpr bool isHasCollectableCoverBooster(TileCode code) { return isHasIceBooster(code); }

    // Special pieces and their states.
    static constexpr bool isFlowerSprite(TileCode code) { return get(code, kFlower); }
    static constexpr int getFlowerSpriteInitState(TileCode code) { return get(code, kFlower); }
    static constexpr TileCode getFlowerSpriteVAfterElimiate(TileCode code, int value) {
        return with(code, kFlower, value);
    }
    static constexpr int getEggSpriteInitState(TileCode code) { return get(code, kEgg); }
    static constexpr TileCode getEggSpriteNewStateValue(TileCode code, int value) { return with(code, kEgg, value); }
    static constexpr bool isBucketSprite(TileCode code) { return get(code, kBucket); }
    static constexpr int getBucketSpriteInitState(TileCode code) { return get(code, kBucket); }
    static constexpr TileCode getBucketSpriteNewStateValue(TileCode code, int value) {
        return with(code, kBucket, value);
    }
    static constexpr bool isStoneUnit(TileCode code) { return get(code, kStone); }
    static constexpr int getStoneStateValue(TileCode code) { return get(code, kStone); }
    static constexpr TileCode getStoneNewStateValue(TileCode code, int value) { return with(code, kStone, value); }

    /// The piece on a block tile can be neither swapped nor moved by the refill.
    static constexpr bool isBlockTile(TileCode code) {
        // Holes count as blocks, and testing for them first keeps negative codes away from the bit
        // tests. 0x43 is a block because of its ice, while 0x103, with only an egg state added to
        // a plain tile, is not.
        return isTransparentTile(code) || isFlowerSprite(code) || isHasIceBooster(code) || isBucketSprite(code) ||
               isStoneUnit(code);
    }
    // Says nothing about whether there is a piece: the empty cell 0x2 passes as well.
    static constexpr bool isUnitAllowSwap(TileCode code) { return !isBlockTile(code); }

private:
    struct Field {
        int shift;
        int width;
    };

    // The fields must not overlap. Level files store tile codes as plain integers, so moving or
    // widening a field changes what existing levels mean. Bits 10, 15 to 17 and those from 20 up
    // belong to no field, and `with` carries them over unchanged.
    static constexpr Field kUnit{0, 1};
    static constexpr Field kCell{1, 1};
    static constexpr Field kEntry{2, 1};
    static constexpr Field kButter{3, 1};
    static constexpr Field kFlower{4, 2};
    static constexpr Field kIce{6, 2};
    static constexpr Field kEgg{8, 2};
    static constexpr Field kBucket{11, 2};
    static constexpr Field kGrass{13, 1};
    static constexpr Field kEarth{14, 1};
    static constexpr Field kStone{18, 2};

    // For ice, width 2 gives 3, and shifting by 6 gives 0xC0. `get` on 0x83 then keeps 0x80 and
    // shifts it back to 2.
    static constexpr TileCode mask(Field field) { return ((1 << field.width) - 1) << field.shift; }
    static constexpr int get(TileCode code, Field field) { return (code & mask(field)) >> field.shift; }
    /// The value must fit the field.
    static constexpr TileCode with(TileCode code, Field field, int value) {
        // Clears the old value before setting the new one: ice 1 on 0x83 gives 0x43. A 4 would
        // spill out of the ice field and set the lowest egg bit, as nothing here cuts the value
        // down.
        return (code & ~mask(field)) | (value << field.shift);
    }
};
