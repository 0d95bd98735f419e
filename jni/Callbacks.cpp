// The answers of the Java side's store and cloud. They are handled at once, so they must come on the engine's thread.
#include "Classes/Services/MarketPurchase.h"
#include "Classes/Services/ParseCloudHelper.h"
#include "engine/core/Log.h"
#include "jni/JavaStrings.h"
#include "jni/NativeGame.h"

using namespace engine;

extern "C" {

// The JVM finds this function by its name, made of the Java package, class and method, so a rename
// on either side breaks the link. As in the other callbacks, acceptsJavaCall decides first, and a
// call it turns down goes no further.
JNIEXPORT void JNICALL Java_com_brightloom_tazzle_billing_BillingController_callbackPurchaseSuccessSkus(
    JNIEnv* env, jclass, jstring productIds) {
    if (acceptsJavaCall(__func__))
        MarketPurchaseCallback::purchaseSuccessCallback(fromJava(*env, productIds));
}

JNIEXPORT void JNICALL Java_com_brightloom_tazzle_billing_BillingController_callbackPurchaseFailSkus(
    JNIEnv* env, jclass, jstring productIds, jint /*code*/, jstring message) {
    // The store's message ends here in the log, written even when the call is then turned down.
    // Only the product ids are passed on, and the code is dropped.
    log::info("The store refused a purchase: {}", fromJava(*env, message));
    if (acceptsJavaCall(__func__))
        MarketPurchaseCallback::purchaseFailCallback(fromJava(*env, productIds));
}

JNIEXPORT void JNICALL
Java_com_brightloom_tazzle_billing_BillingController_callbackQueryInventoryFail(JNIEnv* env, jclass, jstring message) {
    if (acceptsJavaCall(__func__))
        MarketPurchaseCallback::purchaseFailCallback(fromJava(*env, message));
}

// Brings no details, so there is nothing to convert and the environment stays unused.
JNIEXPORT void JNICALL Java_com_brightloom_tazzle_billing_BillingController_callbackSetupFail(JNIEnv*, jclass) {
    if (acceptsJavaCall(__func__))
        MarketPurchaseCallback::setupFailCallback();
}

// Answers a request made with JavaHost::getUserGameData.
JNIEXPORT void JNICALL Java_com_brightloom_tazzle_cloud_CloudParseHelper_callBackUserDataGetSuccess(JNIEnv* env, jclass,
                                                                                                    jstring profileId,
                                                                                                    jint maxLevel,
                                                                                                    jstring gameJson) {
    // Both strings are copied into C++ strings before the helper runs, so it holds nothing that
    // belongs to Java. A null from Java arrives as an empty string, while the level passes through
    // as it is.
    if (acceptsJavaCall(__func__))
        ParseCloudHelper::getInstance().callBackUserDataGetSuccess(fromJava(*env, profileId), maxLevel,
                                                                   fromJava(*env, gameJson));
}

// Names the profile but gives no reason for the failure.
JNIEXPORT void JNICALL Java_com_brightloom_tazzle_cloud_CloudParseHelper_callBackUserDataGetFail(JNIEnv* env, jclass,
                                                                                                 jstring profileId) {
    if (acceptsJavaCall(__func__))
        ParseCloudHelper::getInstance().callBackUserDataGetFail(fromJava(*env, profileId));
}

// Neither answer to a save names a profile, so the helper cannot tell from the call which save is
// meant.
JNIEXPORT void JNICALL Java_com_brightloom_tazzle_cloud_CloudParseHelper_callBackUserDataSaveSuccess(JNIEnv*, jclass) {
    if (acceptsJavaCall(__func__))
        ParseCloudHelper::getInstance().callBackUserDataSaveSuccess();
}

// As with success, nothing but the fact itself is reported.
JNIEXPORT void JNICALL Java_com_brightloom_tazzle_cloud_CloudParseHelper_callBackUserDataSaveFail(JNIEnv*, jclass) {
    if (acceptsJavaCall(__func__))
        ParseCloudHelper::getInstance().callBackUserDataSaveFail();
}

} // extern "C"
