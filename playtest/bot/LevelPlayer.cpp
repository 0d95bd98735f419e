#include "playtest/bot/LevelPlayer.h"

#include "Classes/Play/PlayLayer.h"
#include "Classes/Play/PlayMainHeaderNode.h"
#include "playtest/board/BoardInvariants.h"
#include "playtest/board/BoardPicture.h"
#include "playtest/bot/PlaySigns.h"

#include <fmt/format.h>

using namespace engine;

namespace {

/// How long the play may go on with no turn, cascade or spent move, in game seconds.
constexpr float kPatience = 60;
constexpr int kPatienceFrames = static_cast<int>(kPatience / Robot::kFrameTime + 0.5f);
/// Long enough for a popup that lay over the board to leave.
constexpr float kPopupTime = 0.6f;
constexpr int kTriesForAMove = 4;

} // namespace

LevelPlayer::LevelPlayer(Robot& robot, PlayLayer& screen, Policy policy, std::uint64_t seed)
    : m_robot(robot), m_screen(screen), m_policy(policy) {
    m_dice.seed(scramble(seed));
}

bool LevelPlayer::playToEnd() {
    while (!isOver())
        if (!playMove())
            return false;
    return true;
}

bool LevelPlayer::waitForTurn() {
    // The screen judges a resting board in its next frame, so a turn has come only if it lasts through one.
    bool wasTurn = false;
    const auto isTurn = [&] {
        const bool takesSwaps = m_screen.isTakingSwaps() && isResting(m_screen.getBoard());
        return isOver() || (std::exchange(wasTurn, takesSwaps) && takesSwaps);
    };
    // A long run of cascades or a long super time is no hang for as long as it keeps cascading or spending moves.
    PlaySigns signs = readPlaySigns(m_screen);
    int idleFrames = 0;
    while (!isTurn()) {
        if (idleFrames == kPatienceFrames)
            return giveUp(fmt::format("no turn and no ending within {} s; pending: {}", kPatience,
                                      describePending(m_screen.getBoard())));
        m_robot.stepFrame();
        const PlaySigns before = std::exchange(signs, readPlaySigns(m_screen));
        const PlayChange change = comparePlaySigns(before, signs);
        if (change == PlayChange::PassedBounds)
            return giveUp(describePassedBounds(signs));
        idleFrames = change == PlayChange::Progress ? 0 : idleFrames + 1;
    }
    const auto broken = isOver() ? std::vector<std::string>{} : findBrokenInvariants(m_screen.getBoard());
    return broken.empty() || giveUp(fmt::format("{}", fmt::join(broken, "\n")));
}

bool LevelPlayer::playMove() {
    for (int tries = 0; tries < kTriesForAMove; ++tries) {
        if (!waitForTurn())
            return false;
        if (isOver())
            return true;
        const auto move = chooseMove(m_screen.getBoard(), m_policy, m_dice);
        if (!move)
            return giveUp("the board waits for a move, but there is none");

        const int movesLeft = m_screen.getHeader().getLeftMove();
        swap(*move);
        if (m_screen.getHeader().getLeftMove() < movesLeft) {
            ++m_movesMade;
            return true;
        }
        // The goals, a tutorial step or the news of a booster may be in the way.
        if (!m_robot.tap("skip_button"))
            m_robot.tap("button_green");
        m_robot.step(kPopupTime);
    }
    return giveUp("a legal swap is not taken");
}

void LevelPlayer::swap(Move move) {
    const Board& board = m_screen.getBoard();
    const auto pointAt = [&](rules::Cell cell) { return board.toWorld(board.positionOfItem(cell.row, cell.col)); };
    m_robot.drag(pointAt(move.picked), pointAt(move.target), 1);
}

bool LevelPlayer::isOver() const {
    return m_screen.getOutcome() != PlayOutcome::Playing;
}

bool LevelPlayer::giveUp(const std::string& reason) {
    m_trouble = fmt::format("after {} moves: {}\n{}", m_movesMade, reason, describeBoard(m_screen.getBoard()));
    return false;
}
