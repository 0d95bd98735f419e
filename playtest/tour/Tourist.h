// A visitor with a camera, and the legs of the tour. Unlike a player, the tourist may also go behind the scenes.
#pragma once

#include "Classes/Board/Board.h"
#include "playtest/game/Progress.h"
#include "playtest/game/Visitor.h"

class Tourist : public Visitor {
public:
    /// The pictures are named `prefix`-01-name.png and so on.
    Tourist(Game& game, std::string prefix) : Visitor(game), m_prefix(std::move(prefix)) {}

    void shoot(std::string_view name);
    void shootAfter(float seconds, std::string_view name);
    /// Takes a popup's picture once its button has come to rest, and then taps that.
    void shootAndTap(std::string_view name, std::string_view button);

    /// Launches the game and waits for the title screen.
    void arrive(const Progress& progress = {}, const std::string& profile = Profile{}.name);
    void arriveOnMap(const Progress& progress = {});
    /// Puts a level on the screen, bypassing the map.
    void stage(std::unique_ptr<Mission> level, const BoardFactory& makeBoard = {});
    /// The same with one of the game's own.
    void stage(int level);

private:
    std::string m_prefix;
    int m_pictureCount = 0;
};

// MenuLegs.cpp
void tourTitle(Tourist& tourist);
void tourMap(Tourist& tourist);
void tourShop(Tourist& tourist);
/// What is built, but which no screen opens.
void tourSpares(Tourist& tourist);

// PlayLegs.cpp
void tourTutorial(Tourist& tourist);
void tourLevel(Tourist& tourist);
void tourBoards(Tourist& tourist);
void tourBoosters(Tourist& tourist);
void tourBanners(Tourist& tourist);

// FriendsLeg.cpp
void tourFriends(Tourist& tourist);
