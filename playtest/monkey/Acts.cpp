// What the monkey does. Pure chance would never finish a level, so it also aims at buttons and makes legal moves.
#include "Classes/Play/PlayLayer.h"
#include "Classes/Player/Context.h"
#include "engine/core/Log.h"
#include "playtest/bot/Policy.h"
#include "playtest/monkey/Session.h"

#include <algorithm>

using namespace engine;

namespace {

// below(n) gives 0 to n - 1, so a pause drawn with this is 39 at the longest.
constexpr int kLongestPause = 40;
constexpr int kLongestDrag = 8;

/// The buttons that lead into a level.
bool leadsOn(const Ref<Widget>& button) {
    constexpr std::array<std::string_view, 5> kNames{"play", "mission", "button_play", "button_next", "button_again"};
    return std::ranges::count(kNames, button->getName()) > 0;
}

} // namespace

// Makes one act from a fresh look at the screen. On the play screen without a popup it mostly or
// rarely plays properly, as m_diligence says, and then returns early. Otherwise it draws an act by
// weight, starts the game again if the act ended it, looks once more and pauses.
void Session::act() {
    struct Act {
        int weight;
        void (Session::*perform)(const View&);
    };
    // Only the proportions matter. The weights add up to 196, so tapButton comes up in 110 of 196
    // draws, about 56 percent.
    static constexpr Act kActs[]{
        {110, &Session::tapButton},    {24, &Session::doubleTap}, {20, &Session::tapAnywhere},
        {20, &Session::dragAnywhere},  {6, &Session::holdButton}, {3, &Session::turnWheel},
        {3, &Session::pressBack},      {3, &Session::stall},      {3, &Session::leaveAndReturn},
        {2, &Session::hearFromOthers}, {2, &Session::jumpClock}};

    const View view = look();
    // Diligence is a percentage: at 0 this branch is never taken, and at 100 it is taken each
    // time.
    if (view.shows("play") && !view.hasPopup && m_dice.below(100) < m_diligence) {
        if (!makeLegalMove(view))
            wait(m_dice.below(kLongestPause));
        return;
    }
    int total = 0;
    const Act* chosen = kActs;
    // Picks by weight in one pass. Each act replaces the choice so far with a probability of its
    // weight over the total up to it. The first draw, below 110, is sure to take tapButton, and
    // doubleTap then replaces it in 24 of 134 cases. At the end each act has its weight out of
    // 196.
    for (const Act& act : kActs)
        if (m_dice.below(total += act.weight) < act.weight)
            chosen = &act;
    (this->*chosen->perform)(view);
    if (director().hasEnded())
        launch();
    look();
    wait(chance(4) ? 0 : m_dice.below(kLongestPause));
}

// Tries a booster in hand first, then the swap a tutorial shows, then a move of the greedy policy.
// Gives false when the board takes no swaps or no move is found, and the caller waits instead.
// There must be a play screen.
bool Session::makeLegalMove(const View& view) {
    const auto play = findPlayScreen();
    const Board& board = play->getBoard();
    if (view.shows("booster in hand")) {
        tap(anyPoint());
        return true;
    }
    if (const auto piece = m_game.robot().find("swapone"), target = m_game.robot().find("swaptwo"); piece && target) {
        drag(piece->getWorldPosition(), target->getWorldPosition(), 1);
        return true;
    }
    // The board is asked for a move only while it takes swaps.
    const auto move = play->isTakingSwaps() ? chooseMove(board, Policy::Greedy, m_dice) : std::nullopt;
    const auto pointAt = [&](rules::Cell cell) { return board.toWorld(board.positionOfItem(cell.row, cell.col)); };
    if (move)
        drag(pointAt(move->picked), pointAt(move->target), 1);
    return move.has_value();
}

// Now and then prefers a button that leads into a level, so that the monkey gets on. The dice are
// rolled for this only when there is such a button.
void Session::tapButton(const View& view) {
    const auto onward = std::ranges::find_if(view.buttons, leadsOn);
    tap(onward != view.buttons.end() && chance(4) ? (*onward)->getWorldBox().center() : anyButton(view));
}

