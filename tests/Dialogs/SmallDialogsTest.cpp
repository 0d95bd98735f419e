/*
 * Opens the small popups one at a time, presses their buttons and checks which of them close the
 * dialog, which call back to the owner and what is stored. The owner's callbacks are lambdas that
 * write into local variables, so the locals show what was chosen and in what order. Where time
 * matters, the test steps it itself.
 */
#include "Classes/Dialogs/SmallDialogs.h"

#include "Classes/Player/BuyItems.h"
#include "Classes/Player/Context.h"
#include "tests/support/ScreenTest.h"

using namespace engine;

namespace {

using SmallDialogsTest = ScreenTest;

TEST_F(SmallDialogsTest, TheReminderLeavesOkToItsOwnerAndStaysForTheNextShow) {
    int oks = 0;
    const auto dialog = open(ReminderDialog::create([&] { ++oks; }));
    tap("cancel");
    settle();
    EXPECT_FALSE(dialog->isVisible());

    // Cancelling merely hid the dialog, so the same object can be shown again. OK calls the owner
    // and leaves the dialog open, so closing it is up to the owner.
    dialog->showPanel();
    settle();
    tap("ok");
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(dialog->isOpen());
}

TEST_F(SmallDialogsTest, TheUnlockDialogPresentsItsBooster) {
    const auto dialog = open(BoosterUnLockDialog::create());
    dialog->initBoosterItem(BuyItemType::AirDrop);
    EXPECT_EQ(textOf("font_title"), "Triple Row Booster");
    EXPECT_EQ(textOf("font_content"), "Add 6 globbets of one type to the board.");
    EXPECT_EQ(pictureOf("item"), "item9.png");
    tap("button_green");
    EXPECT_TRUE(dialog->isClosing());
}

TEST_F(SmallDialogsTest, TheLivesDialogCountsDownAndOffersTwoWaysOut) {
    Context& context = Context::getInstance();
    context.useLife();
    std::string choices;
    const auto dialog = open(LifeNotEnoughDialog::create([&] { choices += "buy "; }, [&] { choices += "ask"; }));
    robot().step(2);
    // The countdown is driven by hand here: the context first takes in the two seconds that
    // passed, and then the dialog rereads it. From 15 minutes that leaves 14 : 58.
    context.countDownLifeTimer();
    dialog->updateTime();
    EXPECT_EQ(textOf("font_time"), "14 : 58");
    tap("ok");
    tap("button_blue");
    EXPECT_EQ(choices, "buy ask");
}

TEST_F(SmallDialogsTest, OnlyLaterKeepsTheRatePromptAlive) {
    struct Case {
        const char* button;
        bool asksAgain;
        int ratings;
    };
    Context& context = Context::getInstance();
    context.setGameOpenCounter(3);
    const auto dialog = stage(RateDialog::create());
    for (const Case& each : {Case{"remind_button", true, 0}, {"thanks_button", false, 0}, {"rate_button", false, 1}}) {
        SCOPED_TRACE(each.button);
        // Two of the three buttons switch the permission off, so it is set anew for each case. The
        // rating count is not reset and adds up over the loop.
        context.setIsRateAllowed(true);
        dialog->showPanel();
        tap(each.button);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(context.getIsRateAllowed(), each.asksAgain);
        EXPECT_EQ(m_host->rateCount, each.ratings);
    }
}

TEST_F(SmallDialogsTest, TheAccountDialogInsistsOnAName) {
    std::string account;
    const auto dialog = open(CollectFBAccountDialog::create([&](const std::string& name) {
        account = name;
        return true;
    }));
    // With the field still empty, OK brings up a message instead of passing a name on. The message
    // has to be dismissed before the field can be reached.
    tap("ok");
    EXPECT_EQ(textOf("message_text"), "Please input your facebook account before click OK button!");
    tap("message_ok");

    // The field blinks, and a tap must find it in the dark half too.
    const auto field = dialog->get("text_textfield");
    ASSERT_TRUE(robot().stepUntil([&] { return field->getOpacity() == 0; }, 2));
    robot().tap(*field);
    // The tap gives the field the focus and ends the blinking, so it is fully visible again after
    // 0.7 s and takes the typed text.
    robot().step(0.7f);
    EXPECT_EQ(field->getOpacity(), 1);
    getEngine().type("robin");
    tap("ok");
    EXPECT_EQ(account, "robin");
    EXPECT_TRUE(dialog->isClosing());
}

} // namespace
