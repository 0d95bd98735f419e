/*
 * Reads the vertical and horizontal lines through a key piece, ranks them as one chain type and
 * gives each piece to the highest chain that asks for it. A ChainSet is filled key by key: its
 * claims hold the best type that each piece has had so far, and a higher newcomer takes the piece
 * and dissolves the chain that held it. The ranking is the order of the EliminateChainInfoType
 * values, which the comparisons here rely on.
 */
#include "Classes/Board/rules/Chains.h"

#include "Classes/Board/rules/Predicates.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace rules {
namespace {

using enum EliminateChainInfoType;

constexpr int kFour = 4;
constexpr int kFive = 5;

EliminateChainInfoType typeOf(const Line& vertical, const Line& horizontal) {
    // Five is tested first, so a row of five crossed by a column of three is a Five and not a
    // TAndL.
    if (vertical.size() >= kFive || horizontal.size() >= kFive)
        return Five;
    if (vertical.isChain() && horizontal.isChain())
        return TAndL;
    if (horizontal.isChain())
        return horizontal.size() == kFour ? HorizontalFour : HorizontalThree;
    if (vertical.isChain())
        return vertical.size() == kFour ? VerticalFour : VerticalThree;
    return None;
}

/// Whether the lines through a piece make no more than the chain that has claimed it.
bool isCoveredBy(EliminateChainInfoType claim, const Line& vertical, const Line& horizontal) {
    const auto type = typeOf(vertical, horizontal);
    switch (claim) {
    case None:
        return false;
    case VerticalThree:
    case HorizontalThree:
        return type <= HorizontalThree;
    case VerticalFour:
        return !horizontal.isChain();
    case HorizontalFour:
        return !vertical.isChain();
    case TAndL:
        return type != Five;
    default:
        return true;
    }
}

// The whole chain goes, not just the one cell. Its other pieces keep their claims and marks.
void removeEliminateChainInfo(ChainSet& found, Cell cell, EliminateChainInfoType newType) {
    const auto loser = std::ranges::find_if(
        found.chains, [&](const Chain& chain) { return std::ranges::find(chain.cells, cell) != chain.cells.end(); });
    if (loser == found.chains.end())
        return;
    engine::log::info("removeEliminateChainInfo chain oldchaintype{}, newchaintype{}", static_cast<int>(loser->type),
                      static_cast<int>(newType));
    found.chains.erase(loser);
}

void addSwapEliminateUnits(ChainSet& found, const Line& line, Chain& chain) {
    if (!line.isChain())
        return;
    for (const Cell cell : line) {
        auto& claim = found.claims[cell];
        // An equal claim is skipped too: the earlier chain wins a tie, and the piece where two
        // lines cross is not added twice.
        if (claim >= chain.type)
            continue;
        if (claim == None)
            found.marked.push_back(cell);
        else
            removeEliminateChainInfo(found, cell, chain.type);
        claim = chain.type;
        chain.cells.push_back(cell);
    }
}

void processSwapEliminateChainList(ChainSet& found, Cell key, const Line& vertical, const Line& horizontal) {
    Chain chain{typeOf(vertical, horizontal), key, {}, key, key};
    const bool leadsVertically = vertical.size() >= kFive || (vertical.isChain() && horizontal.size() < kFive);
    const Line& leading = leadsVertically ? vertical : horizontal;
    addSwapEliminateUnits(found, leading, chain);
    addSwapEliminateUnits(found, leadsVertically ? horizontal : vertical, chain);
    if (chain.type < TAndL) {
        // The ends are those of the whole line, even if another chain holds some of its pieces.
        chain.firstEnd = *leading.begin();
        chain.lastEnd = *(leading.end() - 1);
    }
    // The chain is empty when its pieces all have an equal or higher claim, as when both swapped
    // pieces stand in one line.
    if (!chain.cells.empty())
        found.chains.push_back(std::move(chain));
}

} // namespace

bool startsChain(const Grid& grid, Cell cell) {
    // isInLine takes the piece itself for granted, hence the two tests after it.
    return isInLine(grid, cell) && isEliminateableUnit(grid[cell]) && !isIAPBoosterUnit(grid[cell]);
}

ChainSet findChainsThrough(const Grid& grid, Cell picked, Cell target) {
    ChainSet found;
    for (const Cell key : {picked, target})
        processSwapEliminateChainList(found, key, getUnitRowChain(grid, key), getUnitColChain(grid, key));
    return found;
}

ChainSet findAllChains(const Grid& grid) {
    ChainSet found;
    for (const Cell key : grid) {
        const auto claim = found.claims[key];
        if (claim >= Five || !startsChain(grid, key))
            continue;
        engine::log::info("unit last eliminate type row={}, col={}, type {}", key.row, key.col,
                          static_cast<int>(claim));
        const Line vertical = getUnitRowChain(grid, key);
        const Line horizontal = getUnitColChain(grid, key);
        // Say a row of three at (0,0) to (0,2) is claimed from (0,0), and a column of three rises
        // from (0,2). There the type is TAndL, which a three does not cover, so the three is
        // erased and one chain of five pieces, keyed at (0,2), replaces it.
        if (!isCoveredBy(claim, vertical, horizontal))
            processSwapEliminateChainList(found, key, vertical, horizontal);
    }
    return found;
}

} // namespace rules
