/*
 * Carries out a swap in two halves, the animation of two pieces and the check that follows.
 * swapUnits has the rules judge the swap and records both pieces in the shared state; each arrival
 * then lowers the pending count, and the second one hands the pair to ChainCheck.
 */
#include "Classes/Board/Swaps.h"

#include "Classes/Board/ChainCheck.h"
#include "Classes/Board/Effects.h"
#include "Classes/Board/rules/Moves.h"
#include "Classes/Sound/SoundHelper.h"

using namespace engine;
using rules::SwapOutcome;

namespace {

constexpr float kSwapTime = 0.28f;

} // namespace

bool Swaps::swapUnits(UnitSprite& picked, UnitSprite& target) {
    const Cell from = cellOf(picked);
    const Cell to = cellOf(target);
    const SwapOutcome outcome = rules::judgeSwap(cells().getGrid(), from, to);
    if (outcome == SwapOutcome::Refused)
        return false;

    // The 2 stands for the two arrivals to come. Both routes below must end in arrive for each
    // piece, or the swap stays open.
    state().swap = {refTo(picked), refTo(target), 2};
    picked.setIsStable(false);
    target.setIsStable(false);
    SoundHelper::getInstance().playSoundEffect(SoundName::kSwapSpirit);
    // The cells are not exchanged here, so cellOf still names each piece's home when bounce sends
    // it back. The answer is false, as for a refused swap, although an animation runs.
    if (outcome == SwapOutcome::BouncesBack) {
        bounce(picked, to);
        bounce(target, from);
        return false;
    }

    // This must come before doSwapAction, which glides each piece to the cell it now holds.
    cells().exchange(from, to);
    const auto& squash = outcome == SwapOutcome::FiresBooster ? tuning().boosterSwapSquash : tuning().lineSwapSquash;
    doSwapAction(picked, squash);
    doSwapAction(target, squash);
    return true;
}

void Swaps::doSwapAction(UnitSprite& unit, const BoardTuning::Squash& squash) {
    unit.run(together(sequence(scaleTo(squash.flatten, Vec2(1.2f, 0.8f)), scaleTo(squash.stretch, Vec2(0.8f, 2.f)),
                               scaleTo(squash.recover, 1.f)),
                      sequence(glide(unit, cellOf(unit)), arrive(unit, true))));
}

void Swaps::bounce(UnitSprite& unit, Cell towards) {
    unit.run(sequence(glide(unit, towards), moveTo(kSwapTime, positionOfItem(cellOf(unit))), arrive(unit, false)));
}

Action Swaps::glide(UnitSprite& unit, Cell to) {
    if (tuning().showsSwapRing)
        rooms().effects->showSwapCircleEffect(unit);
    return moveTo(kSwapTime, positionOfItem(to));
}

Action Swaps::arrive(UnitSprite& unit, bool checks) {
    return call([this, &unit, checks] {
        unit.setIsStable(true);
        swapEndCallBack(checks);
    });
}

// Counting the moves, rather than asking the pieces whether they rest, gives a swap exactly one check.
void Swaps::swapEndCallBack(bool checks) {
    if (--state().swap.pendingMoves > 0)
        return;
    // The record is emptied before the check starts, so the check meets no swap that still looks
    // open.
    const ManualSwapStateObj swap = std::exchange(state().swap, {});
    if (checks && !state().isRebuilding)
        rooms().chainCheck->beginManualCheckProcessing(swap.picked, swap.target);
}
