/*
 * Empties full buckets one at a time by sending new pieces from each of them to other cells.
 * processBucketUnit picks a bucket and its targets, produce flies one piece to each target, and
 * the last piece to settle leads through finish back to processBucketUnit for the next bucket. The
 * pending count and the stored callback belong to the single run in progress, so a second run must
 * not start before `ended` is called.
 */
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

void Buckets::emptyFullBuckets(std::function<void()> ended) {
    m_ended = std::move(ended);
    processBucketUnit();
}

void Buckets::processBucketUnit() {
    const auto full = std::ranges::find_if(cycle().impactedBuckets, &BucketUnitSprite::getIsReadyToProduce);
    if (full == cycle().impactedBuckets.end()) {
        // Emptied before the call, so that `ended` may itself start a new run and store its own
        // callback.
        std::exchange(m_ended, {})();
        return;
    }
    BucketUnitSprite& bucket = **full;
    const UnitList targets = chooseTargets();
    bucket.setIsStable(false);
    // Set before any flight starts, as each piece counts it down. With no targets nothing would
    // count, so finish is called directly.
    m_pendingPieces = targets.size();
    for (const UnitRef& target : targets)
        produce(bucket, *target);
    if (targets.empty())
        finish(bucket);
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

void Buckets::produce(BucketUnitSprite& bucket, UnitSprite& target) {
    const Cell cell = cellOf(target);
    const Vec2 end = positionOfItem(cell);
    UnitSprite& piece = *stage().addChild(
        UnitSprite::create(cell.row, cell.col, BucketUnitSprite::getCreateUnitIndex()), BoardZ::kUnit);
    piece.setPosition(bucket.getPosition());
    piece.setIsStable(false);
    target.setIsStable(false);

    // The scaling lasts 0.16 + 0.08 + 0.16 = 0.4 s, the same as kFlightTime, so the piece is back
    // at normal size when it takes the cell.
    const Action flight = together(curveTo(kFlightTime, (bucket.getPosition() + end) / 2.f, end),
                                   sequence(scaleTo(0.16f, 2.f), delay(0.08f), scaleTo(0.16f, 1.f)));
    const Action takeCell = call([this, &piece, cell] {
        rooms().pieces->replaceUnitSprite(cell, refTo(piece));
        piece.runBigShineActionBeforeEliminate();
    });
    piece.run(sequence(flight, takeCell, delay(kShineTime),
                       call([this, &bucket, &piece] { processBucketUnitCallBack(bucket, piece); })));
}

void Buckets::processBucketUnitCallBack(BucketUnitSprite& bucket, UnitSprite& piece) {
    piece.setIsStable(true);
    if (--m_pendingPieces == 0)
        finish(bucket);
}

void Buckets::finish(BucketUnitSprite& bucket) {
    // Comes before the state is read for the tile map, and before the next search, which must not
    // find this bucket still ready.
    bucket.productNewUnit(BucketUnitSprite::getCreateUnitNum());
    bucket.setIsStable(true);
    cells().updateTileMap1213Bit(cellOf(bucket), bucket.getState());
    processBucketUnit();
}
