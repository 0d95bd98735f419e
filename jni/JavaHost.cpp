/*
 * Carries the engine's requests to static Java methods. Each member function hands its arguments
 * to call, which opens a frame for local references, lets invoke find and run the method, and
 * turns an exception into a plain false. The Java signature is built from the C++ argument types,
 * so changing a type here means changing the Java method as well. A JNIEnv belongs to one thread,
 * so all of this must run on the thread whose environment the host was given.
 */
#include "jni/JavaHost.h"

#include "engine/core/Log.h"
#include "jni/JavaStrings.h"

#include <variant>
#include <vector>

using namespace engine;

namespace {

// FindClass wants slashes between the parts of a name, not dots.
constexpr const char* kActivity = "com/brightloom/tazzle/AppActivity";
constexpr const char* kCloud = "com/brightloom/tazzle/cloud/CloudParseController";
constexpr const char* kAnalytics = "com/brightloom/tazzle/analytics/AnalyticsFlurryController";

using Argument = std::variant<std::string_view, int, bool>;
using Arguments = std::initializer_list<Argument>;
/// Java's names for the types of an Argument, in their order.
constexpr std::string_view kTypeSignatures[] = {"Ljava/lang/String;", "I", "Z"};

// A string and a bool give "(Ljava/lang/String;Z)V", and no arguments give "()V". Every method
// called this way must return void.
std::string signatureOf(Arguments arguments) {
    std::string signature = "(";
    for (const Argument& argument : arguments)
        signature += kTypeSignatures[argument.index()];
    return signature + ")V";
}

// The member that is set must match the letter in the signature, since Java reads the union by
// that. A string becomes a new local reference, which the frame in call frees.
jvalue toValue(JNIEnv& env, const Argument& argument) {
    if (const auto* text = std::get_if<std::string_view>(&argument))
        return {.l = toJava(env, *text)};
    if (const auto* number = std::get_if<int>(&argument))
        return {.i = *number};
    return {.z = std::get<bool>(argument)};
}

/// Stops at the first exception, and leaves it pending.
void invoke(JNIEnv& env, const char* className, const char* name, Arguments arguments) {
    // A failed lookup returns null and leaves an exception pending, which is how call learns of
    // it.
    jclass owner = env.FindClass(className);
    jmethodID method = owner ? env.GetStaticMethodID(owner, name, signatureOf(arguments).c_str()) : nullptr;
    if (!method)
        return;

    std::vector<jvalue> values;
    for (const Argument& argument : arguments) {
        values.push_back(toValue(env, argument));
        // A string that could not be made leaves an exception pending, and with one pending the
        // method must not be called.
        if (env.ExceptionCheck())
            return;
    }
    env.CallStaticVoidMethodA(owner, method, values.data());
    if (env.ExceptionCheck())
        log::warning("{}.{} threw an exception", className, name);
}

/// False when the method is missing or threw. Leaves neither a local reference nor an exception behind.
bool call(JNIEnv& env, const char* className, const char* name, Arguments arguments = {}) {
    // One reference for each argument and one for the class: saveUserGameData asks for 5. Without
    // a frame nothing is called, and the exception that PushLocalFrame leaves makes the result
    // false.
    if (env.PushLocalFrame(static_cast<jint>(arguments.size()) + 1) == JNI_OK) {
        invoke(env, className, name, arguments);
        env.PopLocalFrame(nullptr);
    }
    // Read before it is cleared, since the pending exception is the only sign of failure. Left
    // pending, it would upset the next JNI call.
    const bool succeeded = !env.ExceptionCheck();
    env.ExceptionClear();
    return succeeded;
}

} // namespace

bool JavaHost::purchaseItem(const std::string& productId, bool isSubscription) {
    // True means that the Java method ran without throwing, not that anything was bought. The
    // outcome comes through the callbacks.
    return call(m_env, kActivity, "purchaseItem", {productId, isSubscription});
}

bool JavaHost::checkItemsPurchase(const std::string& productIds) {
    return call(m_env, kActivity, "checkItemsPurchase", {productIds});
}

void JavaHost::getUserGameData(const std::string& profileId) {
    // The result is dropped here and in the functions below, so a missing Java method goes
    // unnoticed by the caller.
    call(m_env, kCloud, "getUserGameData", {profileId});
}

void JavaHost::saveUserGameData(const std::string& profileId, int passedMax, const std::string& gameJson,
                                const std::string& otherJson) {
    // The order here is the order of the Java parameters: String, int, String, String.
    call(m_env, kCloud, "saveUserGameData", {profileId, passedMax, gameJson, otherJson});
}

void JavaHost::saveUserFBAccountData(const std::string& profileId, const std::string& email) {
    call(m_env, kCloud, "saveUserFBAccountData", {profileId, email});
}

void JavaHost::logEvent(const std::string& name) {
    call(m_env, kAnalytics, "logEvent", {name});
}

void JavaHost::logEventWithParams(const std::string& name, const std::string& json) {
    call(m_env, kAnalytics, "logEventWithParams", {name, json});
}

void JavaHost::logTimedEventBegin(const std::string& name) {
    call(m_env, kAnalytics, "logTimedEventBegin", {name});
}

void JavaHost::logTimedEventBeginWithParams(const std::string& name, const std::string& json) {
    call(m_env, kAnalytics, "logTimedEventBeginWithParams", {name, json});
}

void JavaHost::logTimedEventEnd(const std::string& name) {
    call(m_env, kAnalytics, "logTimedEventEnd", {name});
}

void JavaHost::showAd() {
    // The default empty list looks for a method without parameters.
    call(m_env, kActivity, "showAd");
}

void JavaHost::hideAd() {
    call(m_env, kActivity, "hideAd");
}

void JavaHost::rateApp() {
    call(m_env, kActivity, "rateApp");
}
