// What the map does each time it comes into view, above all after a level: new stars, the hero's walk to the level
// that opens, a booster's announcement, the rating prompt, and the panel of the level to play next.
#pragma once

#include "engine/scene/Node.h"

class MapMissionNode;
class Mission;
class WorldMap;

/// The way into a level, as the flow needs it.
class LevelStarter {
public:
    /// Makes the level current. Null when its file cannot be read, and the current level stays.
    virtual Mission* loadMissionByMissionNum(int level) = 0;
    /// Opens the pre-level panel of the current level. False when the player has no life.
    virtual bool beginPlayMission() = 0;

protected:
    ~LevelStarter() = default;
};

class PostLevelFlow {
public:
    /// Dialogs and timers go on `screen`, which must own this object and the other two.
    PostLevelFlow(engine::Node& screen, WorldMap& world, LevelStarter& starter)
        : m_screen(screen), m_world(world), m_starter(starter) {}

    void enter();
    void leave() { m_cloudObserver.end(); }
    /// A player who chose to replay a level just won, and then backed out, still has the walk to come.
    void checkNextMissionStateWhenCancel() { checkNextMissionState(0); }

    /// No level may be started by hand meanwhile.
    bool isAnimating() const { return m_isAnimating || m_isWalking; }

private:
    void updateIsAnimatingState(bool isAnimating) { m_isAnimating = isAnimating; }
    /// Gives the seconds until the last star has appeared.
    float updateMissionNode(const Mission& mission);
    /// These two tell whether a walk has started.
    bool checkNextMissionState(float wait);
    bool activeNextMission(float wait, int level);
    void openWithBurst(MapMissionNode& node);
    void finishWalk(int level);
    void playNextMission(int level, bool checksBoosters);
    bool announceBooster(int level);
    bool checkRate();

    void parseUpdateStateAfterGetMaxLevelSuccess();
    void checkSynedMaxMission();
    void updateClouds();
    void markPassedLevels();
    void openFrontier();

    engine::Node& m_screen;
    WorldMap& m_world;
    LevelStarter& m_starter;
    engine::Subscription m_cloudObserver;
    bool m_isAnimating = false;
    bool m_isWalking = false;
};
