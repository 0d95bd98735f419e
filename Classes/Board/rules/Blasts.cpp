/*
 * Works out which cells a booster or a pair of boosters hits, from a grid that it only reads. Most
 * blasts go the same way: an area is searched for boosters, collectBoosterTriggeredBoosters
 * follows the chain reaction from them, and fire adds up the hits and beams of each. Cell lists
 * are merged through add, which drops duplicates and keeps the order of discovery. Areas and rays
 * may reach over the edge, so the grid must answer for cells outside it with a spot that passes
 * none of the tests.
 */
#include "Classes/Board/rules/Blasts.h"

#include "Classes/Board/rules/Predicates.h"

#include <algorithm>

namespace rules {
namespace {

using enum UnitSpriteType;
using SpotTest = bool (*)(const Spot&);

// Radius 1 covers 3 by 3 cells and radius 2 covers 5 by 5.
constexpr int kBombRadius = 1;
constexpr int kBombPairRadius = 2;
/// The middle line of three, then those beside it.
constexpr std::array kBandLanes{0, -1, 1};

constexpr Cell along(Axis axis) {
    return axis == Axis::Row ? kRight : kUp;
}

constexpr Cell across(Axis axis) {
    return along(crossing(axis));
}

bool holds(const Cells& cells, Cell cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

void add(Cells& cells, Cell cell) {
    if (!holds(cells, cell))
        cells.push_back(cell);
}

void add(Cells& cells, const Cells& more) {
    for (const Cell cell : more)
        add(cells, cell);
}

Cells without(Cells cells, const Cells& excepted) {
    std::erase_if(cells, [&](Cell cell) { return holds(excepted, cell); });
    return cells;
}

Cells select(const Grid& grid, Cells cells, SpotTest passes) {
    std::erase_if(cells, [&](Cell cell) { return !passes(grid[cell]); });
    return cells;
}

// For radius 1 the offsets 0 to 2 become -1 to 1. Cells off the board are included, and callers
// sort them out with a test.
Cells square(Cell centre, int radius) {
    Cells cells;
    for (const Cell offset : CellRange(2 * radius + 1, 2 * radius + 1))
        cells.push_back(centre + offset - Cell{radius, radius});
    return cells;
}

Cells around(Cell centre) {
    return without(square(centre, kBombRadius), {centre});
}

bool stopsBeam(const Spot& spot) {
    return isOneOf(spot, Egg2, Egg3);
}

/// Sends parallel rays through the board, side by side. Each ends with the first piece that stops it.
void shine(const Grid& grid, Cells rays, Cell step, Cells& hits, SpotTest stops = stopsBeam) {
    while (!rays.empty()) {
        // All rays advance together, so the hits come out by distance from the origins. A cell is
        // tested for a hit before its ray may end there, so an egg that stops the beam can itself
        // be hit.
        for (const Cell cell : rays)
            if (isRowColBoosterEliminateableUnit(grid[cell]))
                add(hits, cell);
        // A ray that starts off the board, as the outer lane of a band at the edge does, ends here
        // in its first round.
        std::erase_if(rays, [&](Cell cell) { return !grid.contains(cell) || stops(grid[cell]); });
        for (Cell& cell : rays)
            cell = cell + step;
    }
}

/// Forwards from the origins, then backwards from the cells behind them.
void shineBothWays(const Grid& grid, Axis axis, Cells origins, Cells& hits, SpotTest stops = stopsBeam) {
    shine(grid, origins, along(axis), hits, stops);
    // Starting one cell behind keeps a piece at the origin that stops the forward ray from
    // stopping the backward one as well.
    for (Cell& cell : origins)
        cell = cell - along(axis);
    shine(grid, origins, along(axis) * -1, hits, stops);
}

Cells lanesOfBand(Axis axis, Cell centre) {
    Cells lanes;
    for (const int lane : kBandLanes)
        lanes.push_back(centre + across(axis) * lane);
    return lanes;
}

/// Three whole lines.
Cells band(const Grid& grid, Axis axis, Cell centre) {
    Cells cells;
    for (const Cell lane : lanesOfBand(axis, centre))
        add(cells, wholeLine(grid, axis, lane));
    return cells;
}

/// What a band has beyond the band that crosses it, from the centre outwards.
Cells armsOfBand(const Grid& grid, Axis axis, Cell centre) {
    Cells cells;
    // The crossing band already covers the centre and one cell to each side, so the arms begin two
    // steps out: from column 4 at columns 6 and 2. Lanes off the board may be listed.
    for (const Cell step : {along(axis), along(axis) * -1})
        for (Cell cell = centre + step * 2; grid.contains(cell); cell = cell + step)
            add(cells, lanesOfBand(axis, cell));
    return cells;
}

Cells sweepBand(const Grid& grid, Axis axis, Cell first, Cell second) {
    Cells hits;
    shineBothWays(grid, axis, lanesOfBand(axis, first), hits);
    // The two swapped boosters count as hit whatever the beam's test says of them.
    add(hits, Cells{first, second});
    return hits;
}

void collectBoosterBombImpactUnit(const Grid& grid, Cell bomb, Cells& hits) {
    // Neighbours have to pass the test, while the bomb itself is added without one.
    add(hits, select(grid, around(bomb), isIAPBoosterNineCollectableUnit));
    add(hits, bomb);
}

void collectBoosterLineImpactUnit(const Grid& grid, Axis axis, Cell line, Blast& blast) {
    shineBothWays(grid, axis, {line}, blast.hits);
    add(blast.hits, line);
    blast.beams.push_back({axis, line});
}

// Whatever is not a row line counts as a column, so callers must rule out bombs first.
Axis axisOf(const Spot& line) {
    return line.type == BoosterRowLine ? Axis::Row : Axis::Column;
}

/// Eggs stop a beam, but not the signal that sets off other boosters.
Cells reachOf(const Grid& grid, Cell booster) {
    return grid[booster].type == BoosterBomb ? around(booster) : wholeLine(grid, axisOf(grid[booster]), booster);
}

/// The whole chain reaction. The list is its own queue, so the nearest boosters come first.
Cells collectBoosterTriggeredBoosters(const Grid& grid, Cells triggers, const Cells& searched = {}) {
    // The list grows while it is read, hence the index instead of an iterator. It ends because add
    // refuses a booster that is already listed: if A reaches B and B reaches A, each is searched
    // once. Cells in `searched` stay in the list, but their own reach is not followed.
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (!holds(searched, triggers[i]))
            add(triggers, findTriggers(grid, reachOf(grid, triggers[i])));
    return triggers;
}

void fire(const Grid& grid, const Cells& triggers, Blast& blast) {
    for (const Cell trigger : triggers) {
        if (grid[trigger].type == BoosterBomb)
            collectBoosterBombImpactUnit(grid, trigger, blast.hits);
        else
            collectBoosterLineImpactUnit(grid, axisOf(grid[trigger]), trigger, blast);
    }
    add(blast.triggers, triggers);
}

/// Sets off the boosters in the area that a pair covers.
void fireWithin(const Grid& grid, const Cells& area, const Cells& pair, Blast& blast) {
    // The pair is kept out of the search of the area, since its joint effect is worked out by the
    // caller.
    fire(grid, collectBoosterTriggeredBoosters(grid, findTriggers(grid, area, pair)), blast);
}

template <class Test>
Cells findAll(const Grid& grid, Test passes) {
    Cells cells;
    for (const Cell cell : grid)
        if (passes(grid[cell]))
            cells.push_back(cell);
    return cells;
}

} // namespace

Cells findTriggers(const Grid& grid, const Cells& area, const Cells& excepted) {
    return without(select(grid, area, isBoosterCanTriggerBooster), excepted);
}

// If the cell lies beside the board, so does the start of its line, and the result is empty. Bands
// at the edge rely on this.
Cells wholeLine(const Grid& grid, Axis axis, Cell through) {
    Cells cells;
    const Cell start = axis == Axis::Row ? Cell{through.row, 0} : Cell{0, through.col};
    for (Cell cell = start; grid.contains(cell); cell = cell + along(axis))
        cells.push_back(cell);
    return cells;
}

Blast detonate(const Grid& grid, Cells triggers, const Cells& searched) {
    Blast blast;
    fire(grid, collectBoosterTriggeredBoosters(grid, std::move(triggers), searched), blast);
    return blast;
}

Blast blastOfBomb(const Grid& grid, Cell bomb) {
    // The bomb is not part of its own surroundings, so it has to be added by hand. It comes after
    // the boosters next to it.
    Cells triggers = findTriggers(grid, around(bomb));
    add(triggers, bomb);
    return detonate(grid, triggers);
}

// The line's own cell lies on the searched line, so it fires as long as isBoosterCanTriggerBooster
// accepts it. The axis given here only guides the search; each beam takes its axis from the type
// in the grid.
Blast blastOfLine(const Grid& grid, Axis axis, Cell line) {
    return detonate(grid, findTriggers(grid, wholeLine(grid, axis, line)));
}

// The lanes run the way the two cells lie: side by side gives rows, one above the other gives
// columns. Other boosters are hit but set off no chain reaction, and the list of triggers stays
// empty.
Blast collectBoosterThreeLineImpactUnit(const Grid& grid, Cell booster, Cell partner) {
    const Axis axis = booster.row == partner.row ? Axis::Row : Axis::Column;
    Blast blast;
    for (const Cell lane : {booster - across(axis), booster, booster + across(axis)}) {
        if (!grid.contains(lane))
            continue;
        Cells hits;
        // The ray enters at the start of the line and runs one way, so an egg shields whatever
        // lies behind it, even the cells near the booster.
        shine(grid, {wholeLine(grid, axis, lane).front()}, along(axis), hits);
        if (lane == booster)
            add(hits, booster);
        // The beam needs a cell with something in it to be tied to. An empty lane cell is replaced
        // by the last hit, and a lane with neither gets no beam.
        if (grid[lane].hasPiece() || !hits.empty())
            blast.beams.push_back({axis, grid[lane].hasPiece() ? lane : hits.back()});
        add(blast.hits, hits);
    }
    return blast;
}

Cells collectBoosterCollectAllImpactUnit(const Grid& grid, Cell partner) {
    return findAll(grid, [&](const Spot& spot) {
        return spot.index == grid[partner].index && isCollectorBoosterEliminateableUnit(spot);
    });
}

Blast blastOfLinePair(const Grid& grid, Cell first, Cell second) {
    Blast blast;
    Cells cross;
    // Both beams start from the first cell, whichever way the two lines pointed. Eggs shorten the
    // hits, but the cross that is searched for other boosters runs from edge to edge.
    for (const Axis axis : {Axis::Row, Axis::Column}) {
        collectBoosterLineImpactUnit(grid, axis, first, blast);
        add(cross, wholeLine(grid, axis, first));
    }
    add(blast.hits, second);
    fireWithin(grid, cross, {first, second}, blast);
    return blast;
}

Blast blastOfLineAndBomb(const Grid& grid, Axis axis, Cell first, Cell second) {
    Blast blast;
    blast.hits = sweepBand(grid, axis, first, second);
    fireWithin(grid, band(grid, axis, first), {first, second}, blast);
    return blast;
}

Blast blastOfBombPair(const Grid& grid, Cell first, Cell second) {
    // The square is centred on the first bomb alone, so the order of the arguments matters.
    const Cells area = square(first, kBombPairRadius);
    Blast blast;
    blast.hits = select(grid, area, isRowColBoosterEliminateableUnit);
    add(blast.hits, Cells{first, second});
    // Only the second bomb is left out, so the first may fire and appear among the triggers. Its
    // own reach needs no search, because the 3 by 3 cells round it lie within the 5 by 5 area.
    fire(grid, collectBoosterTriggeredBoosters(grid, findTriggers(grid, area, {second}), {first}), blast);
    return blast;
}

CrossBlast blastOfLineAndCollectAll(const Grid& grid, Axis axis, Cell first, Cell second) {
    CrossBlast cross;
    Blast& early = cross.firstReaction;
    Blast& late = cross.second;
    cross.firstSweep = sweepBand(grid, axis, first, second);
    fireWithin(grid, band(grid, axis, first), {first, second}, early);
    // Each stage drops what an earlier one has hit, so firstSweep, firstReaction and second share
    // no cell and no piece is struck twice.
    early.hits = without(early.hits, cross.firstSweep);

    const Cells inArms = findTriggers(grid, armsOfBand(grid, crossing(axis), first));
    // Boosters that went off with the first sweep are taken out after the chain has been followed,
    // so they do not fire again.
    fire(grid, without(collectBoosterTriggeredBoosters(grid, inArms), early.triggers), late);
    add(late.hits, sweepBand(grid, crossing(axis), first, second));
    late.hits = without(without(late.hits, cross.firstSweep), early.hits);
    return cross;
}

// The grid must already show the new bombs as bombs: fire goes by the type it finds there and
// would treat another piece as a line. The collecting booster is only hit, at the end of the list.
Blast blastOfBombAndCollectAll(const Grid& grid, Cells newBombs, Cell bomb, Cell collectAll) {
    add(newBombs, bomb);
    Blast blast = detonate(grid, std::move(newBombs));
    add(blast.hits, collectAll);
    return blast;
}

Cells blastOfCollectAllPair(const Grid& grid) {
    return findAll(grid, [](const Spot& spot) {
        // A bucket at 1 or below is left out, while one at 2 is hit like other pieces.
        const bool isAboutToSpill = spot.type == Bucket && MatrixDataHelper::getBucketSpriteInitState(spot.tile) <= 1;
        return spot.hasPiece() && !isAboutToSpill;
    });
}

Cells blastOfRowClear(const Grid& grid, Cell tapped) {
    Cells hits;
    // Here the beam ends at breakable eggs, in place of the two egg types that stop line boosters.
    shineBothWays(grid, Axis::Row, {tapped}, hits, isBreakableEggUnit);
    return hits;
}

// Nothing stops these beams and they set off no other boosters. Where a row and a column cross,
// the cell is listed once.
Cells blastOfSuperTime(const Grid& grid, const std::vector<Beam>& beams) {
    Cells hits;
    for (const Beam& beam : beams)
        add(hits, select(grid, wholeLine(grid, beam.axis, beam.at), isIAPBoosterNineCollectableUnit));
    return hits;
}

std::optional<Cell> findCollectAllPartner(const Grid& grid, Cell collectAll) {
    // Neighbours come first, in the order right, up, left, down. Failing those, the first plain
    // piece in grid order is taken, and the result is empty if there is none.
    for (const Cell side : {kRight, kUp, kLeft, kDown})
        if (isPlain(grid[collectAll + side]))
            return collectAll + side;
    const Cells plain = findAll(grid, isPlain);
    return plain.empty() ? std::nullopt : std::optional(plain.front());
}

} // namespace rules
