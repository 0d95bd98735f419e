#include "Classes/Board/Buckets.h"

#include "Classes/Board/Effects.h"
#include "Classes/Board/Pieces.h"
#include "Classes/Board/rules/Predicates.h"
#include "Classes/Units/SpecialUnits.h"

using namespace engine;

namespace {

constexpr float kFlightTime = 0.4f;
constexpr float kShineTime = 0.64f;

} // namespace

void Buckets::processBucketUnit(std::size_t index, std::function<void()> ended) {
    const auto& buckets = cycle().impactedBuckets;
    while (index < buckets.size() && !buckets[index]->getIsReadyToProduce())
        ++index;
    if (index >= buckets.size()) {
        ended();
        return;
    }

    BucketUnitSprite& bucket = *buckets[index];
    const std::function<void()> goOn = [this, &bucket, index, ended = std::move(ended)] {
        empty(bucket);
        processBucketUnit(index + 1, ended);
    };
    const UnitList targets = chooseTargets();
    if (targets.empty()) {
        goOn();
        return;
    }
    bucket.setIsStable(false);
    const auto inFlight = std::make_shared<std::size_t>(targets.size());
    for (const UnitRef& target : targets)
        produce(bucket, *target, [inFlight, goOn] {
            if (--*inFlight == 0)
                goOn();
        });
}

UnitList Buckets::chooseTargets() const {
    constexpr int kCount = BucketUnitSprite::getCreateUnitNum();
    const UnitList others = findCandidates(false);
    return drawUnits(std::ssize(others) >= kCount ? others : findCandidates(true), kCount);
}

UnitList Buckets::findCandidates(bool includesChocolate) const {
    return cells().findUnits([&](const UnitSprite& unit) {
        return (includesChocolate || unit.getUnitIndex() != BucketUnitSprite::getCreateUnitIndex()) &&
               !unit.getIsNeedRemove() && rules::isReplaceableUnit(spotOf(unit));
    });
}

void Buckets::produce(BucketUnitSprite& bucket, UnitSprite& target, std::function<void()> landed) {
    const Cell cell = cellOf(target);
    const Vec2 end = positionOfItem(cell);
    UnitSprite& piece = *stage().addChild(
        UnitSprite::create(cell.row, cell.col, BucketUnitSprite::getCreateUnitIndex()), BoardZ::kUnit);
    piece.setPosition(bucket.getPosition());
    piece.setIsStable(false);
    target.setIsStable(false);

    const Action flight = together(curveTo(kFlightTime, (bucket.getPosition() + end) / 2.f, end),
                                   sequence(scaleTo(0.16f, 2.f), delay(0.08f), scaleTo(0.16f, 1.f)));
    const Action takeCell = call([this, &piece, cell] {
        rooms().pieces->replaceUnitSprite(cell, refTo(piece));
        piece.runBigShineActionBeforeEliminate();
    });
    piece.run(sequence(flight, takeCell, delay(kShineTime), call([&piece] { piece.setIsStable(true); }),
                       call(std::move(landed))));
}

void Buckets::empty(BucketUnitSprite& bucket) {
    bucket.productNewUnit(BucketUnitSprite::getCreateUnitNum());
    bucket.setIsStable(true);
    cells().updateTileMap1213Bit(cellOf(bucket), bucket.getState());
}
