/*
 * Passes the play screen's calls on to the rooms and fixes the order of work within a frame. setUp
 * has to run first, as the other methods go through m_rooms. Each frame then moves from refilling
 * to the cascade check, the grass, and finally the search for a possible move and the hints; an
 * earlier step can end the frame for the later ones. The rooms share their progress through the
 * common state and the cells.
 */
#include "Classes/Board/Board.h"

#include "Classes/Board/ChainCheck.h"
#include "Classes/Board/Ground.h"
#include "Classes/Board/Hints.h"
#include "Classes/Board/Pieces.h"
#include "Classes/Board/PlayerBoosters.h"
#include "Classes/Board/Praise.h"
#include "Classes/Board/Refill.h"
#include "Classes/Board/Reshuffle.h"
#include "Classes/Board/Scenery.h"
#include "Classes/Board/SuperTime.h"
#include "Classes/Board/Swaps.h"
#include "Classes/Board/rules/Predicates.h"

using namespace engine;

// Both are defined here because destroying the unique_ptr needs the complete BoardRooms, which the
// header only declares.
Board::Board() = default;
Board::~Board() = default;

void Board::setUp(int rows, int cols, Mission& mission, BoardHost& host, const BoardTuning& tuning) {
    // Cells are square, so the width serves both directions: with a width of 70, 8 rows and 9
    // columns make a board 630 wide and 560 high.
    setContentSize({static_cast<float>(cols) * UnitSprite::getContentWidth(),
                    static_cast<float>(rows) * UnitSprite::getContentWidth()});
    setAnchor(kCenter);
    m_rooms = std::make_unique<BoardRooms>(*this, rows, cols, mission, host, tuning);
    furnish(*m_rooms);

    initBoard();
    m_rooms->playerBoosters->initIAPBoostersBeforeMission();
    // Cleared last, so that the start pieces, the removal of lines and the boosters brought into
    // the mission all count as initializing.
    m_rooms->state.isInitializing = false;
}

void Board::initBoard() {
    m_rooms->scenery->build();
    m_rooms->pieces->createStartUnits();
    // Lines can only be looked for once the start pieces are in their cells.
    m_rooms->chainCheck->removeStartLines();
}

void Board::update(float seconds) {
    // The hint timers stand still while the board fills, but they do run during a rebuild, as they
    // come before that test.
    if (!m_rooms->state.fill.getIsFillingMatrix())
        m_rooms->hints->advanceTimers(seconds);
    if (m_rooms->state.isRebuilding)
        return;
    if (isMatrixReadyForFill()) {
        // Praise looks at the elimination count before the refill starts.
        m_rooms->praise->checkEliminateTotalCountAndNum();
        m_rooms->refill->fillMatrix();
    }
    // Once the check has begun processing, the grass, the reshuffle and the hints wait for a later
    // frame.
    if (isMatrixReadyForAuthCheck() && m_rooms->chainCheck->beginAutoCheckProcessing())
        return;
    // Its level is over: it waits for no move, and lends nothing to one.
    if (m_rooms->chainCheck->isRestless())
        return;
    if (isMatrixReadyForBoosterCheck())
        lendGrassNumbers();
    // Readiness is asked again because the refill and the grass step may have changed it since the
    // first test.
    if (isMatrixReadyForAuthCheck()) {
        m_rooms->reshuffle->ensurePossibleMove();
        m_rooms->hints->entertain();
    }
}

void Board::lendGrassNumbers() {
    m_rooms->ground->processGrassBoosterUnit();
}

int Board::swapUnits(const UnitRef& picked, const UnitRef& target) {
    // The null tests come first, as the later ones dereference. holdsUnit turns away a piece that
    // has left its cell since it was picked, and pendingMoves keeps a second swap from starting
    // before the first is settled.
    const bool canStart = picked && target && picked != target && holdsUnit(*picked) && holdsUnit(*target) &&
                          m_rooms->state.swap.pendingMoves == 0;
    return canStart && m_rooms->swaps->swapUnits(*picked, *target) ? 1 : 0;
}

