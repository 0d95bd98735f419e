// Turns what a booster hits into the chains and the impacted special pieces of the next removal cycle.
#pragma once

#include "Classes/Board/Room.h"
#include "Classes/Board/rules/Blasts.h"

/// Logs how many boosters a firing has set off.
void logTriggers(std::string_view name, const rules::Blast& blast);

class BoosterHits : public Room {
public:
    /// Whether the pieces leave one by one, or as one chain with its colour's sound.
    enum class Recording { ChainPerPiece, Overlay };

    using Room::Room;

    /// Forgets the last cycle.
    void clear();
    /// The same for a booster piece, which then has the board until its cycle ends. Gives the board as it stands.
    rules::Grid beginFiring();
    /// Records the pieces in these cells, to leave after `delay` seconds.
    void record(const rules::Cells& hits, Recording recording, float delay = 0);
    /// Shows the beams, records the hits and starts the cycle.
    void strike(const rules::Blast& blast, Recording recording, float delay = 0);

    void processUnitForIAPBooster(UnitSprite& unit, float delay);
    /// Eggs still get a chain each.
    void processUnitForOverlayBooster(const UnitList& units, float delay);
    /// The same with a type and a key of the caller's. Without a `key`, the first piece is the key.
    void processUnitForOverlayBoosterWithType(const UnitList& units, float delay, EliminateChainInfoType type,
                                              const UnitRef& key);
    /// Lets the special pieces beside a collected one react.
    void processAroundMultiStateUnit(const UnitSprite& unit);

private:
    /// Gives the chain, or null when nothing went into it.
    EliminateChainObj* recordOverlay(const UnitList& units, float delay);
};
