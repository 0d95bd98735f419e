/*
 * Follows one finger on the board and turns a drag onto a neighbouring piece into a swap. The
 * listener's three callbacks share m_selectedUnit: the start of a touch sets it, moves read it
 * through getPick, and the end clears it and passes the piece on to the booster bar. The stage
 * decides whether touches count at all, and the tutorial can hold back a swap.
 */
#include "Classes/Play/BoardGesture.h"

#include "Classes/Play/BoosterBar.h"
#include "Classes/Play/PlayStage.h"
#include "Classes/Play/tutorial/Tutorial.h"
#include "Classes/Units/UnitSprite.h"

using namespace engine;

namespace {

struct Direction {
    int rows;
    int cols;
};

constexpr Direction kDirections[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};

/// The side of the piece that the finger has moved to, if it is there yet.
const Direction* findDirection(const UnitSprite& unit, Vec2 point) {
    const Size size = unit.getContentSize();
    for (const Direction& direction : kDirections) {
        // Columns run along x and rows along y, so the pair changes places here: {1, 0} looks one
        // piece height further along y.
        const Vec2 offset = Vec2{direction.cols, direction.rows} * size.extent();
        if (Rect::around(unit.getWorldPosition() + offset, size).contains(point))
            return &direction;
    }
    return nullptr;
}

} // namespace

TouchListener BoardGesture::makeListener() {
    return {
        .began = [this](Vec2 point) { return beginTouch(point); },
        .moved = [this](Vec2 point) { moveTouch(point); },
        .ended = [this](Vec2 point) { endTouch(point); },
        .swallows = false,
    };
}

bool BoardGesture::canPick() const {
    return m_stage.isPlayersTurn() && m_stage.board().isMatrixBoardStable() && m_stage.board().isMatrixReadyForSelect();
}

bool BoardGesture::canSwap() const {
    return canPick() && m_stage.header().getLeftMove() > 0 && !m_stage.board().getIsWaitingUnitSelectForIAPBoosterUse();
}

Ref<UnitSprite> BoardGesture::getPick() const {
    const auto unit = m_selectedUnit.lock();
    return unit && m_stage.board().holdsUnit(*unit) ? unit : nullptr;
}

bool BoardGesture::beginTouch(Vec2 point) {
    m_selectedUnit = canPick() ? m_stage.board().unitOfPoint(point, true) : nullptr;
    return m_stage.getIsTouchAllowed();
}

void BoardGesture::moveTouch(Vec2 point) {
    const auto picked = getPick();
    if (!picked || !m_stage.getIsTouchAllowed())
        return;
    // Losing the pick ends this drag as a swap. A booster waiting for its target also comes
    // through here, and is then aimed by the point of release.
    if (!canSwap()) {
        m_selectedUnit.reset();
        return;
    }
    m_stage.board().clearHint();
    // The pick is kept, so the same drag may still reach a place that the tutorial allows.
    if (!m_tutorial.allowsSwapAt(point))
        return;
    if (const Direction* to = findDirection(*picked, point))
        swapUnit(picked, m_stage.board().getUnit(picked->getRow() + to->rows, picked->getCol() + to->cols));
}

void BoardGesture::swapUnit(const Ref<UnitSprite>& picked, const Ref<UnitSprite>& target) {
    m_stage.setIsTouchAllowed(false);
    if (!target || !m_stage.board().swapUnits(picked, target))
        return;
    m_stage.header().reduceMoveStep(1);
    m_tutorial.finishStep();
}

void BoardGesture::endTouch(Vec2 point) {
    // Fetched before the reset, since the member is weak and the booster bar needs the piece.
    const auto picked = getPick();
    m_selectedUnit.reset();
    if (m_stage.board().isMatrixReadyForSelect())
        m_boosterBar.aimAt(picked, point);
}
