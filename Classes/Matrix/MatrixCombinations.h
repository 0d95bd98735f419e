// The pairs of boosters that the earlier board fires, or shows, in its own way.
#pragma once

#include "Classes/Board/Combinations.h"

class MatrixCombinations : public Combinations {
public:
    using Combinations::Combinations;

private:
    /// Each of the two lines fires where it stands.
    void processBoosterRowColDoubleLine(Booster& first, Booster& second) override;
    void processBoosterColRowDoubleLine(Booster& first, Booster& second);
    void fireBothLines(const Booster& first, const Booster& second);

    void processBoosterRowBombDouble(Booster& first, Booster& second) override;
    void processBoosterColBombDouble(Booster& first, Booster& second) override;
    void processBoosterBombBomb(Booster& first, Booster& second) override;
    /// One band after the other, each with a wide beam.
    void playCross(rules::Axis axis, const rules::CrossBlast& cross, const Booster& centre) override;
    /// With stars, not leaves.
    void playTransformation(const Booster& collectAll, UnitSprite& piece, UnitSprite& newBomb, int index,
                            std::function<void()> ended) override;
};
