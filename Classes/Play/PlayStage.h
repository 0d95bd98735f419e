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

class PlayStage {
public:
    PlayStage(engine::Node& screen, Mission& mission) : m_screen(screen), m_mission(mission) {}

    engine::Node& screen() const { return m_screen; }
    Mission& mission() const { return m_mission; }
    PlayMainHeaderNode& header() const { return *m_mainHeaderNode; }
    Board& board() const { return *m_matrixBoard; }
    void setHeader(engine::Ref<PlayMainHeaderNode> node) { m_mainHeaderNode = std::move(node); }
    void setBoard(engine::Ref<Board> node) { m_matrixBoard = std::move(node); }

    PlayOutcome getOutcome() const { return m_outcome; }
    void setOutcome(PlayOutcome outcome) { m_outcome = outcome; }
    /// The board was stable at the last frame, and no swap has been tried since.
    bool getIsTouchAllowed() const { return m_isTouchAllowed; }
    void setIsTouchAllowed(bool value) { m_isTouchAllowed = value; }
    /// A turn of super time, or its announcement, is running.
    bool getIsInSuperTime() const { return m_isInSuperTime; }
    void setIsInSuperTime(bool value) { m_isInSuperTime = value; }
    /// The boss is making his entrance.
    void setIsIntroRunning(bool value) { m_isIntroRunning = value; }
    void setIsAddingFiveMoves(bool value) { m_isAddingFiveMoves = value; }

    bool isMissionEnding() const { return m_outcome != PlayOutcome::Playing; }
    /// The board gets no frame step.
    bool isSuspended() const { return isMissionEnding() || m_isAddingFiveMoves || m_isIntroRunning; }
    bool isPlayersTurn() const { return m_isTouchAllowed && !isSuspended() && !m_isInSuperTime; }

    /// Adds moves, which also takes up the offer of them.
    void addFiveStep(int moves) {
        header().addMoveStep(moves);
        if (m_outcome == PlayOutcome::OutOfMoves)
            m_outcome = PlayOutcome::Playing;
        board().setIsHintEnabled(true);
        board().clearHint();
    }

private:
    engine::Node& m_screen;
    Mission& m_mission;
    engine::Ref<PlayMainHeaderNode> m_mainHeaderNode;
    engine::Ref<Board> m_matrixBoard;
    PlayOutcome m_outcome = PlayOutcome::Playing;
    bool m_isTouchAllowed = false;
    bool m_isInSuperTime = false;
    bool m_isIntroRunning = false;
    bool m_isAddingFiveMoves = false;
};
