// Hands analytics events to the host. Nothing is answered and nothing is retried.
#pragma once

#include "Classes/Services/StringMap.h"
#include "engine/core/Services.h"

class FlurryHelper : public engine::Singleton<FlurryHelper> {
public:
    void logEvent(const std::string& name);
    void logEventWithParams(const std::string& name, const std::string& json);
    void logEventWithParamsMap(const std::string& name, const StringMap& params);

    void logTimedEventBegin(const std::string& name);
    void logTimedEventBeginWithParams(const std::string& name, const std::string& json);
    void logTimedEventBeginWithParamsMap(const std::string& name, const StringMap& params);
    void logTimedEventEnd(const std::string& name);
};
