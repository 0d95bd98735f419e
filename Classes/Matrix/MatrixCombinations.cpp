/*
 * Fires pairs of boosters and plays their effects. The line pairs collect the boosters they set
 * off, have the rules work out the blast and pass it to the hits room, while pairs with a bomb go
 * through the shared code of Combinations. The last two methods only stage results handed to them:
 * a cross as two timed bands, and a transformation as a flying star.
 */
#include "Classes/Matrix/MatrixCombinations.h"

#include "Classes/Board/BoosterEffects.h"
#include "Classes/Units/IAPBoosterUnitSprite.h"
#include "engine/core/Log.h"

using namespace engine;
using rules::Axis;
using enum BoosterHits::Recording;

namespace {

// Time between one step of a cross and the next.
constexpr float kBandDelay = 0.6f;
constexpr BoosterEffects::StarTimes kStarTimes{.flight = 0.32f, .shine = 0.32f, .shrink = 0.56f};

} // namespace

// A column line in first place goes to the other method, which turns the second booster into a row
// line. Otherwise both keep their types.
void MatrixCombinations::processBoosterRowColDoubleLine(Booster& first, Booster& second) {
    if (first.getUnitSpriteType() == UnitSpriteType::BoosterColLine) {
        processBoosterColRowDoubleLine(first, second);
        return;
    }
    log::info("Matrix::processBoosterRowColDoubleLine begin");
    fireBothLines(first, second);
}

void MatrixCombinations::processBoosterColRowDoubleLine(Booster& first, Booster& second) {
    log::info("Matrix::processBoosterColRowDoubleLine begin");
    // The type must change before fireBothLines takes its grid, or the blast would be worked out
    // with the old one.
    second.changeIAPBoosterType(UnitSpriteType::BoosterRowLine, IAPBoosterUnitType::RowLine);
    fireBothLines(first, second);
}

// The boosters that go off with them are those in the first one's row and the second one's column, whichever way the
// two lines point.
void MatrixCombinations::fireBothLines(const Booster& first, const Booster& second) {
    const rules::Grid grid = rooms().hits->beginFiring();
    // With the first booster in row 3 and the second in column 5, the triggers come from the whole
    // of row 3 and then the whole of column 5. Those already found are passed to the second
    // search.
    rules::Cells triggers = rules::findTriggers(grid, rules::wholeLine(grid, Axis::Row, cellOf(first)));
    for (const Cell cell : rules::findTriggers(grid, rules::wholeLine(grid, Axis::Column, cellOf(second)), triggers))
        triggers.push_back(cell);
    rooms().hits->strike(rules::detonate(grid, triggers, {cellOf(first), cellOf(second)}), ChainPerPiece);
}

void MatrixCombinations::processBoosterRowBombDouble(Booster& first, Booster& second) {
    log::info("Matrix:processBoosterRowBombDouble begin");
    fireLineAndBomb(Axis::Row, first, second, ChainPerPiece);
}

void MatrixCombinations::processBoosterColBombDouble(Booster& first, Booster& second) {
    log::info("Matrix::processBoosterColBombDouble begin");
    fireLineAndBomb(Axis::Column, first, second, ChainPerPiece);
}

void MatrixCombinations::processBoosterBombBomb(Booster& first, Booster& second) {
    log::info("Matrix::processBoosterRowColDoubleLine begin");
    Combinations::processBoosterBombBomb(first, second);
}

void MatrixCombinations::playCross(Axis axis, const rules::CrossBlast& cross, const Booster& centre) {
    // The second band waits for the first reaction only if there is one: it starts after 0.6
    // seconds when the first band set nothing off, and after 1.2 when it did.
    const float wait = cross.firstReaction.hits.empty() ? kBandDelay : 2 * kBandDelay;
    rooms().hits->record(cross.firstReaction.hits, Overlay);
    rooms().hits->record(cross.firstSweep, Overlay, kBandDelay);
    rooms().hits->record(cross.second.hits, Overlay, wait);

    BoosterEffects& effects = *rooms().boosterEffects;
    effects.showWideBeam({axis, cellOf(centre)});
    effects.showBeams(cross.firstReaction.beams, kBandDelay);
    effects.showBeams(cross.second.beams, wait);
    // The beam is worked out now and stored in the callback, so the centre booster need not exist
    // any more when it runs. The effects room is held by reference and must.
    stage().after(wait, [&effects, beam = rules::Beam{crossing(axis), cellOf(centre)}] { effects.showWideBeam(beam); });
}

void MatrixCombinations::playTransformation(const Booster& collectAll, UnitSprite& piece, UnitSprite& /*newBomb*/,
                                            int index, std::function<void()> ended) {
    // The star flies from the collect-all to the piece, and the new bomb plays no part. The
    // callback is handed on to the star, not called here.
    rooms().boosterEffects->sendStar(collectAll.getPosition(), piece, index, kStarTimes, std::move(ended));
}
