// The bursts, rings and numbers that show what happens on a board. Each leaves the scene when it has ended.
#pragma once

#include "Classes/Board/Room.h"

namespace engine {
class Armature;
}

/// The control point of an arc from one point to another; `k` picks the side for a straight flight.
engine::Vec2 getBezierControlPoint(engine::Vec2 from, engine::Vec2 to, int k);
/// An arc with one control point.
engine::Action curveTo(float seconds, engine::Vec2 control, engine::Vec2 end);

class Effects : public Room {
public:
    using Room::Room;

    void showExplodeUnitEffect(const UnitSprite& unit);
    void showExplodeBombEffect(const UnitSprite& bomb);
    void showSwapCircleEffect(const UnitSprite& unit);
    /// A swarm of sparks that flies from a collected overlay to its goal.
    void showCollectBoosterEffect(engine::Vec2 from, engine::Vec2 to);
    void showRequiredCollectedEndEffect(const UnitSprite& unit);
    void showEliminateTotalNum(engine::Vec2 position, int total, float wait);

    /// Plays one movement of a skeletal animation, which then leaves the scene and calls `ended`, if given.
    engine::Ref<engine::Armature> playOnce(std::string_view animation, std::string_view movement, engine::Vec2 position,
                                           int zOrder, std::function<void()> ended = {});

protected:
    virtual void showHitRing(const UnitSprite& unit);
    /// The ring of a hit, small at first; it leaves a moment after `growth`.
    void addHitRing(engine::Vec2 position, const engine::Action& growth);

private:
    void addRing(std::string_view picture, engine::Vec2 position, int zOrder, float scale,
                 const engine::Action& change);
};
