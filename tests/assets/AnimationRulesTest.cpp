// The board waits on its animations, so the way each movement ends is part of the game's rules.
#include "engine/core/Files.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Skeleton.h"
#include "tests/support/EngineTest.h"

#include <filesystem>

using namespace engine;

namespace {

using Names = std::vector<std::string>;

/// Every one of these animations has every one of these movements.
struct Repertoire {
    Names animations;
    Names movements;
};

const Names kGlobbets{"sprite01", "sprite02", "sprite03", "sprite04", "sprite05", "sprite06", "sprite09_5"};

/// The names, without their ending, of the files in a folder below the assets.
Names filesIn(const std::string& folder, const std::string& ending) {
    Names names;
    // The folder is not searched deeper and its order is unspecified, so callers must not depend
    // on the order of the names. The ending includes its dot, as in ".plist".
    for (const auto& entry : std::filesystem::directory_iterator(files().getRoot() + "/" + folder))
        if (entry.path().extension() == ending)
            names.push_back(entry.path().stem().string());
    return names;
}

/// The pictures that can be seen when a movement has run to its end.
Names lastFrame(const Skeleton& skeleton, const std::string& movementName) {
    const Movement& movement = skeleton.movements.at(movementName);
    // Names are collected in the order of the bones, and a picture carried by two visible bones
    // appears twice, so comparing with an expected list is strict about both.
    Names shown;
    std::vector<bool> isSeen;
    for (std::size_t index = 0; index < skeleton.bones.size(); ++index) {
        const Bone& bone = skeleton.bones[index];
        // Tracks and bones share their index. Sampling at the full duration gives the pose in
        // which the movement stops.
        const Pose pose = movement.tracks[index].poseAt(movement.duration, bone.rest);
        // A bone is seen when it is not transparent, has no scale of zero on either axis and hangs
        // on a parent that is seen; a mirrored bone with a negative scale still counts. Looking up
        // the parent here requires parents to come before their children in the list.
        isSeen.push_back(pose.opacity > 0.01f && pose.scale.x * pose.scale.y != 0 &&
                         (!bone.parent || isSeen[*bone.parent]));
        // Picture 0 means that the bone draws nothing. Such a bone still counts as seen for its
        // children, which is why its visibility was recorded first.
        if (isSeen.back() && pose.picture != 0)
            shown.push_back(skeleton.pictureNames[pose.picture]);
    }
    return shown;
}

class AnimationRulesTest : public EngineTest {
protected:
    AnimationRulesTest() { loadSheets(); }

