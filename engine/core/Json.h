// A JSON value that is safe to ask anything: a missing member or element reads as null, and a value of another
// type gives the fallback.
#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array items);
    Json(Object members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Text nested more than 64 levels deep is refused.
    static Result<Json> parse(std::string_view text);
    /// Compact, with the members in their order.
    std::string dump() const;

    bool isNull() const { return m_type == Type::Null; }
    bool isBool() const { return m_type == Type::Bool; }
    bool isNumber() const { return m_type == Type::Number; }
    /// A whole number that fits an int.
    bool isInt() const;
    bool isString() const { return m_type == Type::String; }
    bool isArray() const { return m_type == Type::Array; }
    bool isObject() const { return m_type == Type::Object; }

    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    /// Empty unless this is a string.
    const std::string& asString() const { return m_string; }
    const Array& items() const { return m_items; }
    const Object& members() const { return m_members; }

    bool has(std::string_view key) const { return !(*this)[key].isNull(); }
    const Json& operator[](std::string_view key) const;
    const Json& at(std::size_t index) const;
    /// Adds or replaces a member, making this an object.
    void set(std::string_view key, Json value);

private:
    enum class Type { Null, Bool, Number, String, Array, Object };

    Type m_type = Type::Null;
    double m_number = 0;
    std::string m_string;
    Array m_items;
    Object m_members;
};

struct Json::Member {
    std::string key;
    Json value;
};

} // namespace engine
