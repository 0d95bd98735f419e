package com.brightloom.tazzle.billing;

public final class BillingController {
    public static native void callbackPurchaseSuccessSkus(String productIds);
    public static native void callbackPurchaseFailSkus(String productIds, int code, String message);
    public static native void callbackQueryInventoryFail(String message);
    public static native void callbackSetupFail();
}
