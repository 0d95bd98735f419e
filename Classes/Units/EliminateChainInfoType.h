// The kind of chain that a piece is removed in. When two chains claim a piece, the higher kind wins.
#pragma once

enum class EliminateChainInfoType {
    None = 0,
    VerticalThree = 1,
    HorizontalThree = 2,
    VerticalFour = 3,
    HorizontalFour = 4,
    TAndL = 5,
    Five = 6,
    BoosterSingle = 7, ///< one piece hit by a booster
    Overlay = 10,      ///< everything that a collect-all or a pair of boosters hit
};
