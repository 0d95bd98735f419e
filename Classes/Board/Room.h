// A board is a house of rooms, each with one job. They share the cells and the state, and call on one another.
//
// One move passes through them like this:
//   Swaps -> Ground -> ChainCheck (or Boosters) -> Removal -> Refill -> Ground -> ChainCheck -> Removal -> ...
//
// The rooms live as long as the board's node, so a callback on any of its descendants may capture `this`.
#pragma once

#include "Classes/Board/BoardCells.h"
#include "Classes/Board/BoardState.h"
#include "Classes/Board/BoardTuning.h"

class BoardHost;
class BoosterEffects;
class BoosterHits;
class Boosters;
class Buckets;
class ChainCheck;
class Collection;
class Combinations;
class Effects;
class Eggs;
class Ground;
class Hints;
class IceAndButter;
class Neighbours;
class Pieces;
class PlayerBoosters;
class Praise;
class Reactions;
class Refill;
class Removal;
class Reshuffle;
class Scenery;
class SuperTime;
class Swaps;

/// The drawing order of a board's children.
namespace BoardZ {
inline constexpr int kBorder = -3;
inline constexpr int kBox = 0;
inline constexpr int kUnderLayer = 1;
inline constexpr int kUnit = 5;
inline constexpr int kBorderParticle = 8;
inline constexpr int kCover = 10;
inline constexpr int kPraise = 15;
inline constexpr int kSparkle = 20;
inline constexpr int kCrumbs = 22;
inline constexpr int kMessenger = 100;
inline constexpr int kDroppedUnit = 200;
inline constexpr int kBlast = 300;
inline constexpr int kLeavingUnit = 301;
inline constexpr int kCross = 500;
inline constexpr int kTotal = 500;
} // namespace BoardZ

struct BoardRooms {
    BoardRooms(engine::Node& boardNode, int rows, int cols, Mission& level, BoardHost& screen,
               const BoardTuning& chosenTuning);
    BoardRooms(const BoardRooms&) = delete;
    BoardRooms& operator=(const BoardRooms&) = delete;
    ~BoardRooms();

    engine::Node& stage;
    Mission& mission;
    BoardHost& host;
    const BoardTuning tuning;
    BoardCells cells;
    BoardState state;

    std::unique_ptr<Scenery> scenery;
    std::unique_ptr<Pieces> pieces;
    std::unique_ptr<Effects> effects;
    std::unique_ptr<Praise> praise;
    std::unique_ptr<Swaps> swaps;
    std::unique_ptr<Ground> ground;
    std::unique_ptr<ChainCheck> chainCheck;
    std::unique_ptr<Neighbours> neighbours;
    std::unique_ptr<Removal> removal;
    std::unique_ptr<Reactions> reactions;
    std::unique_ptr<Buckets> buckets;
    std::unique_ptr<Eggs> eggs;
    std::unique_ptr<IceAndButter> iceAndButter;
    std::unique_ptr<Collection> collection;
    std::unique_ptr<Refill> refill;
    std::unique_ptr<Hints> hints;
    std::unique_ptr<Reshuffle> reshuffle;
    std::unique_ptr<Boosters> boosters;
    std::unique_ptr<Combinations> combinations;
    std::unique_ptr<BoosterHits> hits;
    std::unique_ptr<BoosterEffects> boosterEffects;
    std::unique_ptr<PlayerBoosters> playerBoosters;
    std::unique_ptr<SuperTime> superTime;
};

class Room {
public:
    using Cell = rules::Cell;

    explicit Room(BoardRooms& rooms) : m_rooms(rooms) {}
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;
    virtual ~Room() = default;

protected:
    BoardRooms& rooms() const { return m_rooms; }
    /// The board's node.
    engine::Node& stage() const { return m_rooms.stage; }
    Mission& mission() const { return m_rooms.mission; }
    BoardHost& host() const { return m_rooms.host; }
    const BoardTuning& tuning() const { return m_rooms.tuning; }
    BoardCells& cells() const { return m_rooms.cells; }
    BoardState& state() const { return m_rooms.state; }
    MatrixEliminateHanlder& cycle() const { return m_rooms.state.cycle; }

    rules::Spot spotOf(const UnitSprite& unit) const { return cells().getSpot(unit); }
    /// It counts for one of the level's goals.
    bool isRequiredUnit(const UnitSprite& unit) const;
    /// A random cell: the row is drawn first.
    Cell drawCell() const;

private:
    BoardRooms& m_rooms;
};

/// Up to `count` different pieces of the list, at random.
UnitList drawUnits(const UnitList& candidates, int count);
