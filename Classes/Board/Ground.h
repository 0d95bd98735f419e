// What the ground does to the pieces between cycles: earth pollutes them; grass cleans them and lends them worth.
#pragma once

#include "Classes/Board/Room.h"

class Ground : public Room {
public:
    using Room::Room;

    /// Pollutes and cleans. True when that takes time: then, and only then, `ended` is called afterwards.
    template <class Callback>
    bool processEarthBoosterUnit(Callback&& ended) {
        if (!startPollutionChanges())
            return false;
        m_afterPollution = std::forward<Callback>(ended);
        return true;
    }
    /// Lends worth to the goal pieces on grass.
    void processGrassBoosterUnit();
    /// Takes it back from those that no chain has claimed.
    void removeGrassAddedNum();

    /// Plays the change on a piece that can be polluted, which is unstable until `ended` is called.
    static void changePollution(UnitSprite& unit, bool isPolluted, std::function<void()> ended);

private:
    bool startPollutionChanges();
    void polluteUnitsBeforeCheckEliminate(int& pending);
    void noteGround(UnitSprite& unit) const;
    void awaitGrassEffect(UnitSprite& unit, int& pending);

    std::function<void()> m_afterPollution;
};
