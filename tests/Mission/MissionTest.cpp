/*
 * Checks how Mission reads a level from JSON, refuses bad text, and turns collected pieces into
 * completion, score, stars and the progress bar. Most tests lay changed members over a valid level
 * 11 and hand the text to loadFromText; one goes through an asset file and LoadMission. After
 * loading, collect reports pieces and the getters are read. A new load or clearPlayData starts the
 * play afresh.
 */
#include "Classes/Mission/Mission.h"

#include "engine/core/Json.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Eight rows of plain cells, but for the first as given.
std::string gridWithTopRow(std::string top) {
    for (int row = 1; row < 8; ++row)
        top += ",[3,3,3,3,3,3,3,3]";
    return '[' + top + ']';
}

/// The file of level 11, with some members replaced.
std::string levelWith(const std::string& members) {
    Json level = *Json::parse(R"({"chapter":2, "level":1, "moveLimit":20, "Required":[[1,10],[3,20]],
        "scoreTargets":[100,150,200], "numberOfSprites":[1,2,3], "tileMap":)" +
                              gridWithTopRow("[7,7,7,7,7,7,7,0]") + '}');
    // The members come as a bare comma-separated list, so the braces are added here. A key that
    // the level already has is replaced.
    const Json changes = *Json::parse('{' + members + '}');
    for (const auto& member : changes.members())
        level.set(member.key, member.value);
    return level.dump();
}

class MissionTest : public EngineTest {
protected:
    // A failed assertion here leaves only this function, so the test itself goes on.
    void load(const std::string& members = "") { ASSERT_TRUE(mission.loadFromText(11, levelWith(members))); }
    void collect(int kind, int count) {
        // The count per kind and the overall total are kept separately, and both must be told.
        mission.finishUnitNums[kind] += count;
        mission.addFinishUnitNum(count);
    }

    Mission mission;
};

TEST_F(MissionTest, NumbersLevelsByChapter) {
    // The first two chapters have 10 levels and the later ones 15. Level 200 is 180 past the first
    // 20, which fills 12 chapters and ends at {14, 15}. Ids outside 1 to 200 give -1 both ways.
    const std::pair<int, ChapterLevel> cases[] = {{1, {1, 1}},   {10, {1, 10}},  {11, {2, 1}}, {20, {2, 10}},
                                                  {21, {3, 1}},  {35, {3, 15}},  {36, {4, 1}}, {200, {14, 15}},
                                                  {0, {-1, -1}}, {201, {-1, -1}}};
    for (const auto& [id, place] : cases) {
        EXPECT_EQ(Mission::getMissionChapterLevel(id), place) << id;
        EXPECT_EQ(Mission::getMissionID(place.chapter, place.level), Mission::isMissionId(id) ? id : -1);
    }
}

TEST_F(MissionTest, LoadsALevelFromItsFile) {
    writeAsset("missions/chapter2level1.txt",
               levelWith(R"("gameModeName":"killboss", "gameModeConfig":[["hard",3]], "weights":[5,6],
                            "Required":[[1,4],[0,5],[30,5],[1,10]], "spritesMap":)" +
                         gridWithTopRow("[21,0,0,0,0,0,0,0]")));
    ASSERT_TRUE(mission.LoadMission(11));

    // The file lists the top row first, but rows count from the bottom, so the first row of the
    // text is row 7.
    EXPECT_EQ(mission.getTile(7, 0), 7);
    EXPECT_EQ(mission.getTile(7, 7), 0);
    EXPECT_EQ(mission.getTile(0, 7), 3);
    EXPECT_EQ(mission.getSpriteInitialIndex(7, 0), 21);
    // Kinds 0 and 30 are dropped. Kind 1 is listed twice: its later count, 10, stands as the goal,
    // while the total adds both, 4 + 10 = 14.
    EXPECT_THAT(mission.getGoalKinds(), ElementsAre(1));
    EXPECT_EQ(mission.requiredUnitNums[1], 10);
    EXPECT_EQ(mission.getTotalRequireUnitNum(), 14);
    EXPECT_EQ(mission.dropKindCount, 3);
    EXPECT_EQ(mission.getUnitWeightSum(), 11);
    EXPECT_EQ(mission.getLeftMoveNum(), 20);
    // The factor is 1 until a configuration is chosen by name.
    EXPECT_EQ(mission.getKillBossSelectedConfigNum(), 1);
    mission.setKillBossSelectedConfig("hard");
    EXPECT_EQ(mission.getKillBossSelectedConfigNum(), 3);
}

TEST_F(MissionTest, FallsBackWhereTheFormatAllows) {
    load(R"("scoreTargets":[1,2], "spritesMap":7, "weights":"even", "gameModeName":"Other", "randomSeed":"x",
            "gameModeConfig":1, "moveLimit":null, "Required":null)");
    EXPECT_THAT(mission.scoreTargets, ElementsAre(300, 400, 500));
    EXPECT_THAT(mission.weights, ElementsAre(0, 0, 0));
    EXPECT_EQ(mission.missionMode, MissionMode::Classic);
    EXPECT_EQ(mission.moveLimit, 0);

    // With no goals there is no total to divide by.
    mission.addFinishUnitNum(3);
    EXPECT_TRUE(mission.isMissionCompleted());
    EXPECT_EQ(mission.getFinishPercent(), 100);
    // The same height as a goal met exactly, as in the table of stars below.
    EXPECT_FLOAT_EQ(mission.getMissionFinishPercent(), 0.5f);
}

