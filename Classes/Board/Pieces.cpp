/*
 * Creates pieces and keeps grid, scene and tile codes in step as they enter, are replaced or
 * leave. A new board is filled cell by cell from the level's data, and each tile code is then
 * matched to the piece that stands there. Later pieces are drawn by weight and dropped in, either
 * step by step through an entry or in one fall from the top. While the board is initializing, a
 * tile code may name the piece; afterwards only the draw counts.
 */
#include "Classes/Board/Pieces.h"

#include "Classes/Board/Hints.h"
#include "Classes/Board/rules/Predicates.h"
#include "Classes/Mission/Mission.h"
#include "Classes/Units/IAPBoosterUnitSprite.h"
#include "Classes/Units/SpecialUnits.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kFirstState = StagedUnitSprite::kFirstState;
constexpr float kEntryStepTime = 0.08f;
/// The speed of a drop from the top.
constexpr float kWindowsPerSecond = 4.5f;

// `codes` must not be empty.
int drawFrom(const std::vector<int>& codes) {
    return codes[static_cast<std::size_t>(randomSource().below(static_cast<int>(codes.size())))];
}

int drawByWeight(const Mission& mission) {
    if (mission.dropKinds.empty())
        return toCode(UnitColor::Red) + randomSource().below(toCode(UnitColor::Brown));
    // Without weights each kind is equally likely.
    if (mission.getUnitWeightSum() < 1)
        return drawFrom(mission.dropKinds);
    // With weights 2, 0 and 3 `rest` starts at 1 to 5: 1 and 2 give the first kind, 3 to 5 the
    // third. Starting at 1 and not 0 is what keeps a kind of weight 0 from being drawn.
    int rest = randomSource().below(mission.getUnitWeightSum()) + 1;
    for (std::size_t i = 0; i < std::min(mission.weights.size(), mission.dropKinds.size()); ++i) {
        rest -= mission.weights[i];
        if (rest <= 0)
            return mission.dropKinds[i];
    }
    // Reached only when the weights walked add up to less than the number drawn.
    return mission.dropKinds.front();
}

} // namespace

void Pieces::createStartUnits() {
    for (const Cell cell : cells()) {
        if (MatrixDataHelper::isUnitShouldInitialized(cells().getTile(cell)))
            createStartUnit(cell);
        else if (!MatrixDataHelper::isTransparentTile(cells().getTile(cell)))
            matchTileToUnit(cell);
    }
}

void Pieces::createStartUnit(Cell cell) {
    if (const UnitRef old = cells().take(cell))
        old->removeFromParent();
    // A start code of 1 or more goes before the tile code, which createAndDropUnit looks at, and
    // before the draw.
    if (const int code = mission().getSpriteInitialIndex(cell.row, cell.col); code >= 1)
        createSpecialUnitInSpecialTile(cell, code);
    else
        createAndDropUnit(cell, 0);
    // Has to come last, as it reads the piece that now stands in the cell.
    matchTileToUnit(cell);
}

void Pieces::createAndDropUnit(Cell cell, int queued) {
    if (createSpecialUnit(cell))
        return;
    const UnitRef unit = createUnit(cell, drawDropCode(cell));
    place(unit);
    if (state().isInitializing)
        return;

    // The queue above the entry is hidden; a piece appears when it is next to go in.
    unit->setIsNeedDropAction(true);
    unit->setPosition(positionOfItem(cell + rules::kUp * (queued + 1)));
    unit->setVisible(queued == 0);
    // With `queued` at 2 the piece starts three cells above the entry, steps to two and to one
    // above it, is shown there and steps in: three steps, 0.24 s.
    for (int height = queued; height >= 1; --height)
        unit->addDropAction(moveTo(kEntryStepTime, positionOfItem(cell + rules::kUp * height)));
    unit->addDropAction(show());
    unit->addDropAction(moveTo(kEntryStepTime, positionOfItem(cell)));
}

void Pieces::createAndDropUnitFromTop(Cell cell, std::optional<float> headerY) {
    if (createSpecialUnit(cell))
        return;
    const UnitRef unit = createUnit(cell, drawDropCode(cell));
    place(unit);
    const Vec2 end = unit->getPosition();
    const float window = windowSize().height;
    // Starts one piece's height under the header line, or half a window above its cell if no line
    // is given.
    const float startY = headerY ? *headerY - unit->getContentSize().height : end.y + window / 2;
    unit->setIsNeedDropAction(true);
    unit->setPosition({end.x, startY});
    // The time depends on the start height, not on the distance. In a window 900 high a start at
    // 810 takes 810 / 4050 = 0.2 s, whichever row the piece falls to.
    unit->addDropAction(moveTo(startY / (kWindowsPerSecond * window), end));
}

// The piece's own row and column decide where it goes, so they must be right before the call.
void Pieces::place(const UnitRef& unit, int zOrder) {
    unit->setPosition(positionOfItem(cellOf(*unit)));
    stage().addChild(unit, zOrder);
    cells().put(cellOf(*unit), unit);
}

