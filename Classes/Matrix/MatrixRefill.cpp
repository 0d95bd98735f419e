/*
 * Recolours newly created plain pieces just before they drop, to make matches likelier or rarer.
 * The difference between the mission's easyP and hardP picks the direction and serves as the
 * chance, and super time skips the step. Each piece is judged by its loose plain neighbours, so
 * the result depends on the order in which pieces are visited and on marks that stay set until the
 * whole pass is over.
 */
#include "Classes/Matrix/MatrixRefill.h"

#include "Classes/Board/rules/Predicates.h"
#include "Classes/Mission/Mission.h"
#include "Classes/Services/CurrentTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

bool happens(int percent) {
    // A chance of 0 never succeeds, and one of kMaxBias or more always does.
    return percent > randomSource().below(Mission::kMaxBias);
}

bool hasIndex(const UnitList& units, int index) {
    return std::ranges::find(units, index, &UnitSprite::getUnitIndex) != units.end();
}

// Codes above the offset stand for the polluted form of a piece: the offset plus 3 gives index 3,
// and a plain 3 stays 3.
int indexOfCode(int code) {
    return code > UnitCode::kPollutedOffset ? code - UnitCode::kPollutedOffset : code;
}

} // namespace

void MatrixRefill::adjustBeforeDrops(int startTime) {
    log::info("begin optimizeUnitsBeforeFillWithEasyHardP {}", millisecondsSince(startTime));
    if (!state().superTime.getIsEnterSuperTimePhase())
        optimizeUnitsBeforeFillWithEasyHardP();
    log::info("after optimizeUnitsBeforeFillWithEasyHardP {}", millisecondsSince(startTime));
}

void MatrixRefill::optimizeUnitsBeforeFillWithEasyHardP() {
    log::info("计算因子：easyP={},hardP={}", mission().easyP, mission().hardP);
    // Only the difference counts: 30 against 10 eases with a chance of 20, 10 against 30 hardens
    // with 20, and equal values recolour nothing.
    const int bias = mission().easyP - mission().hardP;
    cells().forEachUnit([&](UnitSprite& unit) {
        if (!unit.getIsNewCreatedInFillPhase() || !unit.isPlain())
            return;
        // Easing leaves out the row with the highest index.
        if (bias > 0 && unit.getRow() + 1 < cells().getRows())
            ease(unit, bias);
        else if (bias < 0)
            harden(unit, -bias);
    });
    // This needs a pass of its own, because getNeighbourUnitsVec reads the marks of other pieces
    // while the first pass is still running.
    cells().forEachUnit([](UnitSprite& unit) { unit.setIsNewCreatedInFillPhase(false); });
}

void MatrixRefill::ease(UnitSprite& unit, int chance) {
    const UnitList neighbours = getEasyNeighbourUnitsVec(unit);
    // The chance is drawn last, so pieces that fail the other tests use up no random number.
    if (neighbours.size() < 2 || hasIndex(neighbours, unit.getUnitIndex()) || isRequiredUnit(unit) || !happens(chance))
        return;
    const UnitRef model = drawUnits(neighbours, 1).front();
    // The piece takes over the model's pollution along with its colour.
    log::info("根据EasyP替换精灵，旧类型={}, 新类型={}", unit.getUnitIndex(), model->getUnitIndex());
    unit.replaceUnitType(model->getUnitIndex(), model->getIsEarthPolluted());
}

void MatrixRefill::harden(UnitSprite& unit, int chance) {
    const UnitList neighbours = getNeighbourUnitsVec(unit);
    if (!hasIndex(neighbours, unit.getUnitIndex()) || !happens(chance))
        return;
    // Works on a copy, so the mission's own list stays whole. With kinds 1 to 5 and neighbours of
    // 2 and 4, the choice is among 1, 3 and 5. If nothing is left the piece keeps its colour,
    // which also keeps the remainder below from dividing by zero.
    std::vector<int> codes = mission().dropKinds;
    std::erase_if(codes, [&](int code) {
        return indexOfCode(code) > UnitCode::kLastPlain || hasIndex(neighbours, indexOfCode(code));
    });
    if (codes.empty())
        return;
    const int code = codes[randomSource().next() % codes.size()];
    log::info("根据hardP替换精灵，旧类型={}, 新类型={}", unit.getUnitIndex(), indexOfCode(code));
    unit.replaceUnitType(indexOfCode(code), code > UnitCode::kPollutedOffset);
}

UnitList MatrixRefill::getEasyNeighbourUnitsVec(const UnitSprite& unit) const {
    UnitList neighbours;
    for (const Cell side : {rules::kLeft, rules::kRight, rules::kUp, rules::kDown}) {
        const Cell cell = cellOf(unit) + side;
        if (rules::isPlain(cells().getSpot(cell)) && rules::isDropEnabledUnit(cells().getTile(cell)))
            neighbours.push_back(cells().getUnit(cell));
    }
    return neighbours;
}

UnitList MatrixRefill::getNeighbourUnitsVec(const UnitSprite& unit) const {
    UnitList neighbours = getEasyNeighbourUnitsVec(unit);
    // New pieces in a higher row or column may still be recoloured, so they are left out. For a
    // piece at row 2, column 3, new ones at (3, 3) and (2, 4) are dropped, while those at (1, 3)
    // and (2, 2) stay, as do older pieces on any side.
    std::erase_if(neighbours, [&](const UnitRef& other) {
        return other->getIsNewCreatedInFillPhase() &&
               (other->getRow() > unit.getRow() || other->getCol() > unit.getCol());
    });
    return neighbours;
}
