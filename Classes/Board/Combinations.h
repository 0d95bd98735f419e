// Fires two booster pieces that the player has swapped with each other, as one stronger booster.
// `first` is the centre of the blast. Every firing ends by starting one removal cycle.
#pragma once

#include "Classes/Board/BoosterHits.h"

class IAPBoosterUnitSprite;

class Combinations : public Room {
public:
    using Room::Room;

    /// Both are boosters, and already stand in their new cells.
    void processIAPBoosterDoubleEliminationAfterSwap(UnitSprite& picked, UnitSprite& target);

protected:
    using Booster = IAPBoosterUnitSprite;

    virtual void processBoosterRowColDoubleLine(Booster& first, Booster& second);
    virtual void processBoosterRowBombDouble(Booster& first, Booster& second);
    virtual void processBoosterColBombDouble(Booster& first, Booster& second);
    virtual void processBoosterBombBomb(Booster& first, Booster& second);

    void fireLineAndBomb(rules::Axis axis, Booster& first, Booster& second, BoosterHits::Recording recording);
    /// Plays the cross of a line booster on this axis and a collect-all, and records what it hits.
    virtual void playCross(rules::Axis axis, const rules::CrossBlast& cross, const Booster& centre);
    /// Shows how a collect-all turns a piece into a bomb, which stands ready in the scene; then calls `ended`.
    virtual void playTransformation(const Booster& collectAll, UnitSprite& piece, UnitSprite& newBomb, int index,
                                    std::function<void()> ended);

private:
    void processBoosterRowCollectAllDouble(Booster& first, Booster& second);
    void processBoosterColCollectAllDouble(Booster& first, Booster& second);
    void processBoosterBombCollectAll(Booster& first, Booster& second);
    void processBoosterCollectAllDouble(Booster& first, Booster& second);

    void fireLineAndCollectAll(rules::Axis axis, const Booster& first, const Booster& second);
    void processBoosterBombCollectAllReplaceCallBack(Cell bomb, Cell collectAll);
};
