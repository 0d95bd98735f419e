#include "playtest/board/RandomLevel.h"

#include "engine/core/Random.h"

using Tiles = MatrixDataHelper;

namespace {

constexpr TileCode kGrass = 0x2000;
constexpr TileCode kEarth = 0x4000;
constexpr int kUnreachableGoal = 5000;

int draw(int low, int high) {
    return low + engine::randomSource().below(high - low + 1);
}

bool chance(int percent) {
    return draw(1, 100) <= percent;
}

/// `clutter` is the chance, in percent, of each oddity.
TileCode drawTile(bool isTopRow, int clutter) {
    if (chance(clutter))
        return draw(-1, 0);
    TileCode tile = isTopRow || chance(clutter) ? Tiles::kEntryTile : Tiles::kPlainTile;
    tile = Tiles::getTileEmptyValue(tile, !chance(clutter / 2));
    tile = Tiles::getButterNewStateValue(tile, chance(clutter * 2));
    tile |= (chance(clutter) ? kGrass : 0) | (chance(clutter) ? kEarth : 0);
    const auto field = [](int percent) { return chance(percent) ? draw(1, 3) : 0; };
    tile = Tiles::getIceNewStateValue(tile, field(clutter * 2));
    tile = Tiles::getFlowerSpriteVAfterElimiate(tile, field(clutter / 2));
    tile = Tiles::getBucketSpriteNewStateValue(tile, field(clutter / 2));
    tile = Tiles::getStoneNewStateValue(tile, field(clutter / 2));
    // An entry with an egg in its code brings nothing else, whose cascades can end with lines still standing.
    return Tiles::isExitTile(tile) ? tile : Tiles::getEggSpriteNewStateValue(tile, field(clutter / 2));
}

int drawStartCode(const RandomLevelOptions& options) {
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

} // namespace

void drawRandomLevel(LevelDefinition& level, const RandomLevelOptions& options) {
    const int clutter = draw(2, 12);
    for (std::size_t row = 0; row < level.tileMap.size(); ++row) {
        for (std::size_t col = 0; col < level.tileMap[row].size(); ++col) {
            level.tileMap[row][col] = drawTile(row + 1 == level.tileMap.size(), clutter);
            level.spritesMap[row][col] = chance(clutter * 3) ? drawStartCode(options) : UnitCode::kRandom;
        }
    }

    const auto addKind = [&](int code, int weight) {
        level.dropKinds.push_back(code);
        level.weights.push_back(weight);
    };
    for (int color = draw(4, 6); color >= 1; --color)
        addKind(color, 10);
    addKind(draw(UnitCode::kEgg0, UnitCode::kEgg3), draw(0, 8));
    addKind(draw(1, 4) + UnitCode::kPollutedOffset, draw(0, 3));
    if (options.hasDonuts)
        addKind(UnitCode::kDonut, draw(0, 3));

    level.missionMode = chance(20) ? MissionMode::KillBoss : MissionMode::Classic;
    for (const int kind : {1, 2, 3, UnitCode::kChocolate, GoalKind::kButter, GoalKind::kFlower, GoalKind::kIce,
                           GoalKind::kHatchedEgg, GoalKind::kDonut})
        if (kind == 1 || chance(40))
            level.addGoal(kind, kUnreachableGoal);
}
