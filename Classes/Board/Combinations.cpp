/*
 * Fires two boosters that were swapped with each other. Their types select a handler, which asks
 * the rules for the blast, passes the hits to the hits room and adds any beams or other effects. A
 * line with a collect-all records its hits in parts and then starts the removal itself. A bomb
 * with a collect-all takes longer: it first turns other pieces into bombs, keeps count of them in
 * the shared bombPair state, and fires only when the last one is in place.
 */
#include "Classes/Board/Combinations.h"

#include "Classes/Board/BoosterEffects.h"
#include "Classes/Board/Pieces.h"
#include "Classes/Board/Removal.h"
#include "Classes/Board/rules/Predicates.h"
#include "Classes/Units/IAPBoosterUnitSprite.h"
#include "engine/core/Log.h"

using namespace engine;
using rules::Axis;
using enum BoosterHits::Recording;
using enum UnitSpriteType;

namespace {

constexpr int kMostNewBombs = 5;
constexpr float kLeafFlightTime = 0.32f;
constexpr float kLeafSpinTime = 0.8f;
constexpr float kLeafShrinkTime = 0.08f;
constexpr float kNewBombShowTime = 0.16f;
constexpr float kRowCrossDelay = 0.15f;
constexpr float kColumnCrossDelay = 0.2f;
constexpr float kRainbowDelay = 0.3f;

} // namespace

// Both pieces must be boosters, since they are cast to Booster without a test here; ChainCheck
// tests them before it calls.
void Combinations::processIAPBoosterDoubleEliminationAfterSwap(UnitSprite& picked, UnitSprite& target) {
    struct Pair {
        UnitSpriteType one;
        UnitSpriteType other;
        void (Combinations::*fire)(Booster&, Booster&);
    };
    // Each pair is listed in one order only: the four types make four equal pairs and six mixed
    // ones, ten rows in all. A further type would need a row for each partner.
    static constexpr Pair kPairs[] = {
        {BoosterRowLine, BoosterRowLine, &Combinations::processBoosterRowColDoubleLine},
        {BoosterRowLine, BoosterColLine, &Combinations::processBoosterRowColDoubleLine},
        {BoosterColLine, BoosterColLine, &Combinations::processBoosterRowColDoubleLine},
        {BoosterRowLine, BoosterBomb, &Combinations::processBoosterRowBombDouble},
        {BoosterColLine, BoosterBomb, &Combinations::processBoosterColBombDouble},
        {BoosterBomb, BoosterBomb, &Combinations::processBoosterBombBomb},
        {BoosterRowLine, BoosterCollectAll, &Combinations::processBoosterRowCollectAllDouble},
        {BoosterColLine, BoosterCollectAll, &Combinations::processBoosterColCollectAllDouble},
        {BoosterBomb, BoosterCollectAll, &Combinations::processBoosterBombCollectAll},
        {BoosterCollectAll, BoosterCollectAll, &Combinations::processBoosterCollectAllDouble},
    };

    const UnitSpriteType first = picked.getUnitSpriteType();
    const UnitSpriteType second = target.getUnitSpriteType();
    // Matches the types in either order but passes the pieces on as picked and target, not in the
    // table's order. When a row line meets a bomb, `first` may be either of them, so a handler
    // that cares must look at the type.
    for (const Pair& pair : kPairs)
        if ((pair.one == first && pair.other == second) || (pair.one == second && pair.other == first))
            return (this->*pair.fire)(static_cast<Booster&>(picked), static_cast<Booster&>(target));
    // The move's phase is open, and only the end of a cycle closes it.
    rooms().removal->removeUnits();
}

void Combinations::processBoosterRowColDoubleLine(Booster& first, Booster& second) {
    log::info("MatrixBoard::processBoosterRowColDoubleLine begin");
    const auto blast = rules::blastOfLinePair(rooms().hits->beginFiring(), cellOf(first), cellOf(second));
    logTriggers("RowLine", blast);
    rooms().hits->strike(blast, ChainPerPiece);
}

