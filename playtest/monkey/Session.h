// One monkey on one new profile. The seed decides everything: the window, the player's past, and every act.
#pragma once

#include "playtest/game/Game.h"
#include "playtest/monkey/Ledger.h"
#include "playtest/monkey/Neighbourhood.h"
#include "playtest/monkey/View.h"

class BadConnection;

struct Tally {
    std::int64_t frames;
    ScreenSet screens;
    CauseCounts causes;
};

class Session {
public:
    Session(const std::string& assets, std::uint64_t seed, Tally& tally);

    /// Acts for at least this many frames. Throws Stuck.
    void run(std::int64_t frames);

private:
    // Session.cpp: the profile, and the hand. Everything that reaches the game passes the ledger.
    void makeProfile();
    void launch();
    View look();
    void stepFrame(float seconds = engine::Robot::kFrameTime);
    void wait(int frames);
    void touch(engine::TouchPhase phase, engine::Vec2 point);
    void tap(engine::Vec2 point, int framesHeld = 1);
    void drag(engine::Vec2 from, engine::Vec2 to, int frames);
    bool chance(int oneIn) { return m_dice.below(oneIn) == 0; }
    engine::Vec2 anyPoint();
    /// Somewhere when there is no button.
    engine::Vec2 anyButton(const View& view);

    // Acts.cpp
    void act();
    /// False when the board takes no move now.
    bool makeLegalMove(const View& view);
    void tapButton(const View& view);
    void doubleTap(const View& view);
    void tapAnywhere(const View& view);
    void dragAnywhere(const View& view);
    void holdButton(const View& view);
    void turnWheel(const View& view);
    void pressBack(const View& view);
    void leaveAndReturn(const View& view);
    void jumpClock(const View& view);
    void stall(const View& view);
    void hearFromOthers(const View& view);

    // WayOut.cpp
    void checkPlayGoesOn();
    void checkWayOut();

    engine::Random m_dice;
    Tally& m_tally;
    TempFolder m_folder;
    Game m_game;
    std::optional<Ledger> m_ledger;
    std::optional<Neighbourhood> m_neighbourhood;
    BadConnection* m_connection = nullptr;
    /// The button under the finger.
    engine::Weak<engine::Widget> m_pressed;
    /// Out of a hundred turns on the board, how many go to a legal move rather than to mischief.
    int m_diligence = 0;
};
