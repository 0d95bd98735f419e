// What the rooms of the play screen share: the level, its board and header, and what is going on.
#pragma once

#include "Classes/Board/Board.h"
#include "Classes/Mission/Mission.h"
#include "Classes/Play/PlayMainHeaderNode.h"
#include "Classes/Play/PlayOutcome.h"

/// The drawing order of the play screen's children.
namespace PlayZ {
inline constexpr int kBackground = 0;
inline constexpr int kHeader = 1;
inline constexpr int kFooter = 3;
inline constexpr int kBoard = 4;
inline constexpr int kWarning = 5;
inline constexpr int kNotice = 100;
inline constexpr int kBossEntrance = 200;
inline constexpr int kResult = 200;
inline constexpr int kBanner = 301;
inline constexpr int kPause = 301;
inline constexpr int kTop = 500;
} // namespace PlayZ

struct PlayStage {
    engine::Node& screen;
    Mission& mission;
    engine::Ref<PlayMainHeaderNode> header{};
    engine::Ref<Board> board{};

    PlayOutcome outcome = PlayOutcome::Playing;
    /// The boss is making his entrance.
    bool isIntroRunning = false;
    /// The board was stable at the last frame, and no swap has been tried since.
    bool isTouchAllowed = false;
    /// A booster of the footer is at work. One that still waits for its target is not.
    bool isUsingIAPBooster = false;
    bool isAddingFiveMoves = false;
    /// A turn of super time, or its announcement, is running.
    bool isInSuperTime = false;

    bool isMissionEnding() const { return outcome != PlayOutcome::Playing; }
    /// The board gets no frame step.
    bool isSuspended() const { return isMissionEnding() || isAddingFiveMoves || isIntroRunning; }
    bool isPlayersTurn() const { return isTouchAllowed && !isSuspended() && !isInSuperTime; }

    /// Adds moves, which also takes up the offer of them.
    void addFiveStep(int moves) {
        header->addMoveStep(moves);
        if (outcome == PlayOutcome::OutOfMoves)
            outcome = PlayOutcome::Playing;
        board->setIsHintEnabled(true);
        board->clearHint();
    }
};
