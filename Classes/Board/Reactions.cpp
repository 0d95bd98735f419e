/*
 * Applies one hit to each flower, bucket, stone and donut that the cycle lists as impacted. The
 * tile or count changes at once, while the sprite's own change waits for its animation. The
 * counters in cycle().pending, set from the list sizes by Removal::beginCycle, track what is still
 * running, and the stored m_ended runs when they allow it. collectFlowerUnits belongs after that
 * point, when the flowers have their new state.
 */
#include "Classes/Board/Reactions.h"

#include "Classes/Board/Collection.h"
#include "Classes/Board/Effects.h"
#include "Classes/Board/IceAndButter.h"
#include "Classes/Board/Pieces.h"
#include "Classes/Mission/MatrixDataHelper.h"
#include "Classes/Units/SpecialUnits.h"
#include "engine/scene/Armature.h"

using namespace engine;

namespace {

constexpr float kDonutSpinTime = 0.32f;
constexpr float kRubbleTime = 0.08f;

/// Between cycles no flower is in bloom and no bucket full, so there always is a next state.
int nextStateOf(const StagedUnitSprite& unit) {
    // States count down, and 0 is the last: a bucket in state 1 goes to 0 and is full.
    return unit.getState() - 1;
}

void flowerAnimationEvent(MultiStateUnitSprite& flower) {
    flower.getImageHolder()->setVisible(true);
    flower.setUnitState(nextStateOf(flower));
}

void bucketAnimationEvent(BucketUnitSprite& bucket) {
    bucket.setBucketUnitState(nextStateOf(bucket));
}

} // namespace

void Reactions::processImpactMultiStateUnits(std::function<void()> ended) {
    m_ended = std::move(ended);
    const auto hitAll = [this](const auto& units) {
        for (const auto& unit : units)
            hit(*unit);
    };
    hitAll(cycle().impactedFlowers);
    hitAll(cycle().impactedBuckets);
    hitAll(cycle().impactedStones);
    hitAll(cycle().impactedDonuts);
    // Without this call a cycle that impacted none of these pieces would never go on, as no
    // animation would report its end.
    processImpactMultiStateUnitsCallBack();
}

void Reactions::collectFlowerUnits() {
    for (const auto& flower : cycle().impactedFlowers) {
        if (!flower->getIsCollectable())
            continue;
        ++cycle().pending.flowerCollections;
        rooms().collection->collectUnitAndCreateBooster(*flower, {});
    }
}

void Reactions::hit(MultiStateUnitSprite& flower) {
    const int next = nextStateOf(flower);
    cells().updateTileMap56Bit(cellOf(flower), next);
    // The callback must be set before the animation starts. It works out the next state again, and
    // gets the same value because the flower's own state has not changed yet.
    await(flower, *flower.getStateChangeArmature(next), cycle().pending.m_willImpactFlowerNum,
          [&flower] { flowerAnimationEvent(flower); });
    flower.playAnimation(next);
}

void Reactions::hit(BucketUnitSprite& bucket) {
    const int next = nextStateOf(bucket);
    // The tile of a full bucket must still say that a bucket stands there.
    cells().updateTileMap1213Bit(cellOf(bucket), std::max(next, 1));
    await(bucket, *bucket.getStateChangeArmature(next), cycle().pending.m_willImpactBucketNum,
          [&bucket] { bucketAnimationEvent(bucket); });
    bucket.playArmature(next);
}

void Reactions::hit(StoneUnitSprite& stone) {
    const Cell cell = cellOf(stone);
    cells().updateTileMap1920Bit(cell, std::max(MatrixDataHelper::getStoneStateValue(cells().getTile(cell)) - 1, 0));
    // The count drops before the animation, so stoneAnimationEvent already sees the new depth and
    // can tell whether this was the last layer.
    stone.setStoneDeepCount(stone.getStoneDeepCount() - 1);
    await(stone, *stone.getBreakArmature(), cycle().pending.m_willImpactStoneNum,
          [this, &stone] { stoneAnimationEvent(stone); });
    stone.runStoneBreakAnimation();
}

void Reactions::hit(DonutSprite& donut) {
    // If the donut's cover takes the hit, the donut stays, so it is struck off the count here.
    if (rooms().iceAndButter->collectCoverBooster(donut, false)) {
        --cycle().pending.m_willImpactDonutNum;
        return;
    }
    donut.setIsStable(false);
    rooms().effects->showExplodeUnitEffect(donut);
    donut.run(sequence(rotateBy(kDonutSpinTime, 360),
                       call([this, &donut] { rooms().collection->collectUnitAndCreateBooster(donut, {}); })));
}

// `pending` refers to a counter of the cycle and is used when the animation ends, so that counter
// must still exist then.
void Reactions::await(UnitSprite& unit, Armature& animation, int& pending, std::function<void()> change) {
    unit.setIsStable(false);
    rooms().effects->showExplodeUnitEffect(unit);
    animation.setCompletionCallback([this, &unit, &animation, &pending, change = std::move(change)] {
        animation.setVisible(false);
        unit.setIsStable(true);
        // The change comes before the count and the check. When the last piece finishes, the board
        // is therefore up to date before m_ended runs.
        change();
        --pending;
        processImpactMultiStateUnitsCallBack();
    });
}

void Reactions::stoneAnimationEvent(StoneUnitSprite& stone) {
    if (stone.getStoneDeepCount() > 0)
        return;
    // With no layer left, the tile is cleared and the cell vacated at once, so a refill can use it
    // while the rubble stays in the scene a moment longer.
    cells().updateTileMap1920Bit(cellOf(stone), 0);
    rooms().pieces->vacate(cellOf(stone));
    stone.run(sequence(delay(kRubbleTime), removeSelf()));
}

void Reactions::processImpactMultiStateUnitsCallBack() {
    // m_ended is emptied before it is called, so a callback stored from within it is not lost.
    if (cycle().isImpactedSpecialUnitsProcessEnd())
        std::exchange(m_ended, {})();
}