/// The second tap may be on another button, and may come before the next frame.
void Session::doubleTap(const View& view) {
    const Vec2 first = anyButton(view);
    // Both points come from the view before the first tap, so the second may land where a button
    // has just gone.
    const Vec2 second = chance(2) ? first : anyButton(view);
    tap(first, m_dice.below(2));
    wait(m_dice.below(4));
    tap(second, m_dice.below(2));
}

void Session::tapAnywhere(const View&) {
    tap(anyPoint());
}

void Session::dragAnywhere(const View&) {
    // The points are drawn in two statements because C++ leaves the order of evaluating arguments
    // open, and a seed must give the same drag with each compiler.
    const Vec2 from = anyPoint();
    const Vec2 to = anyPoint();
    drag(from, to, 1 + m_dice.below(kLongestDrag));
}

/// The screen may change under the finger.
void Session::holdButton(const View& view) {
    const Vec2 point = anyButton(view);
    touch(TouchPhase::Began, point);
    if (chance(4))
        pressBack(view);
    wait(m_dice.below(3 * kLongestPause));
    touch(chance(4) ? TouchPhase::Cancelled : TouchPhase::Ended, point);
}

void Session::turnWheel(const View&) {
    constexpr int kMostNotches = 10;
    const Vec2 point = anyPoint();
    // Gives -10 to 9 notches, 0 among them.
    m_game.robot().getEngine().turnWheel(point, static_cast<float>(m_dice.below(2 * kMostNotches) - kMostNotches));
}

void Session::pressBack(const View&) {
    log::info("monkey: frame {}, presses back", m_tally.frames);
    m_game.robot().press(Key::Back);
    // Audits at once, so that a change made by the key is not mixed up with a later one.
    m_ledger->audit();
}

// The finger goes down before the game leaves and comes up after its return, and the clock may
// jump in between.
void Session::leaveAndReturn(const View& view) {
    log::info("monkey: frame {}, leaves and returns", m_tally.frames);
    Engine& engine = m_game.robot().getEngine();
    const Vec2 point = anyPoint();
    touch(TouchPhase::Began, point);
    engine.enterBackground();
    if (chance(2))
        jumpClock(view);
    wait(m_dice.below(3));
    engine.enterForeground();
    touch(TouchPhase::Ended, point);
}

void Session::jumpClock(const View&) {
    constexpr std::array<int, 4> kReaches{60, Context::kSecondsPerLife, kSecondsPerDay, 400 * kSecondsPerDay};
    // Picks a reach first and then a distance below it, so short jumps stay common beside those of
    // up to 400 days. The first reach gives 0 to 59 seconds.
    const int distance = m_dice.below(kReaches.at(m_dice.below(kReaches.size())));
    const int seconds = chance(2) ? distance : -distance;
    log::info("monkey: frame {}, moves the clock by {} s", m_tally.frames, seconds);
    m_game.passTime(seconds);
    m_ledger->audit();
}

void Session::stall(const View&) {
    constexpr std::array kLengths{0.f, 0.1f, 0.5f, 2.f, 30.f};
    // The whole length goes into a single frame, and 0 gives a frame in which no time passes.
    const float seconds = kLengths.at(m_dice.below(kLengths.size()));
    log::info("monkey: frame {}, a frame of {} s", m_tally.frames, seconds);
    stepFrame(seconds);
}

void Session::hearFromOthers(const View&) {
    m_neighbourhood->stir();
    if (!chance(8))
        return;
    // One to three levels past the player's last: with 20 passed, 21 to 23. The last level is the
    // limit.
    const int level =
        std::min(Context::getInstance().getPassedMaxMission() + 1 + m_dice.below(3), Mission::kMissionCount);
    m_neighbourhood->raiseCloudLevel(level);
    // The ledger has to know the level, or the jump in progress would count as one without a
    // cause.
    m_ledger->noteCloudLevel(level);
}
