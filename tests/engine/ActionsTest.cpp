/*
 * Drives timed actions, armature movements and one-shot particles through frames of chosen length
 * and checks what happened in which order. Actions and callbacks append words to one shared list,
 * which the tests compare with the expected sequence, while positions and rotations show how far a
 * motion got. Starting an action or movement has no effect by itself: the robot must step time
 * before a note can appear.
 */
#include "engine/scene/Armature.h"
#include "engine/scene/Particles.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

class TimeTest : public EngineTest {
protected:
    // The lambda keeps the bare pointer and copies the text only when the step runs, so pass
    // string literals or text that lives as long as the action.
    Action note(const char* what) {
        return call([this, what] { m_notes.emplace_back(what); });
    }

    std::vector<std::string> m_notes;
    Ref<Node> m_node = stage(Node::create());
};

using ActionsTest = TimeTest;

TEST_F(ActionsTest, StartWithTheNextTickAndRunInstantStepsBackToBack) {
    // The zero delay, the negative delay and the move of a billionth of a second all finish within
    // the frame that reaches them, so one frame carries the sequence from "a" to "b".
    m_node->run(sequence(note("a"), delay(0), delay(-1), moveTo(1e-9f, {5, 5}), note("b")));
    EXPECT_TRUE(m_notes.empty());
    robot().stepFrame();
    EXPECT_THAT(m_notes, ElementsAre("a", "b"));
    robot().step(1);
    EXPECT_EQ(m_notes.size(), 2u);
    EXPECT_EQ(m_node->getPosition(), Vec2(5, 5));
    EXPECT_FALSE(m_node->hasActions());
}

TEST_F(ActionsTest, EndingInOneFrameCompleteInTheOrderTheyStartedAndBeforeTheFrameStep) {
    const auto other = stage(Node::create());
    const auto timer = m_node->every(0, [&](float) { m_notes.emplace_back("step"); });
    // This delay ends later than the 0.1 of the next action, yet its note comes first, because
    // completion follows the order of starting. "later", started from within the frame, has to
    // wait for another one.
    other->run(sequence(delay(0.5f), note("first")));
    m_node->run(sequence(delay(0.1f), note("second"), call([&] { other->run(note("later")); })));
    robot().stepFrame(1);
    EXPECT_THAT(m_notes, ElementsAre("first", "second", "step"));
}

TEST_F(ActionsTest, ALongFrameSkipsNoCall) {
    // One round takes 0.25 of delay and 0.25 of moving, so a single frame of 5 seconds holds 10
    // rounds: 10 notes and x = 10.
    m_node->run(forever(sequence(delay(0.25f), together(note("tick"), moveBy(0.25f, {1, 0})))));
    // A loop whose body takes no time could spin endlessly inside one frame; the test ends only if
    // the frame gets past it.
    m_node->run(forever(call({})));
    robot().stepFrame(5);
    EXPECT_EQ(m_notes.size(), 10u);
    EXPECT_EQ(m_node->getPosition().x, 10);
}

TEST_F(ActionsTest, FollowTheirPathsAndLandExactly) {
    // Each row gives the place after half of its second. QuadIn turns 0.5 into 0.25, hence x = 25;
    // BackOut overshoots to about 1.0877, hence 108.77; the Bezier's y is 3/8 of 80 twice, hence
    // 60.
    const std::vector<std::pair<Action, Vec2>> halfways{
        {moveTo(1, {100, 0}), {50, 0}},
        {eased(Ease::QuadIn, together(moveTo(1, {100, 0}), scaleTo(1, 2))), {25, 0}},
        {eased(Ease::BackOut, together(moveTo(1, {100, 0}), delay(0.5f))), {108.77f, 0}},
        {jumpTo(1, {100, 0}, 20, 1), {50, 20}},
        {bezierTo(1, {0, 80}, {100, 80}, {100, 0}), {50, 60}},
        {repeat(moveBy(0.25f, {25, 0}), 4), {50, 0}},
    };
    for (const auto& [action, halfway] : halfways) {
        m_node->setPosition({});
        m_node->run(action);
        robot().step(0.5f);
        EXPECT_NEAR(m_node->getPosition().x, halfway.x, 0.01f);
        EXPECT_NEAR(m_node->getPosition().y, halfway.y, 0.01f);
        robot().step(0.5f);
        EXPECT_EQ(m_node->getPosition(), Vec2(100, 0));
        EXPECT_FALSE(m_node->hasActions());
    }
}

TEST_F(ActionsTest, ANodeThatRemovesItselfFinishesItsInstantStepsAndNothingElse) {
    const Weak<Node> watched = m_node;
    m_node->run(sequence(together(sequence(delay(0.1f), removeSelf(), note("inner")), scaleTo(0.1f, 0)), note("outer"),
                         call([&] { EXPECT_FALSE(watched.expired()); }), delay(0.1f), note("timed")));
    m_node->run(sequence(delay(0.1f), note("other")));
    // From here on the fixture no longer keeps the node alive, so the weak reference can expire
    // once the frame is over, though not while the node's own steps still run.
    m_node.reset();
    robot().stepFrame(1);
    EXPECT_THAT(m_notes, ElementsAre("inner", "outer"));
    EXPECT_TRUE(watched.expired());
}

