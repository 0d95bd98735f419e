/*
 * Takes single pieces off the board during a removal cycle and counts them towards the level's
 * goals. A piece is credited first and then either flies or pops; its cell is vacated during a
 * flight or at the end of a pop, and last the sprite is removed and the counter redrawn. Cell and
 * sprite can thus leave at different times. Vacating a cell also lowers one of the cycle's pending
 * counts and has the removal room check its state, so it must happen exactly once for a piece.
 */
#include "Classes/Board/Collection.h"

#include "Classes/Board/BoardHost.h"
#include "Classes/Board/Effects.h"
#include "Classes/Board/IceAndButter.h"
#include "Classes/Board/Pieces.h"
#include "Classes/Board/Removal.h"
#include "Classes/Board/rules/Predicates.h"
#include "Classes/Mission/Mission.h"
#include "Classes/Units/IAPBoosterUnitSprite.h"
#include "Classes/Widgets/MissionRequirePlayLayerNode.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kSwellTime = 0.1f;
constexpr float kStaggerStep = 0.02f;

// The booster lies across its chain: a vertical four leaves a row line, a horizontal four a column
// line. Chain types not listed here leave nothing.
constexpr std::pair<EliminateChainInfoType, UnitSpriteType> kBoosterOfChain[] = {
    {EliminateChainInfoType::VerticalFour, UnitSpriteType::BoosterRowLine},
    {EliminateChainInfoType::HorizontalFour, UnitSpriteType::BoosterColLine},
    {EliminateChainInfoType::TAndL, UnitSpriteType::BoosterBomb},
    {EliminateChainInfoType::Five, UnitSpriteType::BoosterCollectAll},
};

// Place 0 leaves at once, place 1 after 2 * 0.02 = 0.04 s and place 2 after 0.06 s.
float staggerOf(int place) {
    return place == 0 ? 0 : static_cast<float>(place + 1) * kStaggerStep;
}

// The first match wins, so a piece belongs to one count only. The reference lets the caller change
// that count in place.
int& counterOf(const rules::Spot& spot, MatrixEliminateHanlder::Pending& pending) {
    if (rules::isDonutSprite(spot))
        return pending.m_willImpactDonutNum;
    if (spot.type == UnitSpriteType::Flower)
        return pending.flowerCollections;
    return rules::isBreakableEggUnit(spot) ? pending.eggUnits : pending.ordinaryUnits;
}

} // namespace

void Collection::collectUnitAndCreateBooster(UnitSprite& unit, const Departure& departure) {
    const Goal goal = reportToGoal(unit, departure.isKey);
    unit.setZOrder(BoardZ::kLeavingUnit);
    unit.setIsStable(false);
    // A polluted piece pops even when a goal wants it. Its credit has been given already, and the
    // goal is passed on so that the counter is still redrawn.
    const bool flies = goal && !unit.getIsEarthPolluted();
    unit.run(sequence(delay(departure.delay + staggerOf(departure.place)),
                      flies ? fly(unit, goal, departure) : pop(unit, goal, departure.chainIndex)));
}

void Collection::collectUnitAndCreateBoosterWithUCBooster(UnitSprite& unit, const Departure& departure) {
    rooms().iceAndButter->collectUnderBooster(unit, 0);
    // On a true result the piece is not collected: no goal is credited and no leaving animation
    // starts here.
    if (!rooms().iceAndButter->collectCoverBooster(unit, true))
        collectUnitAndCreateBooster(unit, departure);
}

void Collection::removeUncollected(UnitSprite& unit) {
    clearAndResetMatrixDataCreateBooster(cellOf(unit), kNoChain);
    collectUnitAndCreateBoosterEndCallback(unit, nullptr);
}

Collection::Goal Collection::findGoal(int kind) const {
    const auto& goals = host().getRequireNodeUIVec();
    const auto found = std::ranges::find(goals, kind, &MissionRequirePlayLayerNode::getUnitType);
    return found == goals.end() ? nullptr : *found;
}

void Collection::credit(MissionRequirePlayLayerNode& goal, int worth) {
    goal.setLeftNum(goal.getLeftNum() - worth);
    goal.addFinishNum(worth);
    host().updateKillBossState(mission().getKillBossFinishPercent());
}

// The finish check sits here and not in credit, so for a flying piece it waits until the flight is
// over.
void Collection::showCredit(MissionRequirePlayLayerNode& goal) {
    goal.updateLeftNum();
    host().checkFinishState();
}

Vec2 Collection::transformHeaderRequireNodePos(const MissionRequirePlayLayerNode& goal) const {
    return stage().toLocal(goal.getWorldPosition());
}