TEST_F(MissionTest, RefusesABadFileWithTheReasonAndStaysAsItWas) {
    // A limit of 7 differs from the 20 in the bad texts, so a half-applied load would show.
    load(R"("moveLimit":7)");
    const std::pair<std::string, const char*> cases[] = {
        {"{", "LoadMission parse error"},
        {"null", "is NULL"},
        {levelWith(R"("chapter":3)"), "chapter not match,chapter=2,chapter_infile=3"},
        {levelWith(R"("level":4)"), "level not match,level=1,level_infile=4"},
        {levelWith(R"("moveLimit":"20")"), "moveLimit"},
        {levelWith(R"("tileMap":[[3,3,3,3,3,3,3,3]])"), "tileMap"},
        {levelWith(R"("tileMap":null)"), "missions/chapter2level1.txt: \"tileMap\" must have 8 rows of 8"},
        {levelWith(R"("spritesMap":)" + gridWithTopRow("[0,0]")), "spritesMap"},
        {levelWith(R"("Required":[[1]])"), "Required"},
        {levelWith(R"("scoreTargets":[1,2.5,3])"), "scoreTargets"},
        {levelWith(R"("numberOfSprites":[1,19])"), "numberOfSprites"},
        {levelWith(R"("gameModeName":2)"), "gameModeName"},
        {levelWith(R"("gameModeName":"KillBoss", "gameModeConfig":[[1,1]])"), "gameModeConfig"},
        {levelWith(R"("gameModeName":"KillBoss", "gameModeConfig":[["hard",2147483647]])"), "gameModeConfig"},
        {levelWith(R"("gameModeName":"KillBoss", "gameModeConfig":[["hard",-1]])"), "gameModeConfig"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_FALSE(mission.loadFromText(11, text)) << reason;
        // Demands exactly one error for each text.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(reason)));
        EXPECT_EQ(mission.moveLimit, 7);
    }
    EXPECT_FALSE(mission.LoadMission(0));
}

TEST_F(MissionTest, ScoresNothingUntilEveryGoalIsMet) {
    load();
    collect(1, 40);
    collect(3, 5);
    EXPECT_FALSE(mission.isMissionCompleted());
    EXPECT_EQ(mission.getFinishScore(), 0);
    // Each goal's share is capped and then averaged: 40 of 10 counts as 1 and 5 of 20 as 0.25, a
    // mean of 0.625. An unfinished level fills at most half the bar, which gives 0.3125.
    EXPECT_FLOAT_EQ(mission.getMissionFinishPercent(), 0.3125f);
}

TEST_F(MissionTest, StarsAndBarFollowTheTargets) {
    // The targets are percentages of the goal: 100, 150 and 200. Collecting 12 of 8 is 150
    // percent, so it earns the second star and a bar of 0.75. The bar is linear between the marks
    // 0.5, 0.75 and 0.9, so 14 gives 0.825, and it may pass 1.
    const struct {
        int collected, stars;
        float bar;
    } cases[] = {{8, 1, 0.5f},  {10, 1, 0.625f}, {12, 2, 0.75f}, {14, 2, 0.825f},
                 {16, 3, 0.9f}, {20, 3, 1.f},    {24, 3, 1.1f}};
    for (const auto& expected : cases) {
        load(R"("Required":[[1,8]])");
        collect(1, expected.collected);
        EXPECT_EQ(mission.getFinishGrade(), expected.stars);
        EXPECT_EQ(mission.getFinishScore(), expected.collected * 1250);
        EXPECT_FLOAT_EQ(mission.getMissionFinishPercent(), expected.bar);
    }
}

TEST_F(MissionTest, ABossFallsByTheTotalOfAnyKinds) {
    load(R"("gameModeName":"KillBoss", "Required":[[1,100],[2,100]])");
    // Kind 2 is never collected, yet 150 of the 200 in all makes 75 percent. Surplus of one kind
    // counts for the other here, unlike in the classic mode.
    collect(1, 150);
    EXPECT_EQ(mission.getKillBossFinishPercent(), 75);
    // The percentage is not rounded up, so 99.9 earns no star.
    mission.updateFinishGradeWithPercent(99.9f);
    EXPECT_EQ(mission.getFinishGrade(), 0);
    EXPECT_FALSE(mission.isMissionCompleted());
    collect(1, 50);
    EXPECT_TRUE(mission.isMissionCompleted());
    EXPECT_EQ(mission.getFinishGrade(), 1);
}

TEST_F(MissionTest, AReplayForgetsTheEarlierPlay) {
    load(R"("Required":[[1,8]])");
    collect(1, 20);
    mission.setLeftMoveNum(8);
    mission.setFinishUseStep(12);
    // The first value stands until the play data is cleared, so 13 is ignored here while the 5
    // below is taken.
    mission.setFinishUseStep(13);
    EXPECT_EQ(mission.getFinishUseStepNum(), 12);

    mission.clearPlayData();
    EXPECT_FALSE(mission.isMissionCompleted() || mission.getIsInSuperTime());
    EXPECT_EQ(mission.getFinishGrade() + mission.getFinishScore() + mission.getFinishUnitNum(), 0);
    EXPECT_EQ(mission.getLeftMoveNum(), 20);
    mission.setFinishUseStep(5);
    EXPECT_EQ(mission.getFinishUseStepNum(), 5);
}

} // namespace
