/*
 * Turns a person's steps through the game into robot touches and waits. The looking methods find
 * shown nodes by name or type, the waiting ones run frames until a condition holds, and the
 * touching ones wait for their target to lie still first. The steps for the map and the play
 * screen are built from these, while moves on the board go through a LevelPlayer made for the
 * step. Trouble surfaces as a thrown Stuck, so a step that returns has got what it waited for.
 */
#include "playtest/game/Visitor.h"

#include "Classes/Play/PlayLayer.h"
#include "Classes/Player/Context.h"
#include "Classes/Widgets/IAPBooster.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "playtest/bot/LevelPlayer.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

/// In seconds of the game's time. Super time is the longest wait.
constexpr float kPatience = 120;
constexpr int kFramesOfRest = 6;
constexpr int kMostAttempts = 100;

// Matches the label's text with the level's number among the map's direct children, and gives the
// "mission" node of the same child. That is the part to tap, not the label.
Ref<Node> findLevelButton(const ScrollView& map, int level) {
    for (const auto& node : map.getInner().getChildren())
        if (const auto label = node->find<Label>("mission_label"); label && label->getText() == std::to_string(level))
            return node->get("mission");
    throw Stuck(fmt::format("the map has no level {}", level));
}

/// Rests before it lets go, so that nothing glides on.
void dragSlowly(Robot& robot, Vec2 from, Vec2 to) {
    Engine& engine = robot.getEngine();
    engine.touch(TouchPhase::Began, from);
    for (const Vec2 point : {(from + to) / 2.f, to}) {
        engine.touch(TouchPhase::Moved, point);
        robot.stepFrame();
    }
    robot.step(0.2f);
    engine.touch(TouchPhase::Ended, to);
}

} // namespace

// A shown label with no text reads the same as a missing one. Use sees() to tell them apart.
std::string Visitor::read(std::string_view name) const {
    const auto label = m_game.robot().find<Label>(name);
    return label ? label->getText() : "";
}

bool Visitor::seesText(std::string_view part) const {
    return std::ranges::any_of(m_game.robot().findAll<Label>(),
                               [part](const auto& label) { return label->getText().find(part) != std::string::npos; });
}

Node& Visitor::findBooster(BuyItemType type) const {
    for (const auto& booster : m_game.robot().findAll<IAPBooster>())
        if (booster->getBoosterType() == type)
            return *booster;
    throw Stuck(fmt::format("{} is not on offer", g_buyItemNameArray[type]));
}

void Visitor::waitUntil(const std::function<bool()>& condition, std::string_view what) {
    // The condition is tested between frames, so it may keep state from one call to the next, as
    // waitForRest does.
    if (!m_game.robot().stepUntil(condition, kPatience))
        throw Stuck(fmt::format("waited {} s in vain for {}", kPatience, what));
}

// The node is looked up once more after the wait, and the reference keeps it alive while further
// frames run.
Ref<Node> Visitor::waitFor(std::string_view name) {
    waitUntil([&] { return sees(name); }, name);
    auto node = m_game.robot().find(name);
    waitForRest(*node);
    return node;
}

// Counts the looks in a row at which the world position is unchanged, and starts again at 0 after
// a movement. Rest means more than 6 such looks, so the seventh ends the wait. A node that keeps
// moving ends in Stuck.
void Visitor::waitForRest(const Node& node) {
    Vec2 last = node.getWorldPosition();
    int stillFrames = 0;
    const auto hasRested = [&] {
        const Vec2 now = node.getWorldPosition();
        stillFrames = std::exchange(last, now) == now ? stillFrames + 1 : 0;
        return stillFrames > kFramesOfRest;
    };
    waitUntil(hasRested, node.getName() + " to rest");
}

void Visitor::tap(const Node& node) {
    // Frames run before the tap, and the screen may drop the node meanwhile. This reference keeps
    // it alive until the end.
    const auto held = node.shared_from_this();
    waitForRest(node);
    // Tested after the rest, since the node may have been hidden or carried out of the window by
    // then.
    if (!node.isShown() || !Rect{{}, windowSize()}.contains(node.getWorldBox().center()))
        throw Stuck(node.getName() + " is out of reach");
    m_game.robot().tap(node);
}

// Waits on the very button that was tapped, not on its name, so a later popup with a button of the
// same name does not hold this up.
void Visitor::dismissWith(std::string_view name) {
    const auto button = waitFor(name);
    tap(*button);
    waitUntil([&] { return !button->isShown(); }, fmt::format("{} to leave", name));
}

void Visitor::goToMap() {
    tap("play");
    waitUntil([this] { return isOnMap(); }, "the map");
}

