/*
 * Passes analytics events, plain or timed, straight to the host and keeps no state. The variants
 * that take a map turn it into JSON with StatHelper::getJsonString and continue through their JSON
 * counterparts, so both forms reach the host by the same call.
 */
#include "Classes/Services/FlurryHelper.h"

#include "Classes/Services/StatHelper.h"
#include "engine/core/Log.h"
#include "platform/Host.h"

using namespace engine;

void FlurryHelper::logEvent(const std::string& name) {
    host().logEvent(name);
}

void FlurryHelper::logEventWithParams(const std::string& name, const std::string& json) {
    log::info("FlurryHelper: logEventWithParams android begin");
    host().logEventWithParams(name, json);
    log::info("FlurryHelper: logEventWithParams android end!");
}

void FlurryHelper::logEventWithParamsMap(const std::string& name, const StringMap& params) {
    log::info("FlurryHelper: logEventWithParamsMap begin {}", name);
    // StatHelper sends its own events through this method, but getJsonString only converts and
    // logs, so the two classes do not call each other in a loop.
    logEventWithParams(name, StatHelper::getJsonString(params));
    log::info("FlurryHelper: logEventWithParamsMap end! {}", name);
}

void FlurryHelper::logTimedEventBegin(const std::string& name) {
    host().logTimedEventBegin(name);
}

void FlurryHelper::logTimedEventBeginWithParams(const std::string& name, const std::string& json) {
    host().logTimedEventBeginWithParams(name, json);
}

void FlurryHelper::logTimedEventBeginWithParamsMap(const std::string& name, const StringMap& params) {
    logTimedEventBeginWithParams(name, StatHelper::getJsonString(params));
}

void FlurryHelper::logTimedEventEnd(const std::string& name) {
    host().logTimedEventEnd(name);
}
