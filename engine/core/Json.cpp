/*
 * Converts JSON text to a tree of Json values and back, with rapidjson reading and writing the
 * text. Parsing first scans for huge exponents, then builds a rapidjson document, then copies that
 * into Json values under a depth limit. Lookups and conversions on the tree do not report errors:
 * a missing entry gives a shared null and an unsuitable value gives the caller's fallback, so
 * lookups can be chained.
 */
#include "engine/core/Json.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr int kMaxDepth = 64;
// Two to the 53rd power; beyond it a double can no longer tell all neighbouring integers apart.
constexpr double kLargestExactInteger = 9007199254740992.0;

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// One static object, so that the lookups can return a reference that stays valid when nothing is
// found.
const Json& nullValue() {
    static const Json value;
    return value;
}

// The explicit length keeps zero characters inside a string from cutting it short.
std::string toString(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

// Recurses once per nesting level, which is why the depth is limited. Going too deep only sets the
// flag and leaves a null there, so the caller must check the flag and discard the tree. The root
// has depth 0, so a value inside 65 nested arrays is the first to be refused.
Json convert(const rapidjson::Value& value, int depth, bool& isTooDeep) {
    if (depth > kMaxDepth) {
        isTooDeep = true;
        return {};
    }
    if (value.IsArray()) {
        Json::Array items;
        for (const auto& item : value.GetArray())
            items.push_back(convert(item, depth + 1, isTooDeep));
        return items;
    }
    if (value.IsObject()) {
        Json::Object members;
        for (const auto& member : value.GetObject())
            members.push_back({toString(member.name), convert(member.value, depth + 1, isTooDeep)});
        return members;
    }
    if (value.IsString())
        return toString(value);
    // Integers also become doubles, so very large ones may lose their last digits.
    if (value.IsNumber())
        return value.GetDouble();
    return value.IsBool() ? Json(value.GetBool()) : Json();
}

/// The parser mishandles exponents near the limits of an int, and no real number needs four digits there.
bool hasHugeExponent(std::string_view text) {
    bool isInString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Skips the escaped character, so that an escaped quote does not seem to end the string.
        if (isInString && text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            isInString = !isInString;
        } else if (!isInString && (text[at] == 'e' || text[at] == 'E')) {
            // Five characters cover a sign and four digits, or five digits: 1e+1000 is refused,
            // while 1e-300 passes.
            const auto rest = text.substr(at + 1, 5);
            if (rest.size() == 5 && rest.find_first_not_of("+-0123456789") == std::string_view::npos)
                return true;
        }
    }
    return false;
}

void writeString(Writer& writer, const std::string& text) {
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

} // namespace

Json::Json() = default;
// Stored as 0 or 1 in the number field, where asBool reads it back.
Json::Json(bool value) : m_type(Type::Bool), m_number(value) {}
Json::Json(int value) : Json(static_cast<double>(value)) {}
Json::Json(std::int64_t value) : Json(static_cast<double>(value)) {}
// JSON has no notation for infinities or NaN, so they become null.
Json::Json(double value) : m_type(std::isfinite(value) ? Type::Number : Type::Null), m_number(value) {}
// Without this overload a string literal would convert to bool. The pointer must not be null.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string value) : m_type(Type::String), m_string(std::move(value)) {}
Json::Json(Array items) : m_type(Type::Array), m_items(std::move(items)) {}
Json::Json(Object members) : m_type(Type::Object), m_members(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Result<Json> Json::parse(std::string_view text) {
    if (hasHugeExponent(text))
        return Error{"A number is out of range."};
    rapidjson::Document document;
    // The iterative flag keeps deeply nested text from exhausting the stack in the parser, before
    // convert can check the depth.
    document.Parse<rapidjson::kParseIterativeFlag>(std::string(text).c_str());
    if (document.HasParseError()) {
        const auto before = text.substr(0, document.GetErrorOffset());
        return Error{fmt::format("line {}: {}", std::ranges::count(before, '\n') + 1,
                                 rapidjson::GetParseError_En(document.GetParseError()))};
    }
    bool isTooDeep = false;
    Json json = convert(document, 0, isTooDeep);
    if (isTooDeep)
        return Error{"The text is nested too deeply."};
    return json;
}

std::string Json::dump() const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    // A lambda cannot name itself, so it receives itself as an argument in order to recurse.
    const auto write = [&writer](const auto& self, const Json& value) -> void {
        const double number = value.m_number;
        switch (value.m_type) {
        case Type::Null:
            writer.Null();
            break;
        case Type::Bool:
            writer.Bool(value.asBool());
            break;
        case Type::Number:
            // Whole numbers are written without a fraction, 3 rather than 3.0. The bound also
            // keeps the cast within the range of a 64-bit integer.
            if (number == std::trunc(number) && std::abs(number) <= kLargestExactInteger)
                writer.Int64(static_cast<std::int64_t>(number));
            else
                writer.Double(number);
            break;
        case Type::String:
            writeString(writer, value.m_string);
            break;
        case Type::Array:
            writer.StartArray();
            for (const Json& item : value.m_items)
                self(self, item);
            writer.EndArray();
            break;
        case Type::Object:
            writer.StartObject();
            for (const Member& member : value.m_members) {
                writeString(writer, member.key);
                self(self, member.value);
            }
            writer.EndObject();
            break;
        }
    };
    write(write, *this);
    return {buffer.GetString(), buffer.GetSize()};
}

bool Json::isInt() const {
    using Limits = std::numeric_limits<int>;
    // Neither 2.5 nor 3000000000 counts as an int. asInt relies on this range check before its
    // cast.
    return isNumber() && m_number == std::trunc(m_number) && m_number >= Limits::min() && m_number <= Limits::max();
}

// Numbers are not taken for booleans: a 1 gives the fallback.
bool Json::asBool(bool fallback) const {
    return isBool() ? m_number != 0 : fallback;
}

int Json::asInt(int fallback) const {
    return isInt() ? static_cast<int>(m_number) : fallback;
}

float Json::asFloat(float fallback) const {
    // A number too large for a float, such as 1e300, gives the fallback instead of an undefined
    // conversion.
    return isNumber() && std::abs(m_number) <= std::numeric_limits<float>::max() ? static_cast<float>(m_number)
                                                                                 : fallback;
}

// Searches in order, so the first of several equal keys wins. A value that is no object has no
// members and gives null.
const Json& Json::operator[](std::string_view key) const {
    const auto found = std::ranges::find(m_members, key, &Member::key);
    return found != m_members.end() ? found->value : nullValue();
}

const Json& Json::at(std::size_t index) const {
    return index < m_items.size() ? m_items[index] : nullValue();
}

// Anything but an object is replaced by an empty one first, and its old content is lost. An
// existing key keeps its place, and a new one goes last.
void Json::set(std::string_view key, Json value) {
    if (!isObject())
        *this = Json(Object{});
    if (const auto found = std::ranges::find(m_members, key, &Member::key); found != m_members.end())
        found->value = std::move(value);
    else
        m_members.push_back({std::string(key), std::move(value)});
}

} // namespace engine
