/*
 * Puts the boosters bought for a level on random cells, and carries out the footer booster that
 * the player picks during play. The two kinds share no state: the first reads the mission's
 * purchases, the second lives in state().boosterUse. There updateUsingIAPBoosterStateBegin stores
 * the booster and stops the hints, and useSelectedIAPBooster checks the tapped piece, raises the
 * in-use flag and branches by type. useSelectedIAPBoosterEndCallBack lowers that flag again and
 * closes the panel.
 */
#include "Classes/Board/PlayerBoosters.h"

#include "Classes/Board/BoardHost.h"
#include "Classes/Board/BoosterHits.h"
#include "Classes/Board/Boosters.h"
#include "Classes/Board/Effects.h"
#include "Classes/Board/Hints.h"
#include "Classes/Board/Pieces.h"
#include "Classes/Board/Removal.h"
#include "Classes/Board/rules/Predicates.h"
#include "Classes/Mission/Mission.h"
#include "Classes/Services/StatHelper.h"
#include "Classes/Sound/SoundHelper.h"
#include "Classes/Units/IAPBoosterUnitSprite.h"
#include "Classes/Widgets/IAPBooster.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;
using enum BoosterHits::Recording;

namespace {

constexpr float kBonusDelay = 0.2f;

/// The pieces that one bought booster puts on the board.
struct Placement {
    BuyItemType item;
    int count;
    UnitSpriteType type;
    IAPBoosterUnitType label;
};

// Earlier rows are served first. If the board runs out of replaceable pieces, the rows further
// down get nothing.
constexpr Placement kPlacements[] = {
    {BuyItemType::RowBooster, 1, UnitSpriteType::BoosterRowLine, IAPBoosterUnitType::RowLine},
    {BuyItemType::Boom, 3, UnitSpriteType::BoosterBomb, IAPBoosterUnitType::Bomb},
    {BuyItemType::ColorCollector, 1, UnitSpriteType::BoosterCollectAll, IAPBoosterUnitType::CollectAll},
    {BuyItemType::AirDrop, 1, UnitSpriteType::BoosterAirDrop, IAPBoosterUnitType::AirDrop},
    {BuyItemType::ThreeLine, 1, UnitSpriteType::BoosterThreeLine, IAPBoosterUnitType::ThreeLine},
};

Ref<IAPBoosterUnitSprite> createPiece(Placement placement, rules::Cell cell) {
    // A line booster lies either way, by chance.
    if (placement.item == BuyItemType::RowBooster && randomSource().below(2) == 1) {
        // Only the type and the label change. The item stays RowBooster, so both forms are created
        // with the same item index.
        placement.type = UnitSpriteType::BoosterColLine;
        placement.label = IAPBoosterUnitType::ColLine;
    }
    auto piece =
        IAPBoosterUnitSprite::create(cell.row, cell.col, toIndex(placement.item), placement.label, placement.type);
    piece->setPosition(positionOfItem(cell));
    return piece;
}

bool needsTarget(BuyItemType type) {
    return type == BuyItemType::HandHammer || type == BuyItemType::RowBooster || type == BuyItemType::ColorCollector;
}

} // namespace

void PlayerBoosters::initIAPBoostersBeforeMission() {
    for (const Placement& placement : kPlacements) {
        if (mission().iapBoostersBeforeMission[static_cast<std::size_t>(placement.item)] <= 0)
            continue;
        for (int i = 0; i < placement.count; ++i) {
            const auto cell = drawFreeCell();
            // This leaves the whole function, not just this booster, since no later placement
            // would find a cell either. Pieces already placed stay.
            if (!cell)
                return;
            // The new piece must be added to the scene here, because replaceUnitSprite removes the
            // old one but leaves adding to its caller.
            const auto piece = stage().addChild(createPiece(placement, *cell), BoardZ::kUnit);
            rooms().pieces->replaceUnitSprite(*cell, piece);
            // One purchase makes one call, however many pieces it brings: Boom places three bombs
            // and calls useBooster on the first alone.
            if (i == 0)
                piece->useBooster();
        }
    }
}

std::optional<Room::Cell> PlayerBoosters::drawFreeCell() const {
    // The loop below redraws until it hits a replaceable piece, so it would never end on a board
    // without one. This test must come first.
    if (!cells().hasUnit([&](const UnitSprite& unit) { return rules::isIAPBoosterReplaceableUnit(spotOf(unit)); }))
        return std::nullopt;
    Cell cell = drawCell();
    while (!rules::isIAPBoosterReplaceableUnit(cells().getSpot(cell)))
        cell = drawCell();
    return cell;
}

void PlayerBoosters::updateUsingIAPBoosterStateBegin(Ref<IAPBooster> booster) {
    state().boosterUse.currentBooster = std::move(booster);
    state().boosterUse.setIsWaitingUnitSelectForIAPBoosterUse(true);
    rooms().hints->setIsHintEnabled(false);
}

