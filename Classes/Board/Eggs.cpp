/*
 * Sends each egg of the cycle's egg chains through butter and ice first, and then either cracks
 * it, if it is the chain's key, or merges it into the key. Most of this ends later, in animation
 * and action callbacks. A key that has not hatched settles its own pending count and asks Removal
 * to look at the cycle again; the other eggs are handed to Collection.
 */
#include "Classes/Board/Eggs.h"

#include "Classes/Board/Collection.h"
#include "Classes/Board/Effects.h"
#include "Classes/Board/IceAndButter.h"
#include "Classes/Board/Removal.h"
#include "Classes/Units/SpecialUnits.h"
#include "engine/scene/Armature.h"

using namespace engine;

namespace {

constexpr float kMergeTime = 0.3f;

} // namespace

bool Eggs::processEliminateEggUnits() {
    bool hasEggs = false;
    for (const auto& chain : cycle().chains) {
        if (!chain.isEggChain())
            continue;
        hasEggs = true;
        for (const UnitRef& unit : chain.units)
            explodeEggUnit(static_cast<EggUnitSprite&>(*unit), chain);
    }
    return hasEggs;
}

void Eggs::explodeEggUnit(EggUnitSprite& egg, const EliminateChainObj& chain) {
    if (tuning().eggsCollectButter)
        rooms().iceAndButter->collectUnderBooster(egg, 0);
    // Ice saves an egg from a booster, but not from a match.
    const bool isAlone = chain.getUnitCount() == 1;
    // The call stands left of && so that the ice is hit in either case. For a lone egg it also
    // settles the pending count; a matched egg goes on and has to stay counted.
    if (rooms().iceAndButter->collectCoverBooster(egg, isAlone) && isAlone)
        return;

    egg.setIsStable(false);
    rooms().effects->showExplodeUnitEffect(egg);
    if (&egg == chain.keyUnit.get())
        crack(egg);
    else
        merge(egg, positionOfItem(cellOf(*chain.keyUnit)));
}

void Eggs::crack(EggUnitSprite& egg) {
    egg.setIsNeedRemove(false);
    if (egg.getIsCollectable()) {
        collectEggUnit(egg);
        return;
    }
    // States count down: a key in state 3 plays animation 2, and takes state 2 when that ends.
    const int next = egg.getState() - 1;
    egg.getEggStateChangeArmature(next)->setCompletionCallback([this, &egg, next] { eggAnimationEvent(egg, next); });
    egg.playAnimation(next);
}

// The new state is set before collectEggUnit, which decides by it whether the key is collected or
// rests.
void Eggs::eggAnimationEvent(EggUnitSprite& egg, int newState) {
    egg.getEggStateChangeArmature(newState)->setVisible(false);
    egg.setEggUnitState(newState);
    collectEggUnit(egg);
}

// Slides for 0.3 s and then shrinks for 0.3 s, so the egg leaves after 0.6 s.
void Eggs::merge(EggUnitSprite& egg, Vec2 into) {
    egg.run(sequence(moveTo(kMergeTime, into), scaleTo(kMergeTime, 0.f),
                     call([this, &egg] { rooms().collection->removeUncollected(egg); })));
}

void Eggs::collectEggUnit(EggUnitSprite& egg) {
    if (egg.getIsCollectable()) {
        rooms().collection->collectUnitAndCreateBooster(egg, {});
        return;
    }
    // Both come before the check, so that it finds this egg done.
    egg.setIsStable(true);
    --cycle().pending.eggUnits;
    rooms().removal->checkEliminatingState();
}
