// The boss of a KillBoss level: his entrance, his reactions to hits, and his defeat. Other levels have none, and
// there these calls do nothing.
#pragma once

#include "engine/scene/Armature.h"

class PlayStage;

class Boss {
public:
    explicit Boss(PlayStage& stage) : m_stage(stage) {}

    /// He drops into the middle of the screen, then hops to his seat beside the header.
    void enter(std::function<void()> onSeated);
    void reactToHit();
    /// Without a boss `onGone` is called at once.
    void die(std::function<void()> onGone);
    engine::Vec2 getWorldPosition() const;

private:
    void playMonsterArmature(std::string_view movement, float scale);

    PlayStage& m_stage;
    engine::Ref<engine::Armature> m_bossAnimation;
    bool m_isBossDieShown = false;
};
