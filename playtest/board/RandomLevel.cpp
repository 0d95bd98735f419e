/*
 * Fills a level by chance, cell by cell, then draws its refill and its goals. One clutter value,
 * drawn first, sets how odd the tiles and start pieces of the whole level are. All chance comes
 * from the engine's random source through draw, so adding, removing or moving a draw changes the
 * level that a given state of that source yields.
 */
#include "playtest/board/RandomLevel.h"

#include "engine/core/Random.h"

#include <algorithm>

using Tiles = MatrixDataHelper;

namespace {

// This and kEarth are the bits that BoardPicture.cpp writes as 'g' and 'e'.
constexpr TileCode kGrass = 0x2000;
constexpr TileCode kEarth = 0x4000;
constexpr int kUnreachableGoal = 5000;
// drawRefillKind has to offer at least this many different kinds, or the loop in drawRefill could
// not end.
constexpr int kMostRefillKinds = 7;
constexpr int kMostWeight = 10;
constexpr int kOddWeightsPercent = 5;

// Both ends can come up: draw(1, 3) gives 1, 2 or 3.
int draw(int low, int high) {
    return low + engine::randomSource().below(high - low + 1);
}

bool chance(int percent) {
    return draw(1, 100) <= percent;
}

/// `clutter` is the chance, in percent, of each oddity.
TileCode drawTile(bool isTopRow, int clutter) {
    // Such a cell returns at once and gets none of the oddities below.
    if (chance(clutter))
        return draw(-1, 0);
    // Cells of the top row that get this far are always entries; lower ones are only by chance.
    TileCode tile = isTopRow || chance(clutter) ? Tiles::kEntryTile : Tiles::kPlainTile;
    tile = Tiles::getTileEmptyValue(tile, !chance(clutter / 2));
    tile = Tiles::getButterNewStateValue(tile, chance(clutter * 2));
    tile |= (chance(clutter) ? kGrass : 0) | (chance(clutter) ? kEarth : 0);
    // Yields 0 when the chance fails, otherwise 1 to 3. At a clutter of 10, ice has a 20 percent
    // chance and a flower 5. Each field is drawn by itself, so a tile may name several things at
    // once, whatever piece starts there.
    const auto field = [](int percent) { return chance(percent) ? draw(1, 3) : 0; };
    tile = Tiles::getIceNewStateValue(tile, field(clutter * 2));
    tile = Tiles::getFlowerSpriteVAfterElimiate(tile, field(clutter / 2));
    tile = Tiles::getBucketSpriteNewStateValue(tile, field(clutter / 2));
    tile = Tiles::getStoneNewStateValue(tile, field(clutter / 2));
    return Tiles::getEggSpriteNewStateValue(tile, field(clutter / 2));
}

int drawStartCode(const RandomLevelOptions& options) {
    // All six candidates are drawn before one is picked, each with the same chance. A kind that
    // the options forbid leaves its place to kRandom.
    const int codes[] = {
        draw(1, UnitCode::kChocolate),
        draw(1, UnitCode::kChocolate) + UnitCode::kPollutedOffset,
        draw(UnitCode::kEgg0, UnitCode::kEgg3),
        chance(50) ? UnitCode::kFlower : draw(UnitCode::kStone, UnitCode::kBucket),
        options.hasDonuts ? UnitCode::kDonut : UnitCode::kRandom,
        options.hasBoosters ? draw(toCode(UnitSpriteType::BoosterBomb), toCode(UnitSpriteType::BoosterCollectAll))
                            : UnitCode::kRandom,
    };
    return codes[draw(1, std::ssize(codes)) - 1];
}

/// Mostly colours, so that most levels play for a while.
int drawRefillKind(const RandomLevelOptions& options) {
    const int color = draw(1, UnitCode::kChocolate);
    // The plain colour holds three places of six, or four when there are no donuts.
    const int kinds[] = {
        color,
        color,
        color,
        color + UnitCode::kPollutedOffset,
        draw(UnitCode::kEgg0, UnitCode::kEgg3),
        options.hasDonuts ? UnitCode::kDonut : color,
    };
    return kinds[draw(1, std::ssize(kinds)) - 1];
}

/// One to seven kinds, any of them with no weight, and now and then a weight too many or too few.
void drawRefill(LevelDefinition& level, const RandomLevelOptions& options) {
    level.dropKinds.clear();
    level.weights.clear();
    for (const int count = draw(1, kMostRefillKinds); std::ssize(level.dropKinds) < count;) {
        const int kind = drawRefillKind(options);
        // A kind already chosen is drawn again, so the kinds are all different.
        if (std::ranges::find(level.dropKinds, kind) != level.dropKinds.end())
            continue;
        level.dropKinds.push_back(kind);
        level.weights.push_back(draw(0, kMostWeight));
    }
    // Three kinds may thus come with two weights or four. There is at least one weight to remove,
    // since count is never below 1.
    if (chance(kOddWeightsPercent))
        level.weights.pop_back();
    else if (chance(kOddWeightsPercent))
        level.weights.push_back(draw(0, kMostWeight));
}

} // namespace

void drawRandomLevel(LevelDefinition& level, const RandomLevelOptions& options) {
    // At the highest value, 12, a start piece is drawn for 36 percent of the cells.
    const int clutter = draw(2, 12);
    for (std::size_t row = 0; row < level.tileMap.size(); ++row) {
        for (std::size_t col = 0; col < level.tileMap[row].size(); ++col) {
            level.tileMap[row][col] = drawTile(row + 1 == level.tileMap.size(), clutter);
            level.spritesMap[row][col] = chance(clutter * 3) ? drawStartCode(options) : UnitCode::kRandom;
        }
    }

    drawRefill(level, options);

    level.missionMode = chance(20) ? MissionMode::KillBoss : MissionMode::Classic;
    for (const int kind : {1, 2, 3, UnitCode::kChocolate, GoalKind::kButter, GoalKind::kFlower, GoalKind::kIce,
                           GoalKind::kHatchedEgg, GoalKind::kDonut})
        if (kind == 1 || chance(40))
            level.addGoal(kind, kUnreachableGoal);
}
