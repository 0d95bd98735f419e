// The native side of Probe.java.
#include "Classes/Player/Context.h"
#include "Classes/Services/FlurryHelper.h"
#include "Classes/Services/ParseCloudHelper.h"
#include "Classes/Services/PlatFormUtil.h"
#include "Classes/Services/PurchaseHelper.h"
#include "jni/JavaStrings.h"

extern "C" {

// The JVM finds these functions by name, made of package, class and method, so a rename here must
// be matched in the Java class.
JNIEXPORT void JNICALL Java_com_brightloom_tazzle_Probe_buySixtyCoins(JNIEnv*, jclass) {
    PurchaseHelper::getInstance().buyItemUseCash(BuyCoinType::Gold60);
}

JNIEXPORT jboolean JNICALL Java_com_brightloom_tazzle_Probe_isBuying(JNIEnv*, jclass) {
    return PurchaseHelper::getInstance().getIsInBuyingProcess();
}

JNIEXPORT jint JNICALL Java_com_brightloom_tazzle_Probe_gold(JNIEnv*, jclass) {
    return Context::getInstance().getGoldCoin();
}

// The score travels as an array of one. firstScore asks for it again as number 1, not 0.
JNIEXPORT void JNICALL Java_com_brightloom_tazzle_Probe_upload(JNIEnv* env, jclass, jstring profileId, jint level,
                                                               jint firstScore) {
    ParseCloudHelper::getInstance().saveUserGameData(fromJava(*env, profileId), level,
                                                     ParseCloudHelper::makeGameMap(std::array{firstScore}), {});
}

// Hands nothing back to Java. What came of it is read through maxLevel and firstScore, which ask
// the same helper for the same profile.
JNIEXPORT void JNICALL Java_com_brightloom_tazzle_Probe_download(JNIEnv* env, jclass, jstring profileId) {
    ParseCloudHelper::getInstance().getUserGameData(fromJava(*env, profileId));
}

JNIEXPORT jint JNICALL Java_com_brightloom_tazzle_Probe_maxLevel(JNIEnv* env, jclass, jstring profileId) {
    return ParseCloudHelper::getInstance().getUserMaxLevel(fromJava(*env, profileId));
}

JNIEXPORT jint JNICALL Java_com_brightloom_tazzle_Probe_firstScore(JNIEnv* env, jclass, jstring profileId) {
    return ParseCloudHelper::getInstance().getUserHighScore(fromJava(*env, profileId), 1);
}

// The parameter mixes a character of two UTF-8 bytes with one of four. The latter matters at the
// JNI border, where modified UTF-8 writes it as a surrogate pair, unlike standard UTF-8. A count
// of zero or less logs nothing.
JNIEXPORT void JNICALL Java_com_brightloom_tazzle_Probe_logEvents(JNIEnv* env, jclass, jstring name, jint count) {
    for (int i = 0; i < count; ++i)
        FlurryHelper::getInstance().logEventWithParamsMap(fromJava(*env, name), {{"text", "é😀"}});
}

JNIEXPORT void JNICALL Java_com_brightloom_tazzle_Probe_hideAdAndRate(JNIEnv*, jclass) {
    PlatFormUtil::getInstance().hideAd();
    PlatFormUtil::getInstance().rateApp();
}

} // extern "C"
