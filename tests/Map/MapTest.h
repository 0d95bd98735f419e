// The fixture for the map screen, on the game's own map and levels. A plain scene stands in for the play screen.
#pragma once

#include "Classes/Map/BeforeMissionLayer.h"
#include "Classes/Map/MapLayer.h"
#include "Classes/Map/WorldMap.h"
#include "tests/support/SocialTest.h"

class MapTest : public SocialTest {
protected:
    /// How the player left the result screen.
    enum class Choice { Close, Next, Replay };

    MapTest() { context().setCurrentMission(nullptr); }

    void openMap(int passedLevels) {
        context().setPassedMaxMission(passedLevels);
        const auto map = MapLayer::create();
        m_map = map;
        engine::director().replaceScene(engine::Scene::create(map));
        robot().stepFrame();
    }

    MapLayer& map() { return *m_map.lock(); }
    WorldMap& world() { return map().getWorld(); }
    MapMissionNode& node(int level) { return *world().getNode(level); }
    std::string pictureAt(int level) { return node(level).getButton().getPictureName(); }
    int starsAt(int level) {
        return static_cast<int>(std::ranges::count_if(std::array{"star_no1", "star_no2", "star_no3"}, [&](auto name) {
            const auto star = node(level).get(name);
            return star->isVisible() && star->getOpacity() == 1;
        }));
    }
    bool isInView(int level) { return engine::Rect{{}, engine::windowSize()}.contains(node(level).getWorldPosition()); }
    bool isHeroAbove(int level) {
        const engine::Vec2 offset = world().get("hero")->getPosition() - node(level).getPosition();
        return std::abs(offset.x) < 1 && offset.y > 0 && offset.y < 100;
    }

    /// Scrolls a level to the middle of the window, clear of every button, and taps it.
    void tapLevel(int level) {
        const float offset = engine::windowSize().height / 2 - node(level).getWorldPosition().y;
        engine::Node& road = *node(level).getParent();
        road.setPosition({0, std::min(road.getPosition().y + offset, 0.f)});
        robot().tap(node(level));
    }
    void openPanel(int level) {
        tapLevel(level);
        settle();
    }
    /// The level whose panel is up, or "".
    std::string panelLevel() { return textOf("font_level"); }
    template <class T>
    std::size_t countShown() {
        return robot().findAll<T>().size();
    }

    /// Plays the level whose panel is up, leaves what the play screen would, and returns. No stars is a loss.
    void play(int stars, Choice choice) {
        tap("button_play");
        settle();
        engine::director().pushScene(engine::Scene::create());
        robot().stepFrame();
        if (stars > 0)
            win(stars);
        context().setIsRetryMission(choice == Choice::Replay);
        context().setIsPlayNextMission(choice == Choice::Next);
        if (stars > 0 && choice != Choice::Replay)
            context().setWillPlayedMission(context().getWillPlayedMission() + 1);
        engine::director().popScene();
        robot().stepFrame();
    }
    void playLevel(int level, int stars, Choice choice) {
        openPanel(level);
        play(stars, choice);
    }

    static void setLives(int lives) {
        while (context().getLives() > lives)
            context().useLife();
    }
    static void setCoins(int coins) { context().addGoldCoin(coins - context().getGoldCoin()); }

private:
    static void win(int stars) {
        Mission& mission = *context().getCurrentMission();
        mission.finishUnitNums = mission.requiredUnitNums;
        mission.setKillBossFinishPercent(100);
        mission.setFinishGrade(stars);
        context().updateMissionGrades(mission.missionId - 1, stars);
        context().setPassedMaxMission(mission.missionId);
    }

    engine::Weak<MapLayer> m_map;
};
