/*
 * Checks how MatrixDataHelper keeps several fields of a cell in one integer code, by reading and
 * writing each field alone and by asking about holes.
 */
#include "Classes/Mission/MatrixDataHelper.h"

#include <gtest/gtest.h>

using Tile = MatrixDataHelper;

TEST(MatrixDataHelperTest, EachFieldHasItsOwnBits) {
    const struct {
        int (*read)(TileCode);
        TileCode (*write)(TileCode, int);
        int full;
        TileCode bits;
        bool blocks;
    } fields[] = {
        {Tile::getButterStateValue, Tile::getButterNewStateValue, 1, 0x8, false},
        {Tile::getFlowerSpriteInitState, Tile::getFlowerSpriteVAfterElimiate, 3, 0x30, true},
        {Tile::getIceStateValue, Tile::getIceNewStateValue, 3, 0xC0, true},
        {Tile::getEggSpriteInitState, Tile::getEggSpriteNewStateValue, 3, 0x300, false},
        {Tile::getBucketSpriteInitState, Tile::getBucketSpriteNewStateValue, 3, 0x1800, true},
        {Tile::getStoneStateValue, Tile::getStoneNewStateValue, 3, 0xC0000, true},
    };
    // Ice at 3 fills 0xC0, so writing it into 0x3 gives 0xC3. Writing 0 into a code with all 20
    // bits set must clear that field and no other. The last check writes 1, so the lowest state
    // already decides whether the cell blocks.
    for (const auto& field : fields) {
        SCOPED_TRACE(field.bits);
        EXPECT_EQ(field.write(0x3, field.full), 0x3 | field.bits);
        EXPECT_EQ(field.write(0xFFFFF, 0), 0xFFFFF & ~field.bits);
        EXPECT_EQ(field.read(0xFFFFF), field.full);
        EXPECT_EQ(Tile::isBlockTile(field.write(0x3, 1)), field.blocks);
    }
}

TEST(MatrixDataHelperTest, HolesAndOccupancy) {
    // In -1 every bit is set, so a bare bit test would find every feature there.
    for (const TileCode hole : {0, -1}) {
        EXPECT_TRUE(Tile::isBlockTile(hole));
        EXPECT_FALSE(Tile::isBoxShouldInitialized(hole) || Tile::isUnitShouldInitialized(hole) ||
                     Tile::isExitTile(hole) || Tile::isHasButterBooster(hole) || Tile::isHasIceBooster(hole) ||
                     Tile::isEmptyTile(hole));
    }
    EXPECT_TRUE(Tile::isEmptyTile(Tile::getTileEmptyValue(0x7, 0)));
    // Occupancy is the lowest bit, and 0x4 marks an exit.
    EXPECT_EQ(Tile::getTileEmptyValue(0x6, 1), 0x7);
    EXPECT_TRUE(Tile::isExitTile(0x7) && !Tile::isExitTile(0x3));
    EXPECT_TRUE(Tile::isHasGrassBooster(0x2003) && Tile::isHasEarthBooster(0x4003) && Tile::isHasUnitBooster(0x4003));
}
