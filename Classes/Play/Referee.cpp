/*
 * Steps the board frame by frame and, whenever it is ready to be checked, decides whether the
 * level is won, lost or goes on. The decision rests on the header's counters and moves, and
 * LevelEnd carries it out.
 */
#include "Classes/Play/Referee.h"

#include "Classes/Play/LevelEnd.h"
#include "Classes/Play/PlayStage.h"
#include "Classes/Play/tutorial/Tutorial.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Director.h"

using namespace engine;

void Referee::stepFrame(float seconds) {
    if (m_stage.isSuspended())
        return;
    Board& board = m_stage.board();
    // Stored before the early return, so it is not the player's turn while the board is unstable.
    m_stage.setIsTouchAllowed(board.isMatrixBoardStable());
    if (!m_stage.getIsTouchAllowed())
        return;
    board.update(seconds);
    if (m_stage.getIsInSuperTime() || !board.isMatrixReadyForCheckMissionState())
        return;
    m_tutorial.processUserGuide(false);
    judge();
}

void Referee::judge() {
    const int movesLeft = m_stage.header().getLeftMove();
    // Tested first, so a last move that meets the goals wins even with 0 moves left.
    if (m_stage.header().checkRequireCompleteState()) {
        // A lucky cascade may leave no swap to teach.
        m_tutorial.abandon();
        if (movesLeft > 0)
            m_levelEnd.missionSuperTime();
        else if (isHaveUnUsedBooster())
            m_levelEnd.missionSuccessWithUnUsedBooster();
        else
            m_levelEnd.missionSuccess();
        return;
    }
    // The board can come to rest while the last pieces of a goal are still on their way to its counter.
    if (m_stage.mission().isMissionCompleted())
        return;
    if (m_stage.board().isDeadlocked()) {
        // More moves would not help.
        m_levelEnd.showMissionFailPage();
    } else if (movesLeft <= 0) {
        // The return above keeps a level whose last pieces are still on their way from ending
        // here.
        m_levelEnd.missionFail();
    } else if (movesLeft == PlayMainHeaderNode::kFewMoves) {
        playFiveLeftMove();
    }
}

bool Referee::isHaveUnUsedBooster() const {
    return m_stage.board().isHasUnUsedBooster();
}

// The count can stay at 5 over many frames, or come back to 5 after moves are added, so the flag
// lets the warning play once.
void Referee::playFiveLeftMove() {
    if (std::exchange(m_isFiveMovesPlayed, true))
        return;
    const auto warning = m_stage.screen().addChild(Armature::create("5add"), PlayZ::kWarning);
    warning->setPosition({windowSize().width / 2, -warning->getContentSize().height / 2});
    warning->play("5moves");
}
