/*
 * Carries the effect of a chain to the cells beside its pieces. Each neighbour found there is
 * offered to the cycle's lists of impacted pieces and then considered for more worth. Raised
 * pieces are remembered in the board's state as well as in the chain, so that a later move which
 * does not collect them can lower them again.
 */
#include "Classes/Board/Neighbours.h"

#include "Classes/Board/rules/Predicates.h"
#include "Classes/Units/SpecialUnits.h"

void Neighbours::processElimianteInfoChain() {
    for (auto& chain : cycle().chains) {
        if (chain.type > EliminateChainInfoType::Five || (chain.isPolluted && !tuning().pollutedChainsTouchNeighbours))
            continue;
        // Relies on the order of the enum: types up to HorizontalThree gain 1. Longer chains up to
        // Five pass 0, but still hit special neighbours.
        const bool isThree = chain.type <= EliminateChainInfoType::HorizontalThree;
        eliminateRuleSingleChain(chain, isThree ? 1 : 0);
    }
}

void Neighbours::eliminateRuleSubtract() {
    if (cycle().markedUnits.empty())
        return;
    UnitList stillRaised;
    for (const UnitRef& unit : state().raisedUnits) {
        // A marked piece drops off the list with its worth untouched.
        if (isVectorContainUnit(cycle().markedUnits, *unit))
            continue;
        unit->subtractUnitNum(0);
        if (unit->getUnitNum() > 1)
            stillRaised.push_back(unit);
    }
    state().raisedUnits = std::move(stillRaised);
}

void Neighbours::processSpecialUnitsWhenEliminate(UnitSprite& unit) {
    if (!tuning().iceShieldsSpecialUnits || !cells().isCovered(cellOf(unit)))
        addImpactUnit(unit);
}

void Neighbours::addImpactUnit(UnitSprite& unit) {
    // The type alone decides the cast, so a piece has to be built as the class that belongs to its
    // type.
    switch (unit.getUnitSpriteType()) {
    case UnitSpriteType::Flower:
        addOnce(cycle().impactedFlowers, static_cast<MultiStateUnitSprite&>(unit));
        break;
    case UnitSpriteType::Bucket:
        addOnce(cycle().impactedBuckets, static_cast<BucketUnitSprite&>(unit));
        break;
    case UnitSpriteType::Stone:
        addOnce(cycle().impactedStones, static_cast<StoneUnitSprite&>(unit));
        break;
    case UnitSpriteType::Donut:
        addOnce(cycle().impactedDonuts, static_cast<DonutSprite&>(unit));
        break;
    default:
        break;
    }
}

bool Neighbours::isAllowAdditionUnitNum(const UnitSprite& unit) const {
    const rules::Spot spot = spotOf(unit);
    return rules::isSwapEnabled(spot.tile) && !rules::isBreakableEggUnit(spot) && !unit.getIsEarthPolluted();
}

void Neighbours::eliminateRuleSingleChain(EliminateChainObj& chain, int gain) {
    for (const UnitRef& unit : chain.units) {
        // Ice takes the hit for this piece, so its neighbours feel nothing.
        if (cells().isCovered(cellOf(*unit)))
            continue;
        for (const Cell side : rules::kSides) {
            const UnitRef& neighbour = cells().getUnit(cellOf(*unit) + side);
            if (!neighbour || neighbour->getIsNeedRemove())
                continue;
            processSpecialUnitsWhenEliminate(*neighbour);
            addNumAddedUnitSprite(*neighbour, chain, gain);
        }
    }
}

void Neighbours::addNumAddedUnitSprite(UnitSprite& unit, EliminateChainObj& chain, int gain) {
    // The flag limits a piece to one gain: beside two pieces of a three it gains 1, not 2. It is
    // set for a gain of 0 too, so until it is cleared the first chain to arrive decides.
    if (!isRequiredUnit(unit) || unit.getIsNumAdded() || !isAllowAdditionUnitNum(unit))
        return;
    unit.addUnitNum(gain, false);
    unit.setIsNumAdded(true);
    if (unit.getUnitNum() > 1) {
        addOnce(state().raisedUnits, unit);
        addOnce(chain.raisedUnits, unit);
    }
}