// Changes the grid only: unlike place, it neither positions the new piece nor adds it to the
// scene.
void Pieces::replaceUnitSprite(Cell cell, const UnitRef& newUnit) {
    if (const UnitRef old = cells().take(cell)) {
        // The old piece is struck off the hint, the raised and marked lists and each chain's
        // raised pieces, which would otherwise go on naming a piece that has left the board.
        clearHintAndAddedNumUnitVec(*old);
        for (std::size_t i = 0; i < cycle().chains.size(); ++i)
            if (eraseUnit(cycle().chains[i].raisedUnits, *old) > 0)
                log::info("替换的精灵属于某个消除链的受影响精灵，从消除链中删除 {}, row={}, col={}", i, cell.row,
                          cell.col);
        old->setIsStable(true);
        old->removeFromParent();
    }
    cells().put(cell, newUnit);
}

// Takes the piece out of the grid but not out of the scene, so the caller can still animate it,
// and asks for the gap to be filled.
UnitRef Pieces::vacate(Cell cell) {
    cycle().setIsNeedFillVacanies(true);
    return cells().take(cell);
}

void Pieces::clearHintAndAddedNumUnitVec(const UnitSprite& unit) {
    rooms().hints->forget(unit);
    eraseUnit(state().raisedUnits, unit);
    eraseUnit(cycle().markedUnits, unit);
}

bool Pieces::createSpecialUnit(Cell cell) {
    // The tile code names the level's first pieces only. Were the refill to read it, an entry with an egg in its code
    // would bring nothing but eggs, which line up again and again.
    if (!state().isInitializing)
        return false;
    const int tile = cells().getTile(cell);
    if (rules::isFixture({.tile = tile})) {
        if (MatrixDataHelper::isFlowerSprite(tile))
            place(createUnit(cell, UnitCode::kFlower));
        else if (const int bucket = MatrixDataHelper::getBucketSpriteInitState(tile); bucket > 0)
            place(BucketUnitSprite::create(cell.row, cell.col, UnitSpriteType::Bucket, bucket));
        else
            place(createUnit(cell, UnitCode::kStone));
        return true;
    }
    // The level's code, not the live one: a start line may have taken this egg already, and cleared its field.
    const int egg = MatrixDataHelper::getEggSpriteInitState(mission().getTile(cell.row, cell.col));
    if (egg > 0)
        place(createUnit(cell, UnitCode::kEgg0 + egg), BoardZ::kUnderLayer);
    return egg > 0;
}

void Pieces::createSpecialUnitInSpecialTile(Cell cell, int code) {
    place(createUnit(cell, code));
}

UnitRef Pieces::createUnit(Cell cell, int code) const {
    const auto [row, col] = cell;
    const auto type = typeOfCode(code);
    if (type == UnitSpriteType::Donut && tuning().hasDonuts)
        return DonutSprite::create(row, col);
    if (type == UnitSpriteType::Flower)
        return MultiStateUnitSprite::create(row, col, type, kFirstState);
    if (type == UnitSpriteType::Bucket)
        return BucketUnitSprite::create(row, col, type, kFirstState);
    if (type == UnitSpriteType::Stone)
        return StoneUnitSprite::create(row, col);
    if (isEgg(code))
        return EggUnitSprite::create(row, col, type, eggState(type));
    if (isBooster(type))
        return IAPBoosterUnitSprite::create(row, col, type);

    // A polluted code is a plain one plus an offset: the sprite gets the plain code, and the
    // pollution becomes a state of the piece.
    const bool isPolluted = isPollutedColor(code);
    auto unit = UnitSprite::create(row, col, isPolluted ? code - UnitCode::kPollutedOffset : code);
    unit->setPolluteState(isPolluted);
    return unit;
}

int Pieces::drawDropCode(Cell cell) const {
    const int code = drawByWeight(mission());
    // An egg is not dropped into a cell with this ice if the level has a plain kind to offer. The
    // second draw ignores the weights; with no plain kind the egg stays.
    if (!isEgg(code) || !MatrixDataHelper::isTwoIceBooster(cells().getTile(cell)))
        return code;
    std::vector<int> plainCodes = mission().dropKinds;
    std::erase_if(plainCodes, [](int kind) { return kind > UnitCode::kLastPlain; });
    return plainCodes.empty() ? code : drawFrom(plainCodes);
}

// A level can name a flower, bucket or stone in the tile code, in the start code, or differently in each. The rules go
// by the tile, so it has to tell of the piece that really stands there.
void Pieces::matchTileToUnit(Cell cell) {
    const rules::Spot spot = cells().getSpot(cell);
    const auto stateIf = [&](UnitSpriteType type) {
        // The cast holds because the type is compared first. For a piece of another type the
        // result is 0, which clears the field.
        return spot.type == type ? static_cast<const StagedUnitSprite&>(*cells().getUnit(cell)).getState() : 0;
    };
    cells().updateTileMap56Bit(cell, stateIf(UnitSpriteType::Flower));
    cells().updateTileMap1213Bit(cell, stateIf(UnitSpriteType::Bucket));
    // The stone's state comes from the tile, not from the piece. A stone named only by the start
    // code has 0 there, and is raised to 1 so that the tile tells of a stone at all.
    cells().updateTileMap1920Bit(
        cell, spot.type == UnitSpriteType::Stone ? std::max(MatrixDataHelper::getStoneStateValue(spot.tile), 1) : 0);
    cells().updateTileMap910Bit(cell, isEgg(spot.type) ? eggState(spot.type) : 0);
}
