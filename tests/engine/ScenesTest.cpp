/*
 * Checks in which order scenes and nodes hear of frames, touches, keys and notifications, and that
 * they are freed once they are gone. A Diarist writes each event under its own name into a diary
 * that belongs to the test. Reading the diary also empties it, so a check sees only what came
 * after the last read. Scene changes are asked of the director and show their effect once the
 * robot steps a frame.
 */
#include "engine/core/Notifications.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

using Diary = std::vector<std::string>;

/// Writes down everything that happens to it.
class Diarist : public Layer {
public:
    bool init(const std::string& name, Diary& diary, bool swallows = false) {
        setName(name);
        // Only a pointer is kept, so the diary has to outlive the node.
        m_diary = &diary;
        observe("news", [this] { write("news"); });
        setKeyListener({.released = [this](Key) { write("key"); }});
        // The comma writes the event first and then answers true, which claims the touch.
        setTouchListener({.began = [this](Vec2) { return write("began"), true; },
                          .ended = [this](Vec2) { write("ended"); },
                          .cancelled = [this] { write("cancelled"); },
                          .swallows = swallows});
        return true;
    }

    void update(float) override { write("step"); }

private:
    void onEnter() override { write("enter"); }
    void onEnterTransitionDidFinish() override { write("entered"); }
    void onExit() override { write("exit"); }
    void write(const std::string& event) { m_diary->push_back(getName() + " " + event); }

    Diary* m_diary = nullptr;
};

// A base of its own, listed before EngineTest, so that the diary is built first and destroyed
// last. As a member of ScenesTest it would be gone before the engine is torn down, when nodes may
// still write.
struct DiaryOwner {
    Diary m_diary;
};

class ScenesTest : protected DiaryOwner, public EngineTest {
protected:
    Diary read() { return std::exchange(m_diary, {}); }
};

TEST_F(ScenesTest, APushedSceneTakesOverAtTheEndOfTheFrameAndAPopResumesTheOneBelow) {
    const auto map = stage(make<Diarist>("map", m_diary));
    map->startFrameStep();
    // 60 units in a second make 1 unit in a frame of a sixtieth, so x tells how many frames the
    // map has run.
    map->run(moveBy(1, {60, 0}));
    // The push is asked for during the first frame, so the map still finishes that step. The rest
    // of the two seconds belongs to the new scene, which writes no steps as it never asked for
    // them.
    map->after(0, [&] { director().pushScene(Scene::create(make<Diarist>("play", m_diary))); });
    read();
    robot().step(2);
    EXPECT_THAT(read(), ElementsAre("map step", "map exit", "play enter", "play entered"));

    robot().press(Key::Back);
    // The covered scene gets no keys, but its subscription lives on, so both hear the news, the
    // earlier subscriber first.
    notifications().post("news");
    EXPECT_THAT(read(), ElementsAre("play key", "map news", "play news"));
    EXPECT_NEAR(map->getPosition().x, 1, 0.001f);

    getEngine().touch(TouchPhase::Began, {});
    // The touch begun on the upper scene is cancelled before that scene exits, and the map already
    // takes a step in the same frame, which brings x to 2. The Ended that follows reaches nobody.
    director().popScene();
    robot().stepFrame();
    getEngine().touch(TouchPhase::Ended, {});
    notifications().post("news");
    EXPECT_THAT(read(), ElementsAre("play began", "play cancelled", "play exit", "map enter", "map entered", "map step",
                                    "map news"));
    EXPECT_NEAR(map->getPosition().x, 2, 0.001f);
}

TEST_F(ScenesTest, TouchesGoFrontToBackAndChildrenFirstUntilSwallowed) {
    stage(make<Diarist>("floor", m_diary));
    const auto parent = stage(make<Diarist>("parent", m_diary, true));
    // Though it lies behind its parent, a child with a negative order still gets the touch before
    // the parent.
    parent->addChild(make<Diarist>("behind", m_diary), -1);
    parent->addChild(make<Diarist>("top", m_diary), 5);
    parent->addChild(make<Diarist>("middle", m_diary));
    // Its order of 9 would make it the first to be asked if hidden nodes were not passed over.
    parent->addChild(make<Diarist>("hidden", m_diary), 9)->setVisible(false);
    read();
    getEngine().touch(TouchPhase::Began, {});
    // The parent swallows the touch, so the floor beneath it hears nothing.
    EXPECT_THAT(read(), ElementsAre("top began", "middle began", "behind began", "parent began"));
}

