// Plays the level on a play screen by touches, and checks the board each time it comes to rest. It buys nothing.
#pragma once

#include "engine/headless/Robot.h"
#include "playtest/bot/Policy.h"

class PlayLayer;

class LevelPlayer {
public:
    LevelPlayer(engine::Robot& robot, PlayLayer& screen, Policy policy, std::uint64_t seed);

    /// Plays until the level is won, lost or out of moves. This and the next two give false when the board is stuck.
    bool playToEnd();
    /// Waits until the screen takes a swap or the play is over.
    bool waitForTurn();
    /// Makes one move, if the play is not over, without waiting for what comes of it.
    bool playMove();
    /// Drags one piece onto its neighbour.
    void swap(Move move);

    int getMovesMade() const { return m_movesMade; }
    /// What is wrong with a stuck board, and its picture.
    const std::string& getTrouble() const { return m_trouble; }

private:
    bool isOver() const;
    bool giveUp(const std::string& reason);

    engine::Robot& m_robot;
    PlayLayer& m_screen;
    Policy m_policy;
    engine::Random m_dice;
    int m_movesMade = 0;
    std::string m_trouble;
};
