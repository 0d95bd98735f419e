// What a board needs from the screen it stands on.
#pragma once

#include "engine/scene/Node.h"

class IAPBooster;
class MissionRequirePlayLayerNode;

class BoardHost {
public:
    virtual ~BoardHost() = default;

    /// The goal counters, to which collected pieces fly.
    virtual const std::vector<engine::Ref<MissionRequirePlayLayerNode>>& getRequireNodeUIVec() const = 0;
    /// A goal counter has changed what it shows.
    virtual void checkFinishState() = 0;

    /// In world space. Asked only on boss levels; the other two are called on every level.
    virtual engine::Vec2 getBossWorldPosition() const = 0;
    virtual void updateKillBossState(int percent) = 0;
    virtual void playBossHitAnimation() = 0;

    virtual engine::Vec2 getMoveNumLabelWorldPosition() const = 0;
    virtual void reduceMoveStepInSuperTime(int moves) = 0;
    virtual void onSuperTimeTurnEnded() = 0;

    /// The board calls it with false when the booster has done its work.
    virtual void showIAPBoosterUsePanel(IAPBooster& booster, bool isShown) = 0;
};
