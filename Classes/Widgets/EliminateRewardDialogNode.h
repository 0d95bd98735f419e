// The praises and announcements that appear over the board. The owner places and shows the node; an animation hides
// itself when it ends, unless the owner has given it a callback of its own.
#pragma once

#include "engine/scene/Armature.h"

#include <array>

class EliminateRewardDialogNode : public engine::Node {
public:
    static engine::Ref<EliminateRewardDialogNode> create() { return engine::make<EliminateRewardDialogNode>(); }
    bool init();

    void playAwesomeReward() { play(Awesome); }
    void playGoodReward() { play(Great); }
    void playPerfectReward() { play(Perfect); }
    void playSuperTimeReward() { play(SuperTime); }
    void playNoPossibleMove() { play(NoMoves); }
    void playLevelComplete() { play(LevelComplete); }
    /// The play screen has a warning of its own for this.
    void playFiveMoveLeft() {}

    engine::Armature& getAwesomeArmature() { return getArmature(Awesome); }
    engine::Armature& getGreateArmature() { return getArmature(Great); }
    engine::Armature& getPerfectArmature() { return getArmature(Perfect); }
    engine::Armature& getSuperTimeArmature() { return getArmature(SuperTime); }
    engine::Armature& getNoPossibleArmature() { return getArmature(NoMoves); }
    engine::Armature& getLevelCompleteArmature() { return getArmature(LevelComplete); }

private:
    enum Banner { Awesome, Great, Perfect, SuperTime, NoMoves, LevelComplete, BannerCount };

    void initArmatures();
    engine::Armature& getArmature(Banner banner);
    void play(Banner banner);

    std::array<engine::Ref<engine::Armature>, BannerCount> m_armatures;
};