TEST_F(ScenesTest, ATouchOnARemovedNodeIsCancelledBeforeItsOwnerIsFreed) {
    auto dialog = stage(Node::create());
    const auto button = dialog->addChild(Node::create());
    std::vector<bool> ownerWasAlive;
    // The owner is held weakly, since a strong reference in the listener would itself keep the
    // dialog alive and make the check worthless.
    button->setTouchListener(
        {.began = [](Vec2) { return true; },
         .cancelled = [&, owner = Weak<Node>(dialog)] { ownerWasAlive.push_back(!owner.expired()); }});
    getEngine().touch(TouchPhase::Began, {});
    // The exchange gives up the test's own reference, so after the removal only the engine can
    // keep the dialog until the cancel is delivered.
    std::exchange(dialog, nullptr)->removeFromParent();
    robot().stepFrame();
    getEngine().touch(TouchPhase::Ended, {});
    EXPECT_THAT(ownerWasAlive, ElementsAre(true));
}

TEST_F(ScenesTest, AModalNodeGetsAllInput) {
    stage(make<Diarist>("scene", m_diary));
    const auto box = make<Diarist>("box", m_diary);
    getEngine().touch(TouchPhase::Began, {});
    director().showModal(box);
    read();
    // The scene had the touch before the box came up, so it is told of a cancel and not of an end.
    getEngine().touch(TouchPhase::Ended, {});
    robot().press(Key::Back);
    box->removeFromParent();
    robot().press(Key::Back);
    EXPECT_THAT(read(), ElementsAre("scene cancelled", "box key", "box exit", "scene key"));
}

TEST_F(ScenesTest, AReplacedSceneIsFreedEvenWhenAnActionHoldsItsNode) {
    const std::size_t nodes = Node::getLiveCount();
    // The if ends the test's own reference here. What remains is a circle, as the node holds the
    // action and the action holds the node, which the replacing of the scene has to break.
    if (const auto node = stage(Node::create()))
        node->after(10, [node] {});
    director().replaceScene(Scene::create());
    robot().stepFrame();
    EXPECT_EQ(Node::getLiveCount(), nodes);
}

TEST_F(ScenesTest, ObserversMayComeAndGoDuringDelivery) {
    Subscription first, second, third;
    // While 1 is delivered, the first observer removes itself and the second and adds a third. The
    // second must not be called any more and the third not yet, so only 2 is written. The last
    // post carries no number and passes by an observer that wants one.
    first = notifications().observe("news", [&] {
        first.end();
        second.end();
        third = notifications().observe<int>("news", [&](int number) { m_diary.push_back(std::to_string(number)); });
    });
    second = notifications().observe("news", [&] { m_diary.emplace_back("second"); });
    notifications().post("news", 1);
    notifications().post("news", 2);
    notifications().post("news");
    EXPECT_THAT(read(), ElementsAre("2"));
    EXPECT_EQ(notifications().getObserverCount(), 1u);
}

TEST_F(ScenesTest, TheWindowFollowsTheScreensShapeWithinLimits) {
    // The width stays 640 and the height follows the screen: 640 * 1920 / 1080 is 1138 when
    // rounded. The wide screen would give 360 and the tall one 3200, so these stop at the limits
    // of 852 and 1420.
    for (const auto& [screen, height] : {std::pair(Size{1080, 1920}, 1138), {{1920, 1080}, 852}, {{400, 2000}, 1420}}) {
        restart(screen);
        EXPECT_EQ(windowSize(), (Size{640, static_cast<float>(height)}));
    }
}

} // namespace
