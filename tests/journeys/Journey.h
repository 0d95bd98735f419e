// The fixture for journeys: the whole game with its real levels, on a data folder of its own. Once it has been set
// going, it is worked by touches and keys alone. Any error in the log fails the test.
#pragma once

#include "Classes/Map/MapMissionNode.h"
#include "Classes/Play/PlayLayer.h"
#include "Classes/Play/PlayMainHeaderNode.h"
#include "Classes/Player/Context.h"
#include "playtest/ErrorWatch.h"
#include "playtest/game/Progress.h"
#include "playtest/game/Visitor.h"

#include <gtest/gtest.h>

class Journey : public testing::Test {
protected:
    ~Journey() override { EXPECT_EQ(m_errors.getCount(), 0) << "errors were logged"; }

    void arriveOnMap(const Progress& progress = {}, const std::string& profile = Profile{}.name) {
        game.launch(profile);
        grant(progress);
        me.goToMap();
    }

    static const Context& saved() { return Context::getInstance(); }
    int movesLeft() const { return me.getPlayScreen().getHeader().getLeftMove(); }

    engine::Ref<MapMissionNode> nodeOf(int level) const {
        return game.robot().find<MapMissionNode>(fmt::format("mission{}", level));
    }
    int starsShownOn(int level) const {
        int stars = 0;
        for (const char* name : {"star_no1", "star_no2", "star_no3"})
            if (const auto star = nodeOf(level)->get(name); star->isShown() && star->getOpacity() == 1)
                ++stars;
        return stars;
    }
    /// The hero stands just above his level.
    bool isHeroOn(int level) const {
        const engine::Vec2 offset = game.robot().find("hero")->getPosition() - nodeOf(level)->getPosition();
        return std::abs(offset.x) < 1 && offset.y > 0 && offset.y < nodeOf(level)->getNodeHeight();
    }

private:
    ErrorWatch m_errors;
    TempFolder m_folder;

protected:
    Game game{{.assets = QUILLBROOK_ASSETS, .dataFolder = m_folder.getPath()}};
    Visitor me{game};
};
