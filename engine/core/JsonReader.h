// Reads the values of a hand-written asset and remembers the first mistake, so that a loader can read straight
// through and ask once, at the end, whether all was well.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Json.h"

#include <initializer_list>

namespace engine {

/// A missing value reads as the fallback; one of the wrong kind does too, and is a mistake.
class JsonReader {
public:
    float number(const Json& value, float fallback = 0);
    bool flag(const Json& value, bool fallback = false);
    std::string text(const Json& value, std::string_view fallback = {});
    /// Two numbers, or one that stands for both.
    Vec2 pair(const Json& value, Vec2 fallback = {});
    Size size(const Json& value);
    Color color(const Json& value, Color fallback = {});

    /// `object` must be an object whose keys are all among the space-separated lists.
    void allowKeys(const Json& object, std::initializer_list<std::string_view> keyLists);
    void fail(std::string reason);
    bool hasFailed() const { return !m_mistake.empty(); }
    /// Names the place that later mistakes are in.
    void setPlace(std::string place) { m_place = std::move(place); }

    template <class T>
    Result<T> finish(T value) const {
        return m_mistake.empty() ? Result<T>(std::move(value)) : Error{m_mistake};
    }

private:
    bool expect(const Json& value, bool isRight, std::string_view kind);

    std::string m_place;
    std::string m_mistake;
};

} // namespace engine