    // Runs the check for each pairing of animation and movement within a row, each time on a newly
    // staged armature. The seven globbets with their five movements alone make 35 runs. A missing
    // movement ends the whole walk, since the assertion returns from this function.
    template <class Check>
    void forEachMovement(const std::vector<Repertoire>& table, Check check) {
        for (const Repertoire& row : table)
            for (const std::string& animation : row.animations)
                for (const std::string& movement : row.movements) {
                    SCOPED_TRACE(animation + " playing " + movement);
                    const auto armature = stage(Armature::create(animation));
                    ASSERT_TRUE(armature->getSkeleton().movements.contains(movement));
                    check(*armature, movement);
                    // Taken off the stage, it is no longer moved along or found while the next
                    // armature is being checked.
                    armature->removeFromParent();
                }
    }
};

// Here and for particles, a bad file or an unknown picture is logged, which fails the test.
TEST_F(AnimationRulesTest, EveryAnimationLoadsWithAllItsPictures) {
    const Names animations = filesIn("w640/animation", ".ExportJson");
    // An empty folder would otherwise let the loop below pass without checking anything.
    ASSERT_FALSE(animations.empty());
    for (const std::string& name : animations) {
        const auto armature = Armature::create(name);
        const Skeleton& skeleton = armature->getSkeleton();
        EXPECT_FALSE(skeleton.movements.empty()) << name;
        // Slot 0 stands for no picture, so the search for textures starts at 1.
        for (std::size_t index = 1; index < skeleton.pictureNames.size(); ++index)
            EXPECT_TRUE(skeleton.picture(index).texture) << name << " draws " << skeleton.pictureNames[index];
    }
}

TEST_F(AnimationRulesTest, AwaitedMovementsCompleteExactlyOnce) {
    // Movements whose end the game waits for. One that never completes would leave it waiting, and
    // one that loops would report its end again and again.
    const std::vector<Repertoire> awaited{
        {kGlobbets, {"pollute", "unpollute", "normal", "exposure", "idle"}},
        {{"sprite08_2", "sprite08_3", "sprite08_4", "sprite09_2"}, {"start2"}},
        {{"sprite09_3"}, {"start3"}},
        {{"sprite09_4"}, {"start4"}},
        {{"bird_2"}, {"bird_2"}},
        {{"bird_3"}, {"bird_3"}},
        {{"bird_4"}, {"bird_4"}},
        {{"sprite14"}, {"broken"}},
        {{"sprite13"}, {"ice01_broken", "ice02_broken"}},
        {{"hammer"}, {"hammer"}},
        {{"great", "awesome", "perfect", "nomoves", "supertime", "levelcomplete"}, {"appear"}},
        {{"boss01"}, {"die"}},
        {{"addsnow"}, {"addsnow"}},
        {{"line", "linecol"}, {"line"}},
        {{"bomb_new"}, {"bomb"}},
        {{"collectallrowcol"}, {"crossthreeline"}},
        {{"5add"}, {"5moves"}},
    };
    forEachMovement(awaited, [this](Armature& armature, const std::string& movement) {
        int completions = 0;
        armature.setCompletionCallback([&completions] { ++completions; });
        armature.play(movement);
        // Five seconds leave room for a movement to finish and for a looping one to betray itself
        // by a second completion.
        robot().step(5);
        EXPECT_EQ(completions, 1);
        // The counter ends with this lambda while the armature lives on in the caller, so the
        // callback is reset first.
        armature.setMovementCallback({});
    });
}

TEST_F(AnimationRulesTest, StandingMovementsStayInSight) {
    // Movements that leave the figure standing there afterwards. Their last frame must show at
    // least one picture, or the figure would disappear once the movement stops.
    const std::vector<Repertoire> standing{
        {{"sprite08_1"}, {"normal"}},
        {{"boss01"}, {"enter", "normal", "normal_attack", "angry", "anger"}},
        {{"guang"}, {"rotate"}},
    };
    forEachMovement(standing, [](Armature& armature, const std::string& movement) {
        EXPECT_FALSE(lastFrame(armature.getSkeleton(), movement).empty());
    });
}

TEST_F(AnimationRulesTest, MovementsEndOnThePictureThatFollowsThem) {
    // The still picture takes over when the armature hides, so a different last frame would show
    // as a jump. For example, start2 of sprite08_2 has to end on quan2.png, the picture of a
    // flower in state 2. An empty list means that nothing may be left in sight.
    const struct {
        std::string animation;
        std::string movement;
        Names pictures;
    } endings[] = {
        {"sprite08_2", "start2", {"quan2.png"}},
        {"sprite08_3", "start2", {"quan3.png"}},
        {"sprite08_4", "start2", {"quan4.png"}},
        {"sprite09_2", "start2", {"chocolate_1.png"}},
        {"sprite09_3", "start3", {"chocolate_2.png"}},
        {"sprite09_4", "start4", {"chocolate_4.png"}},
        {"bird_2", "bird_2", {"dou2.png"}},
        {"bird_3", "bird_3", {"dou3.png"}},
        {"bird_4", "bird_4", {"dou4.png"}},
        {"sprite13", "ice01_broken", {"ice_one.png"}},
        {"sprite13", "ice02_broken", {}},
        {"5add", "5moves", {}},
        {"boss01", "die", {}},
    };
    for (const auto& ending : endings)
        EXPECT_EQ(lastFrame(Armature::create(ending.animation)->getSkeleton(), ending.movement), ending.pictures)
            << ending.animation << " playing " << ending.movement;
}

TEST_F(AnimationRulesTest, TimedMovementsFitTheTimeTheyAreGiven) {
    // Both limits are inclusive, and a shortest time of 0 leaves just the upper one in force. The
    // three bird movements must last from 0.6 to 0.9, so they can be neither cut nor stretched
    // freely.
    const struct {
        std::string animation;
        std::string movement;
        float shortest;
        float longest;
    } limits[] = {
        {"sprite13", "ice01_broken", 0, 0.49f}, {"sprite13", "ice02_broken", 0, 0.49f},
        {"bird_2", "bird_2", 0.6f, 0.9f},       {"bird_3", "bird_3", 0.6f, 0.9f},
        {"bird_4", "bird_4", 0.6f, 0.9f},       {"boss01", "enter", 0, 2.5f},
    };
    for (const auto& limit : limits) {
        SCOPED_TRACE(limit.animation + " playing " + limit.movement);
        const float duration = Armature::create(limit.animation)->getSkeleton().movements.at(limit.movement).duration;
        EXPECT_GE(duration, limit.shortest);
        EXPECT_LE(duration, limit.longest);
    }
}

TEST_F(AnimationRulesTest, BurstsFinishAndStandingGlowsDoNot) {
    // Effects that go on until they are removed. A new effect that is meant to stay has to be
    // added here, because every other name is expected to finish.
    const std::set<std::string> standing{"bestseller", "boosterselect1", "border", "collect", "quan", "starblink"};
    std::map<std::string, Ref<Particles>> effects;
    for (const std::string& name : filesIn("w640/particle", ".plist"))
        effects[name] = stage(Particles::create(name + ".plist"));
    // More effects than standing names means that at least one burst is among those checked.
    ASSERT_GT(effects.size(), standing.size());

    // Drawing is what looks up the pictures.
    for (int frame = 0; frame < 30; ++frame) {
        // Thirty steps of 0.1 give every effect three seconds, and a burst has to be over by then.
        robot().step(0.1f);
        getEngine().render();
    }
    for (const auto& [name, effect] : effects)
        EXPECT_EQ(effect->isFinished(), !standing.contains(name)) << name;
}

} // namespace
