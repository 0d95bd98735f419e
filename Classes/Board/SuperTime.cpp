/*
 * Plays one turn of super time at a time. The host raises the phase flag with
 * updateStateForSuperTime and then calls beginProcessSuperTime, which fires a leftover booster or
 * sends stars that turn plain pieces into lines. Both ways lead to a removal cycle, whose end
 * comes back through onCycleEnded to supertimeEliminationEnd, and that reports to the host. A
 * restless board skips the play and gives up its moves in one go.
 */
#include "Classes/Board/SuperTime.h"

#include "Classes/Board/BoardHost.h"
#include "Classes/Board/BoosterEffects.h"
#include "Classes/Board/BoosterHits.h"
#include "Classes/Board/Boosters.h"
#include "Classes/Board/ChainCheck.h"
#include "Classes/Board/Effects.h"
#include "Classes/Board/Hints.h"
#include "Classes/Board/Scenery.h"
#include "Classes/Board/rules/Predicates.h"
#include "Classes/Sound/SoundHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;
using enum BoosterHits::Recording;

namespace {

constexpr int kMostLinesPerTurn = 6;
constexpr float kStarRestTime = 0.16f;
constexpr float kLineShowTime = 0.6f;

// The number is drawn once per piece, 0 for a row and 1 for a column. The picture and the beam
// both read it here, so they agree.
bool clearsRow(const UnitSprite& unit) {
    return unit.getSuperTimeRandomNum() == 0;
}

} // namespace

// Passing false does nothing, as supertimeEliminationEnd lowers the flag. It must be up again
// before the next turn, or the landing stars and the ended cycle are ignored.
void SuperTime::updateStateForSuperTime(bool isOn) {
    if (!isOn)
        return;
    state().superTime.setIsInSuperTimeEliminatePhase(true);
    state().superTime.setIsEnterSuperTimePhase(true);
}

void SuperTime::beginProcessSuperTime(int movesLeft) {
    rooms().hints->clearHint();
    state().superTime.movesToSpend = movesLeft;
    rooms().scenery->setSupertimeBoxBoarder();
    if (!processBoosterOneByOneInSuperTime())
        processSuperTimeEliminationg(movesLeft);
}

// Cycles of ordinary play end here too, and the phase flag keeps them from ending a turn that
// never began.
void SuperTime::onCycleEnded() {
    if (state().superTime.getIsInSuperTimeEliminatePhase())
        supertimeEliminationEnd();
}

bool SuperTime::processBoosterOneByOneInSuperTime() {
    const UnitList leftovers =
        cells().findUnits([&](const UnitSprite& unit) { return rules::isLeftoverBooster(spotOf(unit)); });
    // Restless boards also give false, which sends the caller on to processSuperTimeEliminationg,
    // where the moves are spent at once.
    if (leftovers.empty() || !state().superTime.getIsInSuperTimeEliminatePhase() || rooms().chainCheck->isRestless())
        return false;
    UnitSprite& booster = *leftovers.front();
    if (booster.getUnitSpriteType() == UnitSpriteType::BoosterCollectAll)
        fireCollectAll(booster);
    else
        rooms().boosters->fire(booster, nullptr);
    return true;
}

// With no plain piece left to pair with, it is struck alone. It still leaves through a removal
// cycle, and so the turn still ends.
void SuperTime::fireCollectAll(UnitSprite& collectAll) {
    if (const auto partner = rules::findCollectAllPartner(cells().getGrid(), cellOf(collectAll))) {
        rooms().boosters->fire(collectAll, cells().getUnit(*partner).get());
        return;
    }
    state().superTime.setIsEliminatingBooster(true);
    rooms().hits->clear();
    rooms().hits->strike({.hits = {cellOf(collectAll)}}, ChainPerPiece);
}

void SuperTime::processSuperTimeEliminationg(int moves) {
    // On a board that has given up on coming to rest, each turn would leave its lines standing.
    if (rooms().chainCheck->isRestless()) {
        spendAtOnce(moves);
        return;
    }
    auto& turn = state().superTime;
    const UnitList candidates =
        cells().findUnits([&](const UnitSprite& unit) { return rules::isSuperTimeEliminateableUnit(spotOf(unit)); });
    turn.setIsEliminateSuperUnits(true);
    // With 20 moves a turn takes 6 pieces; with 4 moves it takes 4, and fewer if the board has
    // fewer candidates.
    turn.stepUnits = drawUnits(candidates, std::min(moves, kMostLinesPerTurn));
    turn.pendingFlights = 0;
    for (const UnitRef& unit : turn.stepUnits) {
        unit->setSuperTimeRandomNum(randomSource().below(2));
        // The count before the increment is the star's place: 0, 1, 2 and so on. Places space out
        // the starts, and the final count tells how many landings to wait for.
        sendStar(unit, turn.pendingFlights++);
    }
    // No later turn would find a piece either.
    if (turn.stepUnits.empty())
        spendAtOnce(moves);
}

void SuperTime::spendAtOnce(int moves) {
    // The level ends only when the moves are gone.
    if (moves > 0)
        host().reduceMoveStepInSuperTime(moves);
    supertimeEliminationEnd();
}

// The star stays hidden until its delay is over, and the move is taken off the host's counter as
// it sets out. The piece takes the look of a line after the star's short rest, and the landing is
// reported once that look has been shown for a while.
void SuperTime::sendStar(const UnitRef& unit, int place) {
    const Vec2 from = stage().toLocal(host().getMoveNumLabelWorldPosition());
    const Vec2 to = unit->getPosition();
    const Action becomeLine = call([unit] {
        unit->updateSpriteRowColImg(clearsRow(*unit));
        SoundHelper::getInstance().playSoundEffect(SoundName::kSuperTimeRushIn);
    });
    const Action flight = sequence(delay(static_cast<float>(place) * tuning().superTimeStarGap), show(),
                                   call([this] { host().reduceMoveStepInSuperTime(1); }),
                                   curveTo(tuning().superTimeStarFlight, (from + to) / 2.f, to), delay(kStarRestTime),
                                   becomeLine, delay(kLineShowTime));
    const auto landed = [this] { processSuperTimeEndCallBack(); };
    rooms().boosterEffects->launch(BoosterEffects::kStar, from, flight, landed, BoardZ::kSparkle)->setVisible(false);
}

void SuperTime::processSuperTimeEndCallBack() {
    auto& turn = state().superTime;
    // Earlier landings only lower the count; the last one fires all lines together in a single
    // strike.
    if (!turn.getIsInSuperTimeEliminatePhase() || --turn.pendingFlights > 0)
        return;
    rules::Blast blast;
    for (const UnitRef& unit : std::exchange(turn.stepUnits, {})) {
        blast.beams.push_back({clearsRow(*unit) ? rules::Axis::Row : rules::Axis::Column, cellOf(*unit)});
        // Its ice will take the hit, and it stays as the piece that it was.
        if (rules::isIced(spotOf(*unit)))
            unit->restoreUnitImage();
    }
    blast.hits = rules::blastOfSuperTime(cells().getGrid(), blast.beams);
    log::info("super time hits {} units", blast.hits.size());
    rooms().hits->clear();
    rooms().hits->strike(blast, ChainPerPiece);
}

void SuperTime::supertimeEliminationEnd() {
    // The flags fall before the host is told, so that a turn started from within that call does
    // not have its own flags cleared.
    state().superTime.setIsInSuperTimeEliminatePhase(false);
    state().superTime.setIsEliminateSuperUnits(false);
    state().superTime.setIsEliminatingBooster(false);
    host().onSuperTimeTurnEnded();
}