int Board::getRows() const {
    return m_rooms->cells.getRows();
}

int Board::getCols() const {
    return m_rooms->cells.getCols();
}

Vec2 Board::positionOfItem(int row, int col) const {
    // The leading colons reach the free function; without them the member of the same name would
    // hide it.
    return ::positionOfItem({row, col});
}

UnitRef Board::getUnit(int row, int col) const {
    return m_rooms->cells.getUnit({row, col});
}

// Pieces are tested where they are drawn and not by the cell they belong to, so one in motion is
// hit at its current place. If two overlap, the first in cell order wins. With checkSwap, a hit on
// a tile that doesn't allow swapping ends the search with null instead of trying the next piece.
UnitRef Board::unitOfPoint(Vec2 world, bool checkSwap) const {
    const Vec2 point = toLocal(world);
    const BoardCells& cells = m_rooms->cells;
    for (const rules::Cell cell : cells) {
        const UnitRef& unit = cells.getUnit(cell);
        if (unit && Rect::around(unit->getPosition(), unit->getContentSize()).contains(point))
            return checkSwap && !rules::isSwapEnabled(cells.getTile(cell)) ? nullptr : unit;
    }
    return nullptr;
}

bool Board::holdsUnit(const UnitSprite& unit) const {
    // A piece that was taken off the board keeps its old row and column, and its cell may hold
    // another piece by now, so identity decides.
    return m_rooms->cells.getUnit(cellOf(unit)).get() == &unit;
}

bool Board::isDeadlocked() const {
    return m_rooms->reshuffle->isDeadlocked() || m_rooms->chainCheck->isRestless();
}

bool Board::showHint() {
    return m_rooms->hints->showHint();
}

void Board::clearHint() {
    m_rooms->hints->clearHint();
}

void Board::setIsHintEnabled(bool isEnabled) {
    m_rooms->hints->setIsHintEnabled(isEnabled);
}

bool Board::getIsHintShowing() const {
    return m_rooms->hints->getIsHintShowing();
}

void Board::processNoPossibleMove() {
    m_rooms->reshuffle->processNoPossibleMove();
}

void Board::updateUsingIAPBoosterStateBegin(Ref<IAPBooster> booster) {
    m_rooms->playerBoosters->updateUsingIAPBoosterStateBegin(std::move(booster));
}

void Board::updateUsingIAPBoosterStateEnd() {
    m_rooms->playerBoosters->updateUsingIAPBoosterStateEnd();
}

IAPBooster* Board::getCurrentUsedIAPBooster() const {
    // The state keeps its reference and the caller gets a bare pointer, null when no booster is in
    // use.
    return m_rooms->state.boosterUse.currentBooster.get();
}

bool Board::getIsWaitingUnitSelectForIAPBoosterUse() const {
    return m_rooms->state.boosterUse.getIsWaitingUnitSelectForIAPBoosterUse();
}

bool Board::isAllowShovelUnit(const UnitSprite& unit) const {
    return m_rooms->playerBoosters->isAllowShovelUnit(unit);
}

void Board::useSelectedIAPBooster(const UnitRef& tapped) {
    m_rooms->playerBoosters->useSelectedIAPBooster(tapped);
}

bool Board::isHasUnUsedBooster() const {
    // Super time fires nothing on a board that has given up on coming to rest.
    if (m_rooms->chainCheck->isRestless())
        return false;
    const BoardCells& cells = m_rooms->cells;
    // The rule judges the spot, tile code and piece together, and the search stops at the first
    // match.
    return cells.hasUnit([&](const UnitSprite& unit) { return rules::isLeftoverBooster(cells.getSpot(unit)); });
}

void Board::updateStateForSuperTime(bool isOn) {
    m_rooms->superTime->updateStateForSuperTime(isOn);
}

void Board::beginProcessSuperTime(int movesLeft) {
    m_rooms->superTime->beginProcessSuperTime(movesLeft);
}
