/*
 * Checks the widgets by building them, often from a layout written as JSON, and then acting as a
 * player through the robot. Layouts are written as assets and loaded by name, so the tests cover
 * the loader as well as the widgets. Touches on a widget are collected in m_phases, which grows
 * over a whole test and is compared as one sequence. Bad input must end in an error that can be
 * read and a widget that can still be called.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/MessageBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class WidgetsTest : public EngineTest {
protected:
    Ref<Widget> stageLayout(std::string_view json) {
        // Loaded layouts are cached by name, so each one needs a new name, or a later test case
        // could be given an earlier layout.
        const std::string name = "layout" + std::to_string(++m_layouts) + ".json";
        writeAsset(name, json);
        return stage(loadLayout(name));
    }

    void listenTo(Widget& widget) {
        widget.setTouchHandler([this](Widget&, TouchPhase phase) { m_phases.push_back(phase); });
    }

    std::vector<TouchPhase> m_phases;
    int m_layouts = 0;
};

TEST_F(WidgetsTest, ATapEndsOnlyInsideAShownButton) {
    const auto root = stageLayout(R"({"type": "panel", "size": [400, 400], "children": [{"type": "panel", "children": [
        {"type": "button", "name": "ok", "size": [100, 100], "at": [200, 200], "bright": false}]}]})");
    const auto button = root->get<Button>("ok");
    button->setTouchHandler([](Widget&, TouchPhase) { ADD_FAILURE() << "the handler was replaced"; });
    listenTo(*button);

    robot().tap(*button);
    // The button reaches from 150 to 250, so the finger leaves it on the way and the tap ends in a
    // cancel.
    robot().drag({200, 200}, {300, 200});
    // Hiding the panel at the top has to silence the button too, although the button's own flag is
    // untouched.
    root->setVisible(false);
    robot().tap(*button);
    using enum TouchPhase;
    EXPECT_THAT(m_phases, ElementsAre(Began, Ended, Began, Cancelled));
}

TEST_F(WidgetsTest, ScrollingCancelsATapCoastsAndStopsAtTheEnds) {
    // The row is centred 200 below the top of the content, so at first it fills the view exactly.
    const auto view = std::dynamic_pointer_cast<ScrollView>(stageLayout(R"({"type": "scroll", "size": [400, 400],
        "innerHeight": 4400, "children": [{"type": "button", "name": "row", "size": [400, 400], "at": ["50%", "100%-200"]}]})"));
    listenTo(*view->get<Button>("row"));
    EXPECT_EQ(view->getPercent(), 0);

    robot().drag({200, 100}, {200, 300}, 10);
    EXPECT_THAT(m_phases, ElementsAre(TouchPhase::Began, TouchPhase::Cancelled));
    // The content is 4400 high in a view of 400, which leaves 4000 to scroll, and 200 of these are
    // 5 percent.
    EXPECT_NEAR(view->getPercent(), 5, 0.01f);
    robot().tap(Vec2{200, 500}); // the row is there now, but outside the view
    robot().step(2);
    // The content has coasted on since the finger left, while the tap outside the view has added
    // no phase.
    EXPECT_GT(view->getPercent(), 10);
    EXPECT_EQ(m_phases.size(), 2u);

    getEngine().turnWheel({200, 200}, 100);
    robot().step(1);
    EXPECT_EQ(view->getPercent(), 0);
    // Targets beyond the end are cut to 100 percent.
    view->scrollToPercent(250, 0.5f);
    robot().step(0.5f);
    EXPECT_EQ(view->getPercent(), 100);
}

TEST_F(WidgetsTest, AListStacksFromTheTopAndPagesTurnOneAtATime) {
    const auto root = stageLayout(R"({"type": "panel", "children": [
        {"type": "list", "name": "list", "size": [100, 300], "spacing": 10, "children": [
            {"type": "panel", "name": "a", "size": [80, 50]}, {"type": "image", "name": "b", "size": [80, 50]}]},
        {"type": "pages", "name": "pages", "at": [0, 500], "size": [200, 100], "children": [
            {"type": "panel"}, {"type": "panel", "name": "second"}, {"type": "panel"}]}]})");
    // Items are centred and the spacing lies only between them: a takes 250 to 300, then come 10
    // of space, so b takes 190 to 240. With a removed, b moves up to 250.
    EXPECT_EQ(root->get("b")->getWorldBox(), (Rect{{10, 190}, {80, 50}}));
    root->get<ListView>("list")->removeItem(*root->get("a"));
    EXPECT_EQ(root->get("b")->getWorldBox(), (Rect{{10, 250}, {80, 50}}));

    // A drag over 180 of the 200 units turns one page, and the second that follows lets the page
    // settle exactly in place.
    robot().drag({190, 550}, {10, 550});
    robot().step(1);
    EXPECT_EQ(root->get<PageView>("pages")->getCurrentPage(), 1);
    EXPECT_EQ(root->get("second")->getWorldBox().origin, Vec2(0, 500));
}

TEST_F(WidgetsTest, ALabelWrapsFitsAndSkipsMissingGlyphs) {
    writeAsset("f.fnt", "common lineHeight=10\npage id=0 file=\"icon.png\"\nchar id=32 xadvance=5\n"
                        "char id=97 width=8 height=8 xadvance=10\nkerning first=97 second=97 amount=-2\n");
    // The stray byte and the snowman have no glyph and take no room. The first line is 10 - 2 + 10
    // for the kerned pair, 5 for the space and 10 for the last letter, 33 in all, and the space at
    // its end is not counted.
    const auto label = Label::create("aa a\xff☃ \n a", "f.fnt");
    EXPECT_EQ(label->getContentSize(), (Size{33, 20}));
    // The pair of 18 fits into 20 but not with another letter, so the text breaks into three
    // lines.
    label->setWrapWidth(20);
    EXPECT_EQ(label->getContentSize(), (Size{18, 30}));
    // Fitting scales the whole label: 9 / 18 is a half, so the height goes from 30 to 15.
    label->setFitSize({9, 100});
    EXPECT_EQ(label->getContentSize(), (Size{9, 15}));
}

TEST_F(WidgetsTest, AFieldTakesTextOnlyWhileItHasTheKeyboard) {
    const auto field = std::dynamic_pointer_cast<TextField>(stageLayout(
        R"({"type": "field", "font": "fonts/names.otf", "placeholder": "name", "maxLength": 3, "at": [99, 99]})"));
    getEngine().type("x");
    robot().tap(*field);
    // The limit of 3 counts characters and not bytes, so the b is dropped, and Backspace takes the
    // whole ü away.
    getEngine().type("aöüb");
    robot().press(Key::Backspace);
    robot().press(Key::Enter);
    getEngine().type("y");
    EXPECT_EQ(field->getText(), "aö");
}

TEST_F(WidgetsTest, AMessageBoxGivesOneAnswerAndNeedsNoSheetLoaded) {
    std::vector<bool> answers;
    // Two boxes are open at once. The tap answers one with yes and Back the other with no, after
    // which no button is left to tap.
    for (int box = 0; box < 2; ++box)
        askInMessageBox("Sure?", "Question", "Yes", "No", [&](bool accepted) { answers.push_back(accepted); });
    robot().tap("message_accept");
    robot().press(Key::Back);
    EXPECT_FALSE(robot().tap("message_accept"));
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(WidgetsTest, ABadLayoutIsAnErrorThatNamesTheFileAndTheReason) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{\n\"type\" 1}", "line 2"},
        {"[]", "no type of widget"},
        {R"({"type": "panel", "children": [{"type": "image", "name": "x", "pitcure": ""}]})",
         R"("x": unknown key "pitcure")"},
        {R"({"type": "panel", "at": ["half", 0]})", "no length"},
        {R"({"type": "panel", "z": "top"})", "should be a number"},
        {R"({"style": "nothing"})", "no style"},
        {std::string(100000, '['), "line 1"},
    };
    // Each bad layout gives an empty widget and exactly one error, which begins with the name made
    // in stageLayout. The last case nests so deeply that a parser recursing without a limit would
    // run out of stack.
    for (const auto& [json, reason] : cases) {
        EXPECT_TRUE(stageLayout(json)->getChildren().empty());
        EXPECT_THAT(takeErrors(), ElementsAre(testing::AllOf(testing::StartsWith("layout"), HasSubstr(reason))));
    }
    // Even a missing layout gives a widget, and a missing child gives one as well, so calls can be
    // chained without checks for null.
    loadLayout("absent.json")->get<Button>("ok")->setPicture("");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("absent.json: no such file"), HasSubstr("no widget \"ok\"")));
}

} // namespace