void Combinations::processBoosterRowBombDouble(Booster& first, Booster& second) {
    log::info("MatrixBoard::processBoosterRowBombDouble begin");
    fireLineAndBomb(Axis::Row, first, second, ChainPerPiece);
}

void Combinations::processBoosterColBombDouble(Booster& first, Booster& second) {
    log::info("MatrixBoard::processBoosterColBombDouble begin");
    fireLineAndBomb(Axis::Column, first, second, Overlay);
}

// Rows and columns share this path and differ in the axis and in how the hits are recorded, both
// chosen by the caller. The wide beam gets the cell of the picked piece, whichever of the two that
// is.
void Combinations::fireLineAndBomb(Axis axis, Booster& first, Booster& second, BoosterHits::Recording recording) {
    if (second.getUnitSpriteType() == BoosterBomb)
        second.changeIAPBoosterType(BoosterComboBomb, IAPBoosterUnitType::ComboBomb);
    const auto blast = rules::blastOfLineAndBomb(rooms().hits->beginFiring(), axis, cellOf(first), cellOf(second));
    logTriggers(axis == Axis::Row ? "RowLine" : "ColLine", blast);
    rooms().hits->strike(blast, recording);
    rooms().boosterEffects->showWideBeam({axis, cellOf(first)});
}

void Combinations::processBoosterBombBomb(Booster& first, Booster& second) {
    const auto blast = rules::blastOfBombPair(rooms().hits->beginFiring(), cellOf(first), cellOf(second));
    logTriggers("BombBombLine", blast);
    rooms().hits->strike(blast, Overlay);
}

void Combinations::processBoosterRowCollectAllDouble(Booster& first, Booster& second) {
    fireLineAndCollectAll(Axis::Row, first, second);
}

void Combinations::processBoosterColCollectAllDouble(Booster& first, Booster& second) {
    fireLineAndCollectAll(Axis::Column, first, second);
}

void Combinations::fireLineAndCollectAll(Axis axis, const Booster& first, const Booster& second) {
    const auto cross =
        rules::blastOfLineAndCollectAll(rooms().hits->beginFiring(), axis, cellOf(first), cellOf(second));
    logTriggers(axis == Axis::Row ? "RowLine" : "Three ColLine", cross.firstReaction);
    log::info("t_ThreeColCollectColBoosterVec for ThreeColLine size={}", cross.second.triggers.size());
    playCross(axis, cross, first);
    // playCross only records hits and shows effects, so the removal is started here, once, after
    // all three parts are in.
    rooms().removal->removeUnits();
}

// The first reaction is recorded without a wait, while the first sweep and the second blast wait
// 0.15 s for a row or 0.2 s for a column. Beams get the same wait as the hits they belong to, so
// the two must be changed together.
void Combinations::playCross(Axis axis, const rules::CrossBlast& cross, const Booster& centre) {
    const float wait = axis == Axis::Row ? kRowCrossDelay : kColumnCrossDelay;
    rooms().hits->record(cross.firstSweep, Overlay, wait);
    rooms().hits->record(cross.firstReaction.hits, Overlay);
    rooms().hits->record(cross.second.hits, Overlay, wait);
    rooms().boosterEffects->showBeams(cross.firstReaction.beams);
    rooms().boosterEffects->showBeams(cross.second.beams, wait);
    rooms().boosterEffects->showCollectAllRowColEffect(centre);
}

