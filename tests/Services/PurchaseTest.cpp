/*
 * Checks the shop from both ends: what a purchase asks of the store, and what a report from the
 * store does to coins, ads, events and notifications. The fake host plays the store, so a purchase
 * stays open until the test completes or fails it. The outcomes string collects a '+' or '-' for
 * each notification, which shows their number and order.
 */
#include "Classes/Player/Context.h"
#include "Classes/Services/PlatFormUtil.h"
#include "Classes/Services/PurchaseHelper.h"
#include "engine/core/Notifications.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeHost.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

const std::string kGold = "com.pebblenest.tazzle.glimmerwick.gold";

class PurchaseTest : public EngineTest {
protected:
    PurchaseTest() { loadSheets(); }

    FakeHost& fakeHost = FakeHost::install();
    Context& player = Context::getInstance();
    PurchaseHelper& shop = PurchaseHelper::getInstance();
    // Declared before the subscriptions, so it outlives them: their callbacks append to it.
    std::string outcomes;
    Subscription onSuccess = notifications().observe("IapPurchase_Success", [this] { outcomes += '+'; });
    Subscription onFail = notifications().observe("IapPurchase_Fail", [this] { outcomes += '-'; });
};

TEST_F(PurchaseTest, AnItemNeedsItsWholePrice) {
    player.addGoldCoin(5);
    EXPECT_FALSE(shop.buyItemUseCoin(BuyItemType::ExtraMoves));
    // The price is 6: 5 coins buy nothing, 5 + 1 are enough and none remain.
    player.addGoldCoin(1);
    EXPECT_TRUE(shop.buyItemUseCoin(BuyItemType::ExtraMoves));
    EXPECT_EQ(player.getGoldCoin(), 0);
    EXPECT_EQ(shop.getCostCoinOfItemByType(BuyItemType{kBuyItemTypeCount}), 0) << "no such item";
}

TEST_F(PurchaseTest, OnePurchaseRunsAtATime) {
    EXPECT_TRUE(shop.buyItemUseCash(BuyCoinType::Gold60));
    EXPECT_FALSE(shop.buyItemUseCash(BuyCoinType::Gold10));
    EXPECT_TRUE(robot().find("message_ok"));
    fakeHost.failPurchase();
    EXPECT_TRUE(player.getIsAdFreeTipAllowed());

    EXPECT_TRUE(shop.buyItemUseCash(BuyCoinType::Gold150));
    fakeHost.completePurchase();
    // The refused Gold10 did not reach the store.
    EXPECT_THAT(fakeHost.purchases, ElementsAre(kGold + "60", kGold + "150"));
    EXPECT_EQ(outcomes, "-+");
    EXPECT_EQ(player.getGoldCoin(), 150);
    EXPECT_FALSE(shop.getIsInBuyingProcess());
}

TEST_F(PurchaseTest, AReportCreditsEachProductAndPostsOnce) {
    shop.checkPurchasedItems();
    EXPECT_THAT(fakeHost.inventoryQueries,
                ElementsAre(kGold + "10," + kGold + "60," + kGold + "150," + kGold + "1000," + kGold + "2200"));

    MarketPurchaseCallback::purchaseSuccessCallback("");
    // One report can name several products and end in a comma: 10 + 60 = 70 coins, but a single
    // notification.
    MarketPurchaseCallback::purchaseSuccessCallback(kGold + "10," + kGold + "60,");
    EXPECT_EQ(outcomes, "+");
    EXPECT_EQ(player.getGoldCoin(), 70);
    ASSERT_EQ(fakeHost.events.size(), 2u);
    EXPECT_EQ(fakeHost.events[1].json,
              R"({"goldCoinCash":"$4.99","goldCoinId":")" + kGold + R"(60","passedMaxID":"1"})");
}

TEST_F(PurchaseTest, AdsShowAroundLevelsUntilAnythingIsBought) {
    auto& platform = PlatFormUtil::getInstance();
    platform.showAd();
    player.setCurrentMission(std::make_unique<Mission>());
    player.getCurrentMission()->missionId = 1;
    platform.showAd();
    // An id the shop does not know credits no coins, yet it ends the ads and is logged as the
    // 10-coin product.
    MarketPurchaseCallback::purchaseSuccessCallback("unknown");
    platform.showAd();

    EXPECT_EQ(fakeHost.adCount, 1);
    EXPECT_EQ(player.getGoldCoin(), 0);
    EXPECT_EQ(fakeHost.eventsNamed("PurchaseGoldCoins").at(0).at("goldCoinId"), kGold + "10");
}

TEST_F(PurchaseTest, WithoutAStoreThePlayerIsToldAndThePurchaseFails) {
    fakeHost.hasStore = false;
    shop.buyItemUseCash(BuyCoinType::Gold10);
    // The failure is posted on the next frame, not within the call.
    EXPECT_EQ(outcomes, "");
    robot().stepFrame();
    EXPECT_TRUE(robot().find("message_ok"));
    EXPECT_EQ(outcomes, "-");
    EXPECT_FALSE(shop.getIsInBuyingProcess());
}

} // namespace
