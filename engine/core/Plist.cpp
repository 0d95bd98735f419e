/*
 * Turns a parsed XML tree into a Json value by recursion. `convert` picks the case by element name
 * and passes containers to two helpers, which call it back one level deeper for what they hold.
 * The first failure ends the whole walk, and each dictionary on the way out puts its key in front
 * of the message, so nested keys spell a path to the bad element.
 */
#include "engine/core/Plist.h"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace engine {
namespace {

// Bounds the recursion: the outermost value has depth 0, so one at depth 16 is still read and one
// at 17 is refused.
constexpr int kMaxDepth = 16;

Result<Json> convert(pugi::xml_node node, int depth);

Result<Json> convertArray(pugi::xml_node node, int depth) {
    Json::Array items;
    for (const pugi::xml_node child : node.children()) {
        auto item = convert(child, depth + 1);
        if (!item)
            return item;
        items.push_back(std::move(*item));
    }
    return Json(std::move(items));
}

Result<Json> convertDictionary(pugi::xml_node node, int depth) {
    Json::Object members;
    for (const pugi::xml_node key : node.children("key")) {
        // A key with nothing after it gives a null node, whose empty name matches no kind, so
        // `convert` returns an error.
        auto value = convert(key.next_sibling(), depth + 1);
        if (!value)
            return Error{fmt::format("{}: {}", key.child_value(), value.error())};
        members.push_back({key.child_value(), std::move(*value)});
    }
    return Json(std::move(members));
}

Result<Json> convert(pugi::xml_node node, int depth) {
    const std::string_view kind = node.name();
    if (depth > kMaxDepth)
        return Error{"nested too deeply"};
    if (kind == "dict")
        return convertDictionary(node, depth);
    if (kind == "array")
        return convertArray(node, depth);
    if (kind == "string")
        return Json(node.child_value());
    if (kind == "integer" || kind == "real")
        return Json(node.text().as_double());
    if (kind == "true" || kind == "false")
        return Json(kind == "true");
    return Error{fmt::format("<{}> is no property list value", kind)};
}

} // namespace

Result<Json> parsePlist(std::string_view text) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed)
        return Error{fmt::format("{} at byte {}", parsed.description(), parsed.offset)};
    return convert(document.child("plist").first_child(), 0);
}

} // namespace engine
