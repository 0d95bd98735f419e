package com.brightloom.tazzle;

import com.brightloom.tazzle.billing.BillingController;
import java.util.function.Consumer;

/** The store and the rating page. It has no hideAd, so that the game meets a missing method. */
public final class AppActivity {
    static Consumer<String> store;
    static String undelivered;
    static String inventoryQuery;
    static int rateCount;

    public static void purchaseItem(String productId, boolean isSubscription) {
        store.accept(productId);
    }

    public static void checkItemsPurchase(String productIds) {
        inventoryQuery = productIds;
        NativeGame.later(() -> BillingController.callbackPurchaseSuccessSkus(undelivered));
    }

    public static void rateApp() {
        ++rateCount;
    }
}
