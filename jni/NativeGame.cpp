/*
 * Carries Java's calls into the one running game. Start builds the engine and its services, and
 * fills g_engine only once the launch has succeeded. Tick, pause, resume and stop first ask
 * acceptsJavaCall, so a call outside that span is logged and dropped. Stop empties the pointer
 * again, after which start no longer refuses.
 */
#include "jni/NativeGame.h"

#include "Classes/App/AppDelegate.h"
#include "Classes/Player/Context.h"
#include "engine/core/Log.h"
#include "jni/JavaHost.h"
#include "jni/JavaStrings.h"
#include "platform/OfflineSocialPlugin.h"

using namespace engine;

namespace {

/// Not a smart pointer: if Java exits without a stop, the game must not be torn down on some other thread.
Engine* g_engine = nullptr;

std::unique_ptr<Application> createApplication() {
    log::info("main: creating the application");
    return std::make_unique<AppDelegate>();
}

} // namespace

bool acceptsJavaCall(const char* name) {
    if (!g_engine)
        log::warning("{} was called while the game is not running", name);
    return g_engine != nullptr;
}

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_brightloom_tazzle_NativeGame_start(JNIEnv* env, jclass, jstring assetsFolder,
                                                                       jstring settingsFile) {
    // A second start leaves the running game as it is and builds nothing.
    if (g_engine)
        return JNI_FALSE;
    auto settings = KeyValueStore::open(fromJava(*env, settingsFile), Context::kRecordKey);
    if (!settings) {
        log::warning("{}", settings.error());
        return JNI_FALSE;
    }

    auto game = std::make_unique<Engine>(
        EngineSetup{.assetsFolder = fromJava(*env, assetsFolder), .store = std::move(*settings)});
    provide<Host>(std::make_unique<JavaHost>(*env));
    provide<SocialPlugin>(std::make_unique<OfflineSocialPlugin>());
    // The local pointer still owns the engine here, so a failed launch destroys it on return and
    // g_engine stays null.
    if (!game->launch(createApplication()))
        return JNI_FALSE;
    g_engine = game.release();
    return JNI_TRUE;
}

/// False once the game has asked to end.
JNIEXPORT jboolean JNICALL Java_com_brightloom_tazzle_NativeGame_tick(JNIEnv*, jclass, jfloat seconds) {
    if (!acceptsJavaCall("tick"))
        return JNI_FALSE;
    g_engine->tick(seconds);
    // False deletes nothing: the engine stays until Java calls stop.
    return !director().hasEnded();
}

JNIEXPORT void JNICALL Java_com_brightloom_tazzle_NativeGame_pause(JNIEnv*, jclass) {
    if (acceptsJavaCall("pause"))
        g_engine->enterBackground();
}

JNIEXPORT void JNICALL Java_com_brightloom_tazzle_NativeGame_resume(JNIEnv*, jclass) {
    if (acceptsJavaCall("resume"))
        g_engine->enterForeground();
}

JNIEXPORT void JNICALL Java_com_brightloom_tazzle_NativeGame_stop(JNIEnv*, jclass) {
    if (!acceptsJavaCall("stop"))
        return;
    g_engine->enterBackground(); // which saves
    // The pointer is cleared before the destructor runs, so acceptsJavaCall already refuses calls
    // during the teardown.
    delete std::exchange(g_engine, nullptr);
}

} // extern "C"