void PlayerBoosters::updateUsingIAPBoosterStateEnd() {
    state().boosterUse.currentBooster = nullptr;
    state().boosterUse.setIsWaitingUnitSelectForIAPBoosterUse(false);
    rooms().hints->setIsHintEnabled(true);
}

// An uncovered Egg0 or Egg1 is refused. The same egg under a cover is allowed, as is any other
// type.
bool PlayerBoosters::isAllowShovelUnit(const UnitSprite& unit) const {
    return !rules::isOneOf(spotOf(unit), UnitSpriteType::Egg0, UnitSpriteType::Egg1) || cells().isCovered(cellOf(unit));
}

void PlayerBoosters::useSelectedIAPBooster(const UnitRef& tapped) {
    auto& use = state().boosterUse;
    const Ref<IAPBooster> booster = use.currentBooster;
    // A tap that comes while an earlier booster is still at work is ignored.
    if (!booster || use.getIsUsingIAPBoosterInMission())
        return;
    use.clearData();
    if (tapped)
        tapped->showSelectedEffect(false);
    const BuyItemType type = booster->getBoosterType();
    // The bonus rewarder goes on with or without a tapped piece. The hammer, row booster and
    // collector go on only with one, and any other type ends here, before the use is counted.
    if (type != BuyItemType::BonusRewarder && !(needsTarget(type) && tapped))
        return useSelectedIAPBoosterEndCallBack();

    StatHelper::getInstance().countInLevelBoosterUse(mission().missionId, type);
    use.setIsUsingIAPBoosterInMission(true);
    // The hammer is not spent yet. Its count is used in iapBoosterAnimationEvent, whereas the
    // other types are spent before their effect starts.
    if (type == BuyItemType::HandHammer)
        return swingHammer(booster, cellOf(*tapped));
    booster->useBoosterCount();
    if (type == BuyItemType::BonusRewarder)
        giveBonus(booster->getBonusNum());
    else if (type == BuyItemType::RowBooster)
        clearRow(cellOf(*tapped));
    else
        rooms().boosters->processIAPBoosterCollectorAll(nullptr, *tapped);
}

// While bonus pieces are pending, each call just counts one off: with three pieces the first two
// calls return and the third goes on to end the use. With a count of zero, as for a booster
// without bonus pieces, the first call ends it.
void PlayerBoosters::useSelectedIAPBoosterEndCallBack() {
    auto& use = state().boosterUse;
    if (use.pendingBonusUnits > 0 && --use.pendingBonusUnits > 0)
        return;
    use.setIsUsingIAPBoosterInMission(false);
    log::info("useSelectedIAPBoosterEndCallBack");
    if (const Ref<IAPBooster> booster = use.currentBooster)
        host().showIAPBoosterUsePanel(*booster, false);
}

void PlayerBoosters::swingHammer(const Ref<IAPBooster>& booster, Cell cell) {
    // The callback holds its own reference to the booster and a copy of the cell, so neither
    // depends on the tapped piece or on currentBooster when it runs.
    rooms().effects->playOnce("hammer", "hammer", positionOfItem(cell), BoardZ::kBlast,
                              [this, booster, cell] { iapBoosterAnimationEvent(*booster, cell); });
    SoundHelper::getInstance().playSoundEffect(SoundName::kBoosterShovel);
}

void PlayerBoosters::iapBoosterAnimationEvent(IAPBooster& hammer, Cell cell) {
    hammer.useBoosterCount();
    // Earlier hits are cleared first, so that the removal started below works on this one cell.
    // The hit must be recorded before removeHammeredUnit, which starts the cycle from the record.
    rooms().hits->clear();
    rooms().hits->record({cell}, ChainPerPiece);
    removeHammeredUnit();
}

void PlayerBoosters::removeHammeredUnit() {
    rooms().removal->removeUnits();
}

// Raises the number on each piece that the goals require and that can be eliminated. All of them
// change after the same delay, and the last one to do so ends the booster.
void PlayerBoosters::giveBonus(int bonus) {
    const UnitList goalUnits = cells().findUnits(
        [&](const UnitSprite& unit) { return isRequiredUnit(unit) && rules::isEliminateableUnit(spotOf(unit)); });
    // The full count is set before the first callback is scheduled, since each callback lowers it
    // by one.
    state().boosterUse.pendingBonusUnits = static_cast<int>(goalUnits.size());
    for (const UnitRef& unit : goalUnits) {
        stage().after(kBonusDelay, [this, unit, bonus] {
            unit->addUnitNum(bonus, false);
            useSelectedIAPBoosterEndCallBack();
        });
        SoundHelper::getInstance().playSoundEffect(SoundName::kBoosterPlusOne);
    }
    // With no such piece there is no callback to end the booster, so it ends here.
    if (goalUnits.empty())
        useSelectedIAPBoosterEndCallBack();
}

void PlayerBoosters::clearRow(Cell cell) {
    rooms().hits->clear();
    rooms().hits->strike({.hits = rules::blastOfRowClear(cells().getGrid(), cell), .beams = {{rules::Axis::Row, cell}}},
                         ChainPerPiece);
}
