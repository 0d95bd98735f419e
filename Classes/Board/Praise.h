// The board's banners: praise for a large cycle, and the notice that there is no move.
#pragma once

#include "Classes/Board/Room.h"

class EliminateRewardDialogNode;

namespace engine {
class Armature;
}

class Praise : public Room {
public:
    explicit Praise(BoardRooms& rooms);

    /// Praises the cycle that has just ended, if it deserves it.
    void checkEliminateTotalCountAndNum();
    void announceNoPossibleMove(std::function<void()> ended);

private:
    void prepare(engine::Armature& banner, std::function<void()> ended);
    void rewardAnimationEvent(engine::Armature& banner);

    engine::Ref<EliminateRewardDialogNode> m_node;
};
