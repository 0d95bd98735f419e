/*
 * Turns a swapped booster into hits on the board. Bombs and line boosters work out their blast and
 * strike at once; an air drop and a collect-all first send out flights, count them in boosterUse,
 * and go on when the last one has ended. On each of these paths beginFiring comes first, since it
 * clears the last cycle and gives the grid from which a blast is worked out.
 */
#include "Classes/Board/Boosters.h"

#include "Classes/Board/BoosterEffects.h"
#include "Classes/Board/BoosterHits.h"
#include "Classes/Board/Effects.h"
#include "Classes/Board/Pieces.h"
#include "Classes/Board/Removal.h"
#include "Classes/Board/rules/Predicates.h"
#include "Classes/Sound/SoundHelper.h"
#include "Classes/Units/IAPBoosterUnitSprite.h"
#include "Classes/Units/SpecialUnits.h"
#include "engine/core/Log.h"

using namespace engine;
using enum BoosterHits::Recording;

namespace {

constexpr float kDropFlightTime = 0.8f;
constexpr float kDropShineTime = 0.32f;
constexpr BoosterEffects::StarTimes kStarTimes{.flight = 0.16f, .shine = 0.16f, .shrink = 0.16f};

UnitRef createLike(const UnitSprite& model, rules::Cell cell) {
    const UnitSpriteType type = model.getUnitSpriteType();
    if (isEgg(type))
        return EggUnitSprite::create(cell.row, cell.col, type, eggState(type));
    return UnitSprite::create(cell.row, cell.col, model.getUnitIndex());
}

} // namespace

void Boosters::processIAPBoosterEliminationAfterSwap(UnitSprite& picked, UnitSprite& target) {
    // With two boosters, the target goes off and the picked one is its partner.
    if (rules::isIAPBoosterUnit(spotOf(target)))
        fire(target, &picked);
    else
        fire(picked, &target);
}

void Boosters::fire(UnitSprite& booster, const UnitSprite* partner) {
    switch (booster.getUnitSpriteType()) {
    case UnitSpriteType::BoosterBomb:
        return processBoosterBomb(booster);
    case UnitSpriteType::BoosterRowLine:
        return processBoosterRowLine(booster);
    case UnitSpriteType::BoosterColLine:
        return processBoosterColLine(booster);
    // This case and the next two dereference the partner untested, so it may be null only for the
    // other types.
    case UnitSpriteType::BoosterThreeLine:
        return processBoosterThreeLine(booster, *partner);
    case UnitSpriteType::BoosterAirDrop:
        return processBoosterAirDrop(booster, *partner);
    case UnitSpriteType::BoosterCollectAll:
        return processIAPBoosterCollectorAll(&booster, *partner);
    default:
        // The move's phase is open, and only the end of a cycle closes it.
        return rooms().removal->removeUnits();
    }
}

void Boosters::processBoosterBomb(const UnitSprite& bomb) {
    strike("Bomb", rules::blastOfBomb(rooms().hits->beginFiring(), cellOf(bomb)));
}

void Boosters::processBoosterRowLine(const UnitSprite& line) {
    strike("RowLine", rules::blastOfLine(rooms().hits->beginFiring(), rules::Axis::Row, cellOf(line)));
}

void Boosters::processBoosterColLine(const UnitSprite& line) {
    strike("colLine", rules::blastOfLine(rooms().hits->beginFiring(), rules::Axis::Column, cellOf(line)));
}

void Boosters::strike(std::string_view name, const rules::Blast& blast) {
    // The triggers are only logged here; the strike uses the blast's beams and hits.
    logTriggers(name, blast);
    rooms().hits->strike(blast, ChainPerPiece);
}

void Boosters::processBoosterThreeLine(const UnitSprite& booster, const UnitSprite& partner) {
    const rules::Grid grid = rooms().hits->beginFiring();
    SoundHelper::getInstance().playSoundEffect(SoundName::kBoosterLine);
    rooms().hits->strike(rules::collectBoosterThreeLineImpactUnit(grid, cellOf(booster), cellOf(partner)),
                         ChainPerPiece);
}

