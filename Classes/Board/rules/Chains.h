// Types lines as chains (three, four, T or L, five) and settles which chain gets a piece that several claim.
#pragma once

#include "Classes/Board/rules/Lines.h"
#include "Classes/Units/EliminateChainInfoType.h"

#include <vector>

namespace rules {

struct Chain {
    EliminateChainInfoType type = EliminateChainInfoType::None;
    /// Where the chain was found from, and where its booster appears.
    Cell key;
    std::vector<Cell> cells;
    /// The ends of the line of a three or a four; the key, twice, for the others.
    Cell firstEnd;
    Cell lastEnd;
};

struct ChainSet {
    std::vector<Chain> chains;
    /// Every piece that was claimed. One whose chain then lost to a higher one is in no chain, and stays.
    std::vector<Cell> marked;
    PerCell<EliminateChainInfoType> claims;
};

/// The chains through two pieces that have just been swapped.
ChainSet findChainsThrough(const Grid& grid, Cell picked, Cell target);
/// Every chain on the board. It allocates nothing when there is none.
ChainSet findAllChains(const Grid& grid);

/// The piece stands in a line and may be the key of a chain.
bool startsChain(const Grid& grid, Cell cell);

} // namespace rules
