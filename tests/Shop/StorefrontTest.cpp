/*
 * Follows a purchase with coins from the offer panel to the credit callback. Each test sets an
 * exact balance, opens an offer through the Storefront and taps its buy button, then compares the
 * coins left with the items credited. The refusals matter as much as the sale: too few coins, full
 * lives, a second request or a closed panel must leave the balance alone. The last test covers
 * whether the coin shop may open during a running purchase.
 */
#include "Classes/Shop/Storefront.h"

#include "Classes/Player/Context.h"
#include "Classes/Services/PurchaseHelper.h"
#include "Classes/Shop/BuyGoldCoinPanel.h"
#include "Classes/Shop/BuyItemPanels.h"
#include "tests/support/ScreenTest.h"

using namespace engine;

namespace {

class StorefrontTest : public ScreenTest {
protected:
    // Adds the difference to the present balance, so the result is exact whatever the player
    // starts with; the amount is negative when the balance is higher.
    void setCoins(int coins) { m_context.addGoldCoin(coins - m_context.getGoldCoin()); }
    void offer(BuyItemType type) {
        m_storefront.showBuyItemPanel(type);
        settle();
    }

    Context& m_context = Context::getInstance();
    std::vector<BuyItemType> m_credited;
    Ref<Node> m_screen = stage(Layer::create());
    // Declared last because it takes a reference to the screen and its callback writes to
    // m_credited; both must be built before it and outlive it.
    Storefront m_storefront{*m_screen, [this](BuyItemType type) { m_credited.push_back(type); }};
};

TEST_F(StorefrontTest, TheExactPriceBuysTheItem) {
    // Uses up a life first, since lives that are full are refused at the buy button.
    m_context.useLife();
    setCoins(9);
    offer(BuyItemType::Lives);
    EXPECT_EQ(pictureOf("heart"), "heart.png");
    EXPECT_EQ(textOf("font_buynow"), "9");
    tap("buynow");
    EXPECT_EQ(m_context.getGoldCoin(), 0);
    EXPECT_EQ(m_credited, std::vector{BuyItemType::Lives});
    EXPECT_FALSE(isShown("buynow"));

    settle();
    EXPECT_EQ(pictureOf("heart"), "heart76.png");
    tap("button_continue");
    settle();
    EXPECT_FALSE(m_storefront.isOpen());
    EXPECT_TRUE(m_screen->getChildren().empty());
}

TEST_F(StorefrontTest, ACoinShortLeadsToTheCoinShop) {
    setCoins(8);
    offer(BuyItemType::HandHammer);
    tap("buynow");
    settle();
    EXPECT_EQ(m_context.getGoldCoin(), 8);
    EXPECT_TRUE(m_credited.empty());
    EXPECT_FALSE(isShown("buynow"));
    EXPECT_TRUE(robot().find<BuyGoldCoinPanel>());
}

TEST_F(StorefrontTest, OfTwoQuickRequestsOnlyTheFirstOpensAndIsCredited) {
    setCoins(50);
    // Called without settling, so the second request arrives while the first panel is still
    // opening. The balance of 48 afterwards shows that one item priced at 2 was charged.
    m_storefront.showBuyItemPanel(BuyItemType::Boom);
    offer(BuyItemType::ThreeLine);
    EXPECT_EQ(robot().findAll<BuyItemDialogPanel>().size(), 1u);
    EXPECT_EQ(textOf("title_txt"), "Buy Boosters");
    tap("buynow");
    EXPECT_EQ(m_credited, std::vector{BuyItemType::Boom});
    EXPECT_EQ(m_context.getGoldCoin(), 48);
}

TEST_F(StorefrontTest, NothingIsChargedForLivesThatFilledUpMeanwhile) {
    m_context.useLife();
    setCoins(20);
    offer(BuyItemType::Lives);
    // Fills the lives after the offer is already up, so the check has to happen when the button is
    // tapped, not just when the panel opens.
    m_context.addLifeToFull();
    tap("buynow");
    EXPECT_EQ(m_context.getGoldCoin(), 20);
    EXPECT_TRUE(m_credited.empty());
    EXPECT_EQ(textOf("message_text"), "Life is Full!");
}

TEST_F(StorefrontTest, NothingIsBoughtByASlippedFingerOrAfterClosing) {
    setCoins(20);
    offer(BuyItemType::HandHammer);
    // A press that moves by five units in both directions must count as a drag, not as a tap.
    robot().drag(robot().find("buynow")->getWorldBox().center(), {5, 5});
    tap("facebook_connect");
    tap("close");
    tap("buynow");
    EXPECT_EQ(m_context.getGoldCoin(), 20);
}

TEST_F(StorefrontTest, ARunningPurchaseKeepsTheCoinShopShutUnlessTheScreenAllowsIt) {
    PurchaseHelper::getInstance().setIsInBuyingProcess(true);
    m_storefront.showBuyGoldCoinPanel();
    EXPECT_FALSE(m_storefront.isOpen());
    EXPECT_EQ(textOf("message_text"), "You are already in a purchase process, try again later!");

    // A second storefront on the same screen differs in its policy alone; the purchase is still
    // marked as running.
    Storefront lenient{*m_screen, {}, Storefront::DuringPurchase::Open};
    lenient.showBuyGoldCoinPanel();
    EXPECT_TRUE(lenient.isOpen());
}

} // namespace