Collection::Goal Collection::reportToGoal(const UnitSprite& unit, bool isKey) {
    Goal goal = findGoal(unit.getRequiredIndex());
    if (!goal)
        return nullptr;

    int worth = unit.getUnitNum();
    // The boss bonus is added once per cycle, to the first unpolluted key that has a goal. With
    // pieces worth 1 and a bonus of 5, that key would count 6 and later ones 1.
    if (mission().isKillBoss() && isKey && !unit.getIsEarthPolluted() && !cycle().getIsKillBossConfigNumAdded()) {
        worth += mission().getKillBossSelectedConfigNum();
        cycle().setIsKillBossConfigNumAdded(true);
    }
    credit(*goal, worth);
    return goal;
}

Action Collection::pop(UnitSprite& unit, const Goal& goal, int chainIndex) {
    return sequence(scaleTo(0.05f, 1.3f), scaleTo(0.1f, 0.f), call([this, &unit, goal, chainIndex] {
                        rooms().effects->showExplodeUnitEffect(unit);
                        clearAndResetMatrixDataCreateBooster(cellOf(unit), chainIndex);
                        collectUnitAndCreateBoosterEndCallback(unit, goal);
                    }));
}

Action Collection::fly(UnitSprite& unit, const Goal& goal, const Departure& departure) {
    const Vec2 start = unit.getPosition();
    const Vec2 end =
        mission().isKillBoss() ? stage().toLocal(host().getBossWorldPosition()) : transformHeaderRequireNodePos(*goal);
    // Only the climb sets the time: rising half the window height takes 0.5 s, and a target level
    // with the piece or below it takes none.
    const float time = std::max(end.y - start.y, 0.f) / windowSize().height;
    const float swing = UnitSprite::getContentWidth() / 2 * (departure.place % 2 != 0 ? 1.f : -1.f);

    const Action takeOff = call([this, &unit] { rooms().effects->showExplodeUnitEffect(unit); });
    const Action flight = together(curveTo(time, {start.x + swing, (start.y + end.y) / 2}, end),
                                   sequence(scaleTo(time / 6, 2.f), delay(time / 3), scaleTo(time / 6, 1.f)));
    const Action strike = call([this, &unit] {
        rooms().effects->showRequiredCollectedEndEffect(unit);
        unit.playBossHitSound();
        host().playBossHitAnimation();
    });
    const Action vanish = call([this, &unit, goal] { collectUnitAndCreateBoosterEndCallback(unit, goal); });

    // The cell is given up early in the flight, so that the refill need not wait for the landing.
    const float cellTime = kSwellTime + (cycle().getIsCollectedUnitOverLimit() ? time : time / 3);
    // The cell is worked out now and kept by value. In a flight of 0.6 s it is given up at 0.1 +
    // 0.2 = 0.3 s, or at 0.7 s when over the limit. Both come before vanish, which removes the
    // sprite at 0.94 s.
    const Action leaveCell = call([this, cell = cellOf(unit), chainIndex = departure.chainIndex] {
        clearAndResetMatrixDataCreateBooster(cell, chainIndex);
    });
    return together(sequence(delay(cellTime), leaveCell), sequence(scaleTo(kSwellTime, 1.5f), takeOff, flight, strike,
                                                                   delay(0.04f), scaleTo(0.2f, 0.f), vanish));
}

void Collection::clearAndResetMatrixDataCreateBooster(Cell cell, int chainIndex) {
    // Must come before vacate, as the count is chosen by what still stands in the cell.
    --counterOf(cells().getSpot(cell), cycle().pending);
    const UnitRef leaving = rooms().pieces->vacate(cell);
    leaving->setIsStable(true);
    if (chainIndex != kNoChain)
        createBooster(*leaving, cycle().getChain(chainIndex));
    if (leaving->getUnitSpriteType() == UnitSpriteType::BoosterBomb)
        rooms().effects->showExplodeBombEffect(*leaving);
    // Comes last, so that the lowered count and any new booster are in place when the removal room
    // looks.
    rooms().removal->checkEliminatingState();
}

void Collection::createBooster(const UnitSprite& leaving, const EliminateChainObj& chain) {
    // Only the key piece leaves a booster, so the other pieces of a chain can carry the same chain
    // index without making more.
    if (&leaving != chain.keyUnit.get() || leaving.getIsEarthPolluted() || !state().isNewBoosterCreateEnabled())
        return;
    for (const auto& [chainType, booster] : kBoosterOfChain)
        if (chainType == chain.type)
            rooms().pieces->place(IAPBoosterUnitSprite::create(leaving.getRow(), leaving.getCol(), booster));
}

void Collection::collectUnitAndCreateBoosterEndCallback(UnitSprite& unit, const Goal& goal) {
    rooms().pieces->clearHintAndAddedNumUnitVec(unit);
    unit.removeFromParent();
    if (goal)
        showCredit(*goal);
}