TEST_F(ActionsTest, AReaddedOverlayStillSpinsAndTakesTouches) {
    const auto spinner = m_node->addChild(Node::create());
    spinner->run(forever(rotateBy(1, 60)));
    spinner->after(0.5f, [] { ADD_FAILURE() << "a finite action outlived the removal"; });
    m_node->setTouchListener({.began = [&](Vec2) { return m_notes.emplace_back("touched"), true; }});
    m_node->removeFromParent();
    // A second removal of a node without a parent must do no harm.
    m_node->removeFromParent();
    robot().step(1);
    EXPECT_EQ(spinner->getRotation(), 0);

    stage(m_node);
    robot().tap(Vec2{1, 1});
    m_node->setVisible(false);
    spinner->setZOrder(3);
    robot().step(1);
    // At 60 degrees a second the step gives 60; the extra degree is the sixtieth of a second that
    // passes between staging and this step. Hiding the parent and reordering the spinner cost no
    // time.
    EXPECT_NEAR(spinner->getRotation(), 61, 0.01f);
    EXPECT_THAT(m_notes, ElementsAre("touched"));
}

class ArmatureTest : public TimeTest {
protected:
    ArmatureTest() {
        writeAsset("toy.ExportJson", R"({"size": [10, 10], "bones": [{"name": "a"}], "movements": {
            "once": {"duration": 0.5}, "spin": {"duration": 0.5, "loop": true}}})");
        m_toy = stage(Armature::create("toy"));
        m_toy->setMovementCallback([this](Armature&, MovementEvent event, const std::string& movement) {
            // The event's number picks the word, so the order here must match the enum's; at()
            // throws for a number past the end.
            constexpr std::array kEvents{" start", " complete", " loop"};
            m_notes.push_back(movement + kEvents.at(static_cast<std::size_t>(event)));
        });
    }

    Ref<Armature> m_toy;
};

TEST_F(ArmatureTest, ReportsLaterAndOnceAndANewMovementCancelsTheOld) {
    m_toy->play("once");
    EXPECT_TRUE(m_notes.empty());
    robot().step(0.25f);
    m_toy->play("spin");
    robot().step(1);
    // At double speed the half second of "once" takes 0.25, so the next step just completes it,
    // even while the armature is hidden.
    m_toy->setSpeed(2);
    m_toy->setVisible(false);
    m_toy->play("once");
    robot().step(0.25f);
    EXPECT_THAT(m_notes,
                ElementsAre("once start", "spin start", "spin loop", "spin loop", "once start", "once complete"));
    robot().step(1);
    EXPECT_EQ(m_notes.size(), 6u);
}

TEST_F(ArmatureTest, ItsCallbackMayReplaceItselfAndPlayAgain) {
    // The callback replaces itself and then still reads its captured word. The 64 characters are
    // too long for the usual in-place storage of a string, so the word lives on the heap and a
    // closure destroyed too early would show.
    m_toy->setCompletionCallback([this, word = std::string(64, 'x')] {
        m_toy->setCompletionCallback([this] { m_toy->removeFromParent(); });
        m_toy->play("once");
        m_notes.push_back(word);
    });
    m_toy->play("once");
    robot().step(2);
    // One note means that the second completion ran the replacement, and that the fixture's
    // movement callback had given way to the completion callback.
    EXPECT_EQ(m_notes.size(), 1u);
    EXPECT_EQ(m_toy->getParent(), nullptr);
}

TEST_F(ArmatureTest, AnUnknownMovementIsAnErrorButHangsNobody) {
    m_toy->play("dance");
    robot().stepFrame();
    EXPECT_THAT(m_notes, ElementsAre("dance start", "dance complete"));
    EXPECT_THAT(takeErrors(), ElementsAre("toy.ExportJson: no movement \"dance\""));
}

TEST_F(TimeTest, ParticlesLeaveWhenTheirLastOneHasDied) {
    writeAsset("puff.plist",
               "<plist><dict><key>picture</key><string>icon.png</string><key>duration</key><real>0.5</real>"
               "<key>life</key><real>1</real></dict></plist>");
    // Emission lasts 0.5 and a particle lives 1, so the last one dies at about 1.5: the effect
    // still runs at 1.4 and is gone at 1.6.
    const auto puff = stage(Particles::createOnce("puff.plist", {}));
    robot().step(1.4f);
    EXPECT_TRUE(puff->isRunning());
    robot().step(0.2f);
    EXPECT_FALSE(puff->isRunning());
}

} // namespace
