/*
 * Sorts the pieces that a booster reaches into chains or impacted special pieces, then lets the
 * removal run. The last cycle is cleared first, through clear or beginFiring; then cells are
 * recorded, and strike starts the new cycle once they are. Pieces that cannot be eliminated go to
 * the neighbours' handling instead of a chain.
 */
#include "Classes/Board/BoosterHits.h"

#include "Classes/Board/BoosterEffects.h"
#include "Classes/Board/ChainCheck.h"
#include "Classes/Board/Neighbours.h"
#include "Classes/Board/Removal.h"
#include "Classes/Board/rules/Predicates.h"
#include "engine/core/Log.h"

namespace {

void join(EliminateChainObj& chain, UnitSprite& unit) {
    unit.setIsNeedRemove(true);
    // Each joined piece takes over as key and colour, so a chain of several ends up with those of
    // its last piece.
    chain.keyUnit = engine::refTo(unit);
    chain.color = unit.getUnitIndex();
    chain.units.push_back(chain.keyUnit);
}

} // namespace

void logTriggers(std::string_view name, const rules::Blast& blast) {
    engine::log::info("t_collectBoosterVec for {} size={}", name, blast.triggers.size());
}

void BoosterHits::clear() {
    rooms().chainCheck->clearEliminateInfoAndState();
    rooms().chainCheck->clearMatrixUnitsStateforEliminating();
}

rules::Grid BoosterHits::beginFiring() {
    rooms().chainCheck->updateStateForUseSwapBooster(true);
    return cells().getGrid();
}

void BoosterHits::record(const rules::Cells& hits, Recording recording, float delay) {
    const UnitList units = cells().getUnits(hits);
    if (recording == Recording::Overlay) {
        processUnitForOverlayBooster(units, delay);
        return;
    }
    for (const UnitRef& unit : units)
        processUnitForIAPBooster(*unit, delay);
}

void BoosterHits::strike(const rules::Blast& blast, Recording recording, float delay) {
    rooms().boosterEffects->showBeams(blast.beams);
    record(blast.hits, recording, delay);
    // Removal works on what was just recorded, so it has to come last. It is started even when
    // nothing was hit.
    rooms().removal->removeUnits();
}

void BoosterHits::processUnitForIAPBooster(UnitSprite& unit, float delay) {
    if (!rules::isEliminateableUnit(spotOf(unit))) {
        rooms().neighbours->addImpactUnit(unit);
        return;
    }
    EliminateChainObj& chain = cycle().chains.emplace_back();
    chain.type = EliminateChainInfoType::BoosterSingle;
    chain.isKeyUnitRequired = isRequiredUnit(unit);
    // The worth is taken whether or not the piece is required; recordOverlay adds up only the
    // required ones.
    chain.collectNum = unit.getUnitNum();
    chain.showPosition = unit.getPosition();
    chain.delay = delay;
    join(chain, unit);
}

void BoosterHits::processUnitForOverlayBooster(const UnitList& units, float delay) {
    recordOverlay(units, delay);
}

void BoosterHits::processUnitForOverlayBoosterWithType(const UnitList& units, float delay, EliminateChainInfoType type,
                                                       const UnitRef& key) {
    if (EliminateChainObj* chain = recordOverlay(units, delay)) {
        chain->type = type;
        chain->keyUnit = key ? key : chain->units.front();
    }
}

void BoosterHits::processAroundMultiStateUnit(const UnitSprite& unit) {
    if (cells().isCovered(cellOf(unit)))
        return;
    for (const Cell side : rules::kSides)
        if (const UnitRef& neighbour = cells().getUnit(cellOf(unit) + side))
            rooms().neighbours->processSpecialUnitsWhenEliminate(*neighbour);
}

EliminateChainObj* BoosterHits::recordOverlay(const UnitList& units, float delay) {
    // Built as a local because processUnitForIAPBooster appends to the cycle's chains inside the
    // loop, which could move the vector's elements and leave a reference dangling. It also puts
    // the single chains first: an egg and two ordinary pieces give the egg's chain, then one chain
    // of two.
    EliminateChainObj chain;
    chain.type = EliminateChainInfoType::Overlay;
    chain.isKeyUnitRequired = true;
    chain.delay = delay;
    for (const UnitRef& unit : units) {
        const rules::Spot spot = spotOf(*unit);
        if (isEgg(spot.type) || !rules::isEliminateableUnit(spot)) {
            processUnitForIAPBooster(*unit, delay);
            continue;
        }
        join(chain, *unit);
        if (isRequiredUnit(*unit))
            chain.collectNum += unit->getUnitNum();
    }
    // The pointer holds only until the next chain is appended.
    return chain.units.empty() ? nullptr : &cycle().chains.emplace_back(std::move(chain));
}
