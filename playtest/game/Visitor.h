// Finds the way through the game's screens as a person does: by looking, and by touches and keys alone. A step waits
// for what it needs, and throws Stuck when that does not come.
#pragma once

#include "Classes/Play/PlayOutcome.h"
#include "playtest/bot/Policy.h"
#include "playtest/game/Game.h"

class PlayLayer;
enum class BuyItemType;

class Visitor {
public:
    explicit Visitor(Game& game) : m_game(game) {}

    Game& getGame() const { return m_game; }

    // Looking. A name stands for the front-most shown node that has it.
    bool sees(std::string_view name) const { return m_game.robot().find(name) != nullptr; }
    template <class T>
    bool sees() const {
        return m_game.robot().find<T>() != nullptr;
    }
    /// Empty when no such label is shown.
    std::string read(std::string_view name) const;
    /// Some shown label holds this.
    bool seesText(std::string_view part) const;
    /// On the pre-level panel or in the footer.
    engine::Node& findBooster(BuyItemType type) const;
    bool isOnMap() const { return sees("uicoin"); }

    // Waiting.
    void wait(float seconds) { m_game.robot().step(seconds); }
    void waitUntil(const std::function<bool()>& condition, std::string_view what);
    /// Until it is shown and has come to rest.
    engine::Ref<engine::Node> waitFor(std::string_view name);
    template <class T>
    engine::Ref<T> waitFor() {
        waitUntil([this] { return sees<T>(); }, typeid(T).name());
        return m_game.robot().find<T>();
    }

    // Touching. A tap waits for its target to come to rest, which must be inside the window.
    void tap(std::string_view name) { tap(*waitFor(name)); }
    void tap(const engine::Node& node);
    /// Taps a popup's button and waits for it to leave.
    void dismissWith(std::string_view name);
    void pressBack() { m_game.robot().press(engine::Key::Back); }

    // The map.
    /// From the splash or title screen.
    void goToMap();
    /// Drags the map until the level is in the middle of the window, or as near as it goes. Gives its button.
    engine::Ref<engine::Node> scrollToLevel(int level);
    /// Taps the level once the map takes taps, and waits for the pre-level panel.
    void openLevel(int level);
    /// From the pre-level panel to the play screen's first frame.
    void pressPlay();
    void startLevel(int level);

    // The play screen.
    PlayLayer& getPlayScreen() const;
    /// Until the board takes a swap or the play is over.
    void waitForTurn();
    /// Drags a piece onto its neighbour.
    void swap(Move move);
    void tapCell(rules::Cell cell);
    void playMove(Policy policy = Policy::Greedy);
    /// Waits for a tutorial step and makes the swap that it shows.
    void followTutorialStep();
    PlayOutcome playToEnd(Policy policy = Policy::Greedy);
    /// Plays the level that has been started, again and again if need be, until it is won.
    void playUntilWon();
    /// The same, and on to the won screen.
    void winLevel();
    /// From the pause button to the failed screen.
    void giveUp();
    /// From the failed screen to a new play of the level. With no life left, it waits for one.
    void retry();

private:
    void waitForRest(const engine::Node& node);
    /// Gives the level's player to `step`, which tells whether the board is well.
    template <class Step>
    void play(Policy policy, Step step);

    Game& m_game;
    std::uint64_t m_nextSeed = 1;
};