void Combinations::processBoosterBombCollectAll(Booster& first, Booster& second) {
    // Either booster may be the picked one, so the roles are sorted out before anything uses them.
    const bool isBombFirst = first.getUnitSpriteType() == BoosterBomb;
    const Booster& collectAll = isBombFirst ? second : first;
    // Holds cells rather than references to the sprites, because it runs when the flights end,
    // long after this call has returned.
    const auto countDown = [this, bomb = cellOf(isBombFirst ? first : second), partner = cellOf(collectAll)] {
        processBoosterBombCollectAllReplaceCallBack(bomb, partner);
    };
    rooms().hits->beginFiring();
    const UnitList picks =
        drawUnits(cells().findUnits([&](const UnitSprite& unit) { return rules::isReplaceableUnit(spotOf(unit)); }),
                  kMostNewBombs);
    log::info("ReplaceUnitVec Size {}", picks.size());

    // This state outlives the call, as the landings count it down. Clearing it first drops
    // whatever an earlier pair left.
    auto& pair = state().bombPair;
    pair.clearData();
    for (const UnitRef& pick : picks) {
        // The new bomb waits on the stage at the old piece's position. The grid keeps the old
        // piece until the flight ends.
        const UnitRef newBomb =
            stage().addChild(Booster::create(pick->getRow(), pick->getCol(), BoosterBomb), BoardZ::kUnit);
        newBomb->setPosition(pick->getPosition());
        pair.newBombs.push_back(newBomb);
        pick->setIsStable(false);
        // The count goes up once per launch, so five picks make it 5 and the fifth landing brings
        // it to 0. The bomb must be in the grid before countDown, because the last countDown works
        // out the blast from that grid.
        playTransformation(collectAll, *pick, *newBomb, pair.pendingReplacements++, [this, newBomb, countDown] {
            rooms().pieces->replaceUnitSprite(cellOf(*newBomb), newBomb);
            countDown();
        });
    }
    // Without a flight nothing would land, so the countdown is called by hand to go on to the
    // blast.
    if (picks.empty())
        countDown();
}

void Combinations::playTransformation(const Booster& collectAll, UnitSprite& piece, UnitSprite& newBomb, int /*index*/,
                                      std::function<void()> ended) {
    // Hidden because it lies exactly where the old piece still shows. It appears once the flying
    // sprite has shrunk away, 0.32 + 0.8 + 0.08 = 1.2 s after the launch.
    newBomb.setVisible(false);
    newBomb.setIsStable(false);
    // The steps hold their own references to the old piece and the new bomb, so both stay alive
    // until their step has run.
    const Action flight = sequence(
        eased(Ease::QuadIn, moveTo(kLeafFlightTime, piece.getPosition())),
        call([spun = refTo(piece)] { spun->playRotateDisappear(); }),
        together(rotateTo(kLeafSpinTime, 4 * 360), scaleTo(kLeafSpinTime, 1.4f)), scaleTo(kLeafShrinkTime, 0.f),
        call([shown = refTo(newBomb)] { shown->setVisible(true); }), delay(kNewBombShowTime));
    rooms().boosterEffects->launch("fengye.png", collectAll.getPosition(), flight, std::move(ended))->setScale(0.5f);
}

void Combinations::processBoosterBombCollectAllReplaceCallBack(Cell bomb, Cell collectAll) {
    auto& pair = state().bombPair;
    // Every landing but the last stops here.
    if (--pair.pendingReplacements > 0)
        return;
    // The cells are copied out before clearData drops the list. The grid is then read afresh,
    // since the one from beginFiring predates the new bombs.
    rules::Cells newBombs;
    for (const UnitRef& newBomb : pair.newBombs)
        newBombs.push_back(cellOf(*newBomb));
    pair.clearData();

    const auto blast = rules::blastOfBombAndCollectAll(cells().getGrid(), newBombs, bomb, collectAll);
    logTriggers("BombBombLine", blast);
    log::info("Total impacted unit size {}", blast.hits.size());
    rooms().hits->strike(blast, Overlay, tuning().newBombsDelay);
}

void Combinations::processBoosterCollectAllDouble(Booster& first, Booster& /*second*/) {
    const rules::Cells hits = rules::blastOfCollectAllPair(rooms().hits->beginFiring());
    // The particles are started before strike, while the hit pieces still stand in their cells.
    // The second booster is not needed, as the blast is worked out from the grid alone.
    for (const UnitRef& unit : cells().getUnits(hits))
        unit->playHappyParticle();
    rooms().boosterEffects->showRainbow(first);
    rooms().hits->strike({.hits = hits}, Overlay, kRainbowDelay);
}
