/*
 * Drives the coin shop through simulated taps while a fake store completes or fails the purchase
 * on request. The panel asks the store, shows a spinner while it waits, and then opens a dialog
 * for the outcome. Several tests call the shared PurchaseHelper directly to stage a running
 * purchase or a repeated failure report. The last two guard the rule that one failure dialog is up
 * at a time, even when dialogs or the whole shop are destroyed in between.
 */
#include "Classes/Shop/BuyGoldCoinPanel.h"

#include "Classes/Player/Context.h"
#include "Classes/Services/PurchaseHelper.h"
#include "Classes/Shop/CoinResultDialogs.h"
#include "tests/support/ScreenTest.h"

using namespace engine;

namespace {

class BuyGoldCoinPanelTest : public ScreenTest {
protected:
    void choose(std::string_view button) {
        tap(button);
        robot().step(0.1f);
    }
    std::size_t failDialogs() { return robot().findAll<BuyGoldCoinFailDialog>().size(); }

    PurchaseHelper& m_purchases = PurchaseHelper::getInstance();
    // Held weakly so that the fixture does not keep the panel alive, which lets a test prove that
    // the shop was destroyed with its scene.
    Weak<BuyGoldCoinPanel> m_shop = open(BuyGoldCoinPanel::create());
};

TEST_F(BuyGoldCoinPanelTest, ItListsThePacksAndTheTipForThoseWhoStillSeeAds) {
    std::string listed;
    // The first row's widgets carry no number, so the suffixes run from empty to 4 for the five
    // packs.
    for (const std::string row : {"", "1", "2", "3", "4"})
        listed += textOf("font_cakenum" + row) + " " + textOf("font_pay" + row) + ", ";
    EXPECT_EQ(listed, "10 us$0.99, 60 us$4.99, 150 us$9.99, 1000 us$49.99, 2200 us$99.99, ");
    EXPECT_TRUE(isShown("prompt"));

    Context::getInstance().setIsAdAllowed(false);
    EXPECT_FALSE(BuyGoldCoinPanel::create()->get("prompt")->isVisible());
}

TEST_F(BuyGoldCoinPanelTest, ItWaitsForTheStoreAndThenShowsWhatWasBought) {
    choose("button_coin4");
    EXPECT_FALSE(isShown("button_coin") || isShown("font_pay4"));
    ASSERT_TRUE(isShown("spinner"));
    EXPECT_EQ(robot().find("spinner")->getPosition(), m_shop.lock()->get("button_coin4")->getPosition());
    const std::string product = getProductId(BuyCoinType::Gold2200);
    EXPECT_EQ(m_host->purchases, std::vector{product});
    const StringMap planned{{"PassedMaxID", "1"}, {"goldCoinCash", "$99.99"}, {"goldCoinId", product}};
    EXPECT_EQ(m_host->eventsNamed("PlanBuyCoin"), std::vector{planned});

    m_host->completePurchase();
    settle();
    EXPECT_TRUE(isShown("button_coin") && !isShown("spinner"));
    // Rows count from 0 and pictures from 1, so row 4 ends with coin5.png, as row 2 does with
    // coin3.png further down.
    EXPECT_EQ(pictureOf("gold"), "coin5.png");
    EXPECT_EQ(textOf("font_num"), "2200");
}

TEST_F(BuyGoldCoinPanelTest, ASecondPurchaseIsRefused) {
    m_purchases.setIsInBuyingProcess(true);
    choose("button_coin");
    EXPECT_EQ(textOf("message_text"), "You already initiate a purchae process, try again later!");
    tap("message_ok");
    EXPECT_TRUE(isShown("button_coin"));
}

TEST_F(BuyGoldCoinPanelTest, OneFailureDialogIsUpAtATime) {
    choose("button_coin2");
    m_host->failPurchase();
    // Reports the failure a second time while the dialog from failPurchase is still up.
    m_purchases.updateBuyCoinPanelFail();
    EXPECT_EQ(failDialogs(), 1u);
    EXPECT_EQ(pictureOf("gold"), "coin3.png");

    // The closed dialog outlives the opening of the next, and must not clear its flag.
    auto first = robot().find<BuyGoldCoinFailDialog>();
    tap("ok");
    EXPECT_EQ(failDialogs(), 0u);
    m_purchases.updateBuyCoinPanelFail();
    // Dropping the last test reference after the second dialog has opened makes the first one's
    // destruction come late. If that cleared the flag, the next report would open another dialog
    // and the count would be 2.
    first.reset();
    robot().stepFrame();
    m_purchases.updateBuyCoinPanelFail();
    EXPECT_EQ(failDialogs(), 1u);
}

TEST_F(BuyGoldCoinPanelTest, AShopThatGoesWithItsFailureDialogDoesNotSilenceTheNext) {
    choose("button_coin");
    m_host->failPurchase();
    director().replaceScene(Scene::create());
    robot().stepFrame();
    ASSERT_TRUE(m_shop.expired());

    open(BuyGoldCoinPanel::create());
    choose("button_coin");
    m_host->failPurchase();
    EXPECT_EQ(failDialogs(), 1u);
}

} // namespace
