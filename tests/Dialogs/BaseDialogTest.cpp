/*
 * Drives a small dialog through opening, closing and reopening, and checks its place, its
 * callbacks, its sounds and who receives the touches meanwhile. The fixture first stages a node
 * that counts touches, so it lies behind whatever a test stages later. Time moves only when the
 * robot steps or settles, which lets a test stop in the middle of a motion. Some tests write their
 * own layout files to vary the panel's height or leave the panel out.
 */
#include "Classes/Dialogs/BaseDialog.h"

#include "Classes/Dialogs/WaitOverlays.h"
#include "tests/support/ScreenTest.h"

using namespace engine;

namespace {

// Counts button taps and the two callbacks, so that a test can tell a callback that came twice
// from one that came once.
class Probe : public BaseDialog {
public:
    bool init(DialogStyle style, std::string_view layout = "Reminder.ExportJson") {
        initDialog(layout, style);
        // The layouts written by the tests below have no "ok", so the button is bound only where
        // it exists.
        if (find("ok"))
            bindButton("ok", [this] { ++taps; });
        return true;
    }
    using BaseDialog::getLayout;
    Rect panelBox() const { return getPanel().getWorldBox(); }

    int taps = 0;
    int shows = 0;
    int closes = 0;

private:
    void onShown() override { ++shows; }
    void onClosed() override { ++closes; }
};

class BaseDialogTest : public ScreenTest {
protected:
    BaseDialogTest() {
        // The listener counts the touch and also claims it, because the incremented count is above
        // zero.
        stage(Node::create())->setTouchListener({.began = [this](Vec2) { return ++m_touchesBehind > 0; }});
    }
    static int panelSounds() { return sounds().countPlayed("PopUpBox_Open.mp3"); }

    int m_touchesBehind = 0;
};

TEST_F(BaseDialogTest, SlidesInFromOutOfSightAndLeavesOutOfSight) {
    const auto dialog = stage(make<Probe>(DialogStyle{}));
    EXPECT_FALSE(dialog->isVisible());

    dialog->showPanel();
    EXPECT_LE(dialog->panelBox().farCorner().x, 0);
    robot().step(0.4f);
    // The two steps bracket the length of the motion: it is still running after 0.4 s and has
    // ended by 0.55 s, and onShown has to wait for that end.
    EXPECT_EQ(dialog->shows, 0);
    robot().step(0.15f);
    EXPECT_EQ(dialog->shows, 1);
    EXPECT_NEAR(dialog->panelBox().center().x, 320, 0.01);

    dialog->closePanel();
    // A second close during the motion must change nothing: one onClosed follows, and two sounds
    // in total, one for opening and one for closing.
    dialog->closePanel();
    robot().step(0.4f);
    EXPECT_TRUE(dialog->isShown());
    robot().step(0.15f);
    // The panel came from beyond the left edge and leaves past the right one, at x = 640, which is
    // twice the centre of 320.
    EXPECT_NEAR(dialog->panelBox().origin.x, 640, 0.01);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(dialog->closes, 1);
    EXPECT_EQ(panelSounds(), 2);
}

TEST_F(BaseDialogTest, EveryMotionComesBackToTheSamePlace) {
    for (const auto motion : {DialogMotion::Slide, DialogMotion::SlideFar, DialogMotion::Pop, DialogMotion::None}) {
        SCOPED_TRACE(static_cast<int>(motion));
        const auto dialog = open(make<Probe>(DialogStyle{.motion = motion, .isReused = true}));
        dialog->closePanel();
        // Without a motion the dialog is hidden as soon as closePanel returns; the others stay
        // visible until they have run out.
        EXPECT_EQ(dialog->isVisible(), motion != DialogMotion::None);
        settle();
        EXPECT_FALSE(dialog->isVisible());

        dialog->showPanel();
        settle();
        EXPECT_NEAR(dialog->panelBox().center().x, 320, 0.01);
        EXPECT_NEAR(dialog->panelBox().center().y, windowSize().height / 2, 0.01);
        EXPECT_NEAR(dialog->panelBox().size.width, 560, 0.01);
        // The two shows are the one from open and the one from showPanel, with a single close in
        // between.
        EXPECT_EQ(dialog->shows, 2);
        EXPECT_EQ(dialog->closes, 1);
    }
}

TEST_F(BaseDialogTest, AClosingDialogTakesNoInputAndLetsNoneThrough) {
    const auto dialog = open(make<Probe>(DialogStyle{}));
    tap("ok");
    // The panel is 560 wide and centred on 320, so it starts at x = 40 and this tap lands beside
    // it. The dialog still has to keep it from the node behind.
    robot().tap(Vec2{2, 2});
    EXPECT_EQ(dialog->taps, 1);

    const Vec2 button = dialog->get("ok")->getWorldBox().center();
    // The press begins while the dialog is open and is released after closing has begun, so it
    // must not count as a tap.
    getEngine().touch(TouchPhase::Began, button);
    dialog->closePanel();
    getEngine().touch(TouchPhase::Ended, button);
    tap("ok");
    EXPECT_EQ(dialog->taps, 1);
    EXPECT_EQ(m_touchesBehind, 0);

    settle();
    robot().tap(button);
    EXPECT_EQ(m_touchesBehind, 1);
}

TEST_F(BaseDialogTest, ShowingAgainCallsOffTheClose) {
    const auto dialog = open(make<Probe>(DialogStyle{.isReused = true}));
    dialog->closePanel();
    // This stops inside the closing motion, before onClosed is due. Showing again then has to drop
    // that pending callback as well as bring the panel back.
    robot().step(0.3f);
    dialog->showPanel();
    settle();
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->closes, 0);
    tap("ok");
    EXPECT_EQ(dialog->taps, 1);
}

TEST_F(BaseDialogTest, OnlyALayoutTallerThanTheWindowShrinks) {
    // The share is the layout's height as a percentage of the window's. At 200 the scale is 100 /
    // 200 = 0.5, while 50 stays at 1 because a smaller layout is not enlarged.
    for (const auto& [share, scale] : {std::pair{50, 1.f}, {100, 1.f}, {200, 0.5f}}) {
        const std::string file = "tall" + std::to_string(share) + ".json";
        writeAsset(file, R"({"type": "panel", "size": [640, ")" + std::to_string(share) + R"(%"]})");
        EXPECT_FLOAT_EQ(make<Probe>(DialogStyle{}, file)->getLayout().getScale().y, scale);
    }
}

TEST_F(BaseDialogTest, WithoutAPanelItComesAndGoesAtOnceInSilence) {
    writeAsset("bare.json", R"({"type": "panel"})");
    const auto dialog = open(make<Probe>(DialogStyle{}, "bare.json"));
    EXPECT_TRUE(dialog->isOpen());
    dialog->closePanel();
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(panelSounds(), 0);
}

TEST_F(BaseDialogTest, AWaitOverlaySwallowsTheTapThatRemovesIt) {
    for (const Ref<Node>& overlay : std::vector<Ref<Node>>{LoadingLayer::create(), LoaddingLayerNew::create()}) {
        stage(overlay);
        getEngine().touch(TouchPhase::Began, {5, 5});
        // The overlay goes on release and not on press; otherwise the second half of the same
        // touch could reach what lies behind.
        EXPECT_TRUE(overlay->isShown());
        getEngine().touch(TouchPhase::Ended, {5, 5});
        EXPECT_EQ(overlay->getParent(), nullptr);
    }
    EXPECT_EQ(m_touchesBehind, 0);
}

} // namespace
