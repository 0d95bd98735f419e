/*
 * Clears leftover boosters in a single strike, draws a weighted number and plays a few effects on
 * single pieces. The strike merges two sources into one blast: the boosters that can trigger
 * others, worked out together by the rules, and the collect-alls, each with a neighbour as its
 * partner.
 */
#include "Classes/Matrix/MatrixExtras.h"

#include "Classes/Board/BoosterHits.h"
#include "Classes/Board/Collection.h"
#include "Classes/Board/Effects.h"
#include "Classes/Board/rules/Predicates.h"
#include "engine/core/Random.h"
#include "engine/scene/Armature.h"

using namespace engine;

namespace {

/// What a collect-all hits with the first neighbour that can be its partner, and itself.
rules::Cells findCollectAllHits(const rules::Grid& grid, rules::Cell collectAll) {
    // Sides are tried in the order right, up, left, down, and the search stops at the first plain
    // neighbour that yields hits.
    rules::Cells hits;
    for (const rules::Cell side : {rules::kRight, rules::kUp, rules::kLeft, rules::kDown})
        if (hits.empty() && rules::isPlain(grid[collectAll + side]))
            hits = rules::collectBoosterCollectAllImpactUnit(grid, collectAll + side);
    // Its own cell is added even when no partner was found, so a collect-all without plain
    // neighbours is still removed.
    hits.push_back(collectAll);
    return hits;
}

void unitExposureAnimationEvent(UnitSprite& unit) {
    unit.getSpriteArmature()->setVisible(false);
    unit.resetArmatureCallBack();
}

} // namespace

bool MatrixExtras::processAllBoosterInSuperTime() {
    // The test comes before beginFiring, so a board without leftovers starts no removal.
    if (!cells().hasUnit([&](const UnitSprite& unit) { return rules::isLeftoverBooster(spotOf(unit)); }))
        return false;
    const rules::Grid grid = rooms().hits->beginFiring();
    rules::Cells triggers;
    for (const Cell cell : grid)
        if (rules::isBoosterCanTriggerBooster(grid[cell]))
            triggers.push_back(cell);

    rules::Blast blast = rules::detonate(grid, triggers);
    // Collect-alls are added after the detonation, and a cell already in the blast is skipped. Two
    // of them that share a target, or one whose target a bomb has hit, still list that cell once.
    for (const Cell cell : grid)
        if (grid[cell].type == UnitSpriteType::BoosterCollectAll)
            for (const Cell hit : findCollectAllHits(grid, cell))
                if (std::ranges::find(blast.hits, hit) == blast.hits.end())
                    blast.hits.push_back(hit);
    rooms().hits->strike(blast, BoosterHits::Recording::ChainPerPiece);
    return true;
}

int MatrixExtras::getRandomAddNumByWeight() {
    const int roll = randomSource().below(100) + 1;
    // Rolls run from 1 to 100. 1 to 19 and 50 to 100 give 2, which is 19 + 51 = 70 of them; 30 to
    // 49 give 3, and 20 to 29 give 4.
    if (roll >= 50 || roll < 20)
        return 2;
    return roll >= 30 ? 3 : 4;
}

void MatrixExtras::explodeUnit(UnitSprite& unit, float delay) {
    rooms().collection->collectUnitAndCreateBoosterWithUCBooster(unit, {.delay = delay});
}

void MatrixExtras::showShovelEffect(const UnitSprite& unit) {
    rooms().effects->playOnce("hammer", "hammer", unit.getPosition(), BoardZ::kBlast);
}

void MatrixExtras::showEliminateFourEffect(UnitSprite& key, std::function<void()> ended) {
    Armature* animation = key.getSpriteArmature();
    // Without an armature there is nothing to wait for, so the caller is told at once and its
    // sequence goes on.
    if (!animation) {
        ended();
        return;
    }
    // Set before the animation starts. The piece is captured by reference and must live until the
    // animation ends.
    animation->setCompletionCallback([&key, ended = std::move(ended)] {
        unitExposureAnimationEvent(key);
        ended();
    });
    key.playExposureAnimation();
}
