/*
 * Lays out what lies under, over and around the pieces. build makes the box of each cell, then the
 * overlays that its tile asks for, and last the border, for which it looks at the corners where
 * cells meet. The nodes of a cell are kept in its overlays, where setSupertimeBoxBoarder finds the
 * boxes again, so build has to run first. Border pictures and super time sparkles use the same
 * corner shapes and the same table.
 */
#include "Classes/Board/Scenery.h"

#include "Classes/Mission/MatrixDataHelper.h"
#include "Classes/Units/BoxNode.h"
#include "Classes/Units/CellOverlays.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// One bit for each cell round a corner, named by where that cell lies as seen from the corner, so
// that a shape is the sum of the cells that exist.
enum Quadrant : unsigned { LowerLeft = 1, LowerRight = 2, UpperLeft = 4, UpperRight = 8, All = 15 };

struct BorderPiece {
    unsigned shape;
    std::string_view picture;
    bool sparkles;
};

// Shapes 0 and All are left out, since no edge runs through a corner with no cells or with all
// four. Sparkles go with single cells and straight edges, not with diagonals or inner corners.
constexpr BorderPiece kBorderPieces[] = {
    {LowerRight, "back1_1.png", true},
    {LowerLeft, "back1_2.png", true},
    {UpperLeft, "back1_3.png", true},
    {UpperRight, "back1_4.png", true},
    {UpperLeft | UpperRight, "back2_1.png", true},
    {UpperRight | LowerRight, "back2_2.png", true},
    {LowerLeft | LowerRight, "back2_3.png", true},
    {UpperLeft | LowerLeft, "back2_4.png", true},
    {LowerLeft | UpperRight, "back2x_1.png", false},
    {UpperLeft | LowerRight, "back2x_2.png", false},
    {All ^ UpperLeft, "back3_1.png", false},
    {All ^ UpperRight, "back3_2.png", false},
    {All ^ LowerRight, "back3_3.png", false},
    {All ^ LowerLeft, "back3_4.png", false},
};

/// A border picture is one cell large and centred on its corner.
constexpr float kBorderScale = 0.59375f;
constexpr float kBorderReach = 38;
constexpr int kMostIceLayers = 2;

const BorderPiece* findBorderPiece(unsigned shape) {
    const auto* found = std::ranges::find(kBorderPieces, shape, &BorderPiece::shape);
    return found == std::end(kBorderPieces) ? nullptr : found;
}

// Corner (0, 0) gives (-38, -38): the picture is placed by its lower left, so it is moved back by
// its reach to be centred on the corner.
Vec2 borderPointOf(rules::Cell corner) {
    return Vec2(corner.col, corner.row) * UnitSprite::getContentWidth() - kBorderReach;
}

} // namespace

// A transparent tile still gets a box, but no overlays. There is one more row and column of
// corners than of cells, so the far edges get their border too.
void Scenery::build() {
    for (const Cell cell : cells()) {
        auto box = stage().addChild(BoxNode::create(cell.row, cell.col, cells().getTile(cell)), BoardZ::kBox);
        box->setPosition(positionOfItem(cell));
        cells().getOverlays(cell).box = std::move(box);
        if (!MatrixDataHelper::isTransparentTile(cells().getTile(cell))) {
            createUnitBooster(cell);
            createCoverBooster(cell);
        }
    }
    for (const Cell corner : getCorners())
        createBorder(corner);
}

// beginProcessSuperTime calls this on each turn; the exchanged flag lets only the first call
// through, or the particles would pile up.
void Scenery::setSupertimeBoxBoarder() {
    if (std::exchange(m_hasSuperTimeLook, true))
        return;
    for (const Cell cell : cells())
        if (MatrixDataHelper::isBoxShouldInitialized(cells().getTile(cell)))
            cells().getOverlays(cell).box->updateSuperTimeBox();
    for (const Cell corner : getCorners())
        supertimeCreateBorderParticle(corner);
}

// On the outer edge some of the four cells lie off the board, and getTile must report them as
// transparent. At corner (0, 0) of a full board only the UpperRight cell exists, which gives 8 and
// the picture back1_4.png.
unsigned Scenery::getCornerShape(Cell corner) const {
    const auto present = [&](Cell offset, Quadrant quadrant) {
        return MatrixDataHelper::isTransparentTile(cells().getTile(corner + offset)) ? 0u : quadrant;
    };
    return present(rules::kDown + rules::kLeft, LowerLeft) | present(rules::kDown, LowerRight) |
           present(rules::kLeft, UpperLeft) | present({}, UpperRight);
}

void Scenery::createBorder(Cell corner) {
    const BorderPiece* piece = findBorderPiece(getCornerShape(corner));
    if (!piece)
        return;
    const auto sprite = stage().addChild(Sprite::create(piece->picture), BoardZ::kBorder);
    sprite->setAnchor(kLowerLeft);
    sprite->setPosition(borderPointOf(corner));
    sprite->setScale(kBorderScale);
}

void Scenery::supertimeCreateBorderParticle(Cell corner) {
    if (const BorderPiece* piece = findBorderPiece(getCornerShape(corner)); piece && piece->sparkles)
        createBorderParticle(borderPointOf(corner));
}

void Scenery::createBorderParticle(Vec2 borderPoint) {
    // The point is the lower left of the border's picture; the border itself runs through the picture's middle.
    stage().addChild(Particles::createOnce("border.plist", borderPoint + kBorderReach), BoardZ::kBorderParticle);
}

void Scenery::createUnitBooster(Cell cell) {
    const int tile = cells().getTile(cell);
    if (!MatrixDataHelper::isHasUnitBooster(tile))
        return;
    // The order decides when a tile has more than one mark: grass goes before earth, and butter is
    // what remains.
    const auto type = MatrixDataHelper::isHasGrassBooster(tile)   ? UnitBoosterType::Grass
                      : MatrixDataHelper::isHasEarthBooster(tile) ? UnitBoosterType::Earth
                                                                  : UnitBoosterType::Butter;
    auto& under = cells().getOverlays(cell).under;
    under = stage().addChild(UnitBooster::create(cell.row, cell.col, type), BoardZ::kUnderLayer);
    under->setPosition(positionOfItem(cell));
}

void Scenery::createCoverBooster(Cell cell) {
    // The field has room for a third layer, which has neither a picture nor a break.
    const int layers = std::min(MatrixDataHelper::getIceStateValue(cells().getTile(cell)), kMostIceLayers);
    if (layers == 0)
        return;
    // The limited number is passed on, so a tile that asked for three layers is recorded with the
    // two that its cover shows.
    cells().updateTileMap78Bit(cell, layers);
    auto& cover = cells().getOverlays(cell).cover;
    cover = stage().addChild(CoverBooster::create(cell.row, cell.col, CoverBoosterType::Ice, layers), BoardZ::kCover);
    cover->setPosition(positionOfItem(cell));
}
