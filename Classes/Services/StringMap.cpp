#include "Classes/Services/StringMap.h"

#include "Classes/Mission/Saturate.h"
#include "engine/core/Json.h"

#include <cstdlib>
#include <utility>

using namespace engine;

std::string toJsonObject(const StringMap& map) {
    Json::Object members;
    for (const auto& [key, value] : map)
        members.push_back({key, value});
    return Json(std::move(members)).dump();
}

Result<StringMap> parseJsonObject(std::string_view text) {
    const auto json = Json::parse(text);
    if (!json)
        return Error{json.error()};
    if (!json->isObject())
        return Error{std::string(kNotAnObject)};

    StringMap map;
    for (const auto& member : json->members())
        map.emplace(member.key, member.value.asString());
    return map;
}

int intMember(const StringMap& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? 0 : saturate(std::strtoll(found->second.c_str(), nullptr, 10));
}