// Drags by the distance that is left and measures again, until the button is within 60 of the
// middle or a drag no longer changes the distance, as at the end of the map.
Ref<Node> Visitor::scrollToLevel(int level) {
    constexpr float kNearEnough = 60;
    const auto map = director().getRunningScene()->get<ScrollView>("ScrollView");
    auto button = findLevelButton(*map, level);
    const Vec2 middle = windowSize().center();
    const auto distance = [&] { return middle.y - button->getWorldPosition().y; };
    waitForRest(*button);
    // `before` takes the distance ahead of each drag. It starts at 0, which cannot equal a
    // distance over 60, so the first drag is made.
    for (float before = 0; std::abs(distance()) > kNearEnough && std::exchange(before, distance()) != distance();) {
        // One drag covers at most half the window's height and is centred on the middle. With the
        // middle at 568 and 1000 to go, it runs from 284 to 852.
        const Vec2 half{0, std::clamp(distance(), -middle.y, middle.y) / 2};
        dragSlowly(m_game.robot(), middle - half, middle + half);
    }
    return button;
}

// Taps again every half second or so, at most 20 times, until the panel shows. The level is
// scrolled to anew for each tap, since the map may have moved.
void Visitor::openLevel(int level) {
    // The map ignores taps while stars appear and the hero walks.
    for (int tries = 0; tries < 20 && !sees("button_play"); ++tries) {
        if (sees("button_green")) // the news of a booster
            dismissWith("button_green");
        tap(*scrollToLevel(level));
        wait(0.5f);
    }
    // The panel must also name the right level. One that was already open for another level skips
    // the loop and fails here.
    if (!sees("button_play") || read("font_level") != std::to_string(level))
        throw Stuck(fmt::format("level {} does not open", level));
}

void Visitor::pressPlay() {
    tap("button_play");
    waitFor<PlayLayer>();
}

void Visitor::startLevel(int level) {
    openLevel(level);
    pressPlay();
}

// The result does not keep the screen alive, so the steps here look it up afresh instead of
// storing it.
PlayLayer& Visitor::getPlayScreen() const {
    const auto screen = m_game.robot().find<PlayLayer>();
    if (!screen)
        throw Stuck("no level is being played");
    return *screen;
}

// Makes a new LevelPlayer for each step and calls the given member on it. Each call takes the next
// seed, so steps differ from one another while the same series of calls gets the same seeds again.
template <class Step>
void Visitor::play(Policy policy, Step step) {
    LevelPlayer player(m_game.robot(), getPlayScreen(), policy, m_nextSeed++);
    if (!std::invoke(step, player))
        throw Stuck(player.getTrouble());
}

void Visitor::waitForTurn() {
    play(Policy::Greedy, &LevelPlayer::waitForTurn);
}

void Visitor::swap(Move move) {
    LevelPlayer(m_game.robot(), getPlayScreen(), Policy::Greedy, 0).swap(move);
}

void Visitor::tapCell(rules::Cell cell) {
    const Board& board = getPlayScreen().getBoard();
    m_game.robot().tap(board.toWorld(board.positionOfItem(cell.row, cell.col)));
}

void Visitor::playMove(Policy policy) {
    play(policy, &LevelPlayer::playMove);
}

// The piece is held from before the drag, so that its being hidden afterwards can serve as the
// sign that the swap was taken.
void Visitor::followTutorialStep() {
    const auto piece = waitFor("swapone");
    waitForTurn();
    m_game.robot().drag(piece->getWorldPosition(), waitFor("swaptwo")->getWorldPosition());
    if (piece->isShown())
        throw Stuck("the swap that the tutorial shows is not taken");
}

PlayOutcome Visitor::playToEnd(Policy policy) {
    play(policy, &LevelPlayer::playToEnd);
    return getPlayScreen().getOutcome();
}

void Visitor::winLevel() {
    playUntilWon();
    waitFor("button_next");
}

void Visitor::playUntilWon() {
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        const PlayOutcome outcome = playToEnd();
        if (outcome == PlayOutcome::Won)
            return;
        if (outcome == PlayOutcome::OutOfMoves) {
            // Out of moves, the game first offers to play on. Closing the offer leads to the
            // failed screen, where retry() finds its button.
            waitFor("button_playonfor");
            dismissWith("close");
        }
        retry();
    }
    throw Stuck(fmt::format("the level was lost {} times", kMostAttempts));
}

void Visitor::giveUp() {
    waitForTurn();
    tap("button_setting");
    tap("quit_level");
    tap("ok");
    waitFor("button_again");
}

void Visitor::retry() {
    // Read before leaving the failed screen, because the level has to be picked again on the map.
    const int level = Context::getInstance().getCurrentMission()->missionId;
    tap("button_again");
    waitUntil([this] { return isOnMap(); }, "the map");
    if (Context::getInstance().getLives() == 0) {
        // Moves the clock on by the time one life takes, then runs a few frames before the map is
        // used again.
        m_game.passTime(Context::kSecondsPerLife);
        wait(0.1f);
    }
    if (sees("thanks_button"))
        dismissWith("thanks_button");
    startLevel(level);
}