void Boosters::processBoosterAirDrop(UnitSprite& booster, const UnitSprite& partner) {
    rooms().hits->beginFiring();
    const UnitList candidates =
        cells().findUnits([&](const UnitSprite& unit) { return rules::isIAPBoosterReplaceableUnit(spotOf(unit)); });
    // The cast is unchecked and relies on fire having matched BoosterAirDrop.
    const UnitList targets = drawUnits(candidates, static_cast<IAPBoosterUnitSprite&>(booster).getCreateNewUnitNum());

    booster.setIsStable(false);
    int& pending = state().boosterUse.pendingBoosterRemovals;
    // The count before each rise serves as the flight's index: counting from 0, three targets get
    // curves 0, 1 and 2 and leave 3 pending.
    for (const UnitRef& target : targets)
        drop(booster, partner, *target, pending++);
    // With no landing to call back, the cycle has to be started from here, or the move's phase
    // would stay open. The callback then lowers a count of 0 to -1, which still passes its test.
    if (targets.empty())
        processIAPBoosterEliminatingCallBack(booster);
}

void Boosters::drop(UnitSprite& booster, const UnitSprite& model, UnitSprite& target, int index) {
    UnitSprite& piece = *stage().addChild(createLike(model, cellOf(target)), BoardZ::kDroppedUnit);
    piece.setPosition(booster.getPosition());
    piece.setIsStable(false);
    target.setIsStable(false);
    target.runBigShineActionBeforeEliminate();
    rooms().effects->showExplodeUnitEffect(target);

    const Vec2 end = target.getPosition();
    // A plain reference to the piece is enough in these lambdas, because they run as actions of
    // the piece itself.
    const Action takeCell = call([this, &piece] {
        rooms().pieces->replaceUnitSprite(cellOf(piece), refTo(piece));
        piece.runBigShineActionBeforeEliminate();
    });
    // The booster is held by a counted reference, since the last landing still needs it. The new
    // piece takes the cell after 0.8 seconds and comes to rest 0.32 later, 1.12 in all.
    const Action settle = call([this, &piece, source = refTo(booster)] {
        rooms().effects->showExplodeUnitEffect(piece);
        piece.setZOrder(BoardZ::kUnit);
        piece.setIsStable(true);
        processIAPBoosterEliminatingCallBack(*source);
    });
    piece.run(sequence(curveTo(kDropFlightTime, getBezierControlPoint(booster.getPosition(), end, index), end),
                       takeCell, delay(kDropShineTime), settle));
}

void Boosters::processIAPBoosterEliminatingCallBack(UnitSprite& booster) {
    // With three drops, the first two landings stop here, at 2 and 1. The third goes on to record
    // the booster itself, which is what this cycle removes; the dropped pieces stay.
    if (--state().boosterUse.pendingBoosterRemovals > 0)
        return;
    rooms().hits->processUnitForIAPBooster(booster, 0);
    rooms().removal->removeUnits();
}

void Boosters::processIAPBoosterCollectorAll(UnitSprite* booster, const UnitSprite& partner) {
    const rules::Grid grid = rooms().hits->beginFiring();
    const UnitList targets = cells().getUnits(rules::collectBoosterCollectAllImpactUnit(grid, cellOf(partner)));
    auto& use = state().boosterUse;
    use.impactedUnits = targets;
    // The booster is added apart from the targets: it is struck along with them but gets no star,
    // so five targets make five flights and six impacted pieces.
    if (booster)
        use.impactedUnits.push_back(refTo(*booster));
    for (const UnitRef& unit : use.impactedUnits)
        unit->setIsStable(false);

    const Vec2 origin = booster ? booster->getPosition() : partner.getPosition();
    for (const UnitRef& target : targets)
        rooms().boosterEffects->sendStar(origin, *target, use.pendingCollectAllFlights++, kStarTimes,
                                         [this] { processIAPBoosterCollectorAllCallBack(); });
    // No star will call back, so the callback is run by hand to get the cycle started.
    if (targets.empty())
        processIAPBoosterCollectorAllCallBack();
}

void Boosters::processIAPBoosterCollectorAllCallBack() {
    auto& use = state().boosterUse;
    // The count is lowered inside the log call's arguments, so without this line the flights would
    // never run out.
    log::info("processIAPBoosterCollectorAllCallBack {}", --use.pendingCollectAllFlights);
    if (use.pendingCollectAllFlights > 0)
        return;
    // Only the hits are filled in, so the strike shows no beams.
    rules::Blast blast;
    for (const UnitRef& unit : use.impactedUnits) {
        // Those that leave become unstable again; one that its ice saves must be left at rest.
        unit->setIsStable(true);
        rooms().hits->processAroundMultiStateUnit(*unit);
        blast.hits.push_back(cellOf(*unit));
    }
    // Overlay gathers the pieces into one chain, except eggs and those that cannot be eliminated;
    // ChainPerPiece gives each its own. Six ordinary pieces thus make one chain or six.
    rooms().hits->strike(blast, tuning().collectAllMakesOneChain ? Overlay : ChainPerPiece);
}
