/*
 * Reads a skeleton from JSON and works out the poses of its bones over time. parse first fills in
 * the text of a base file when the document names one, then hands the result to SkeletonReader,
 * which reads bones before movements because movements refer to bones by index. Pictures are kept
 * as indices too and looked up on first use. poseAt samples one bone's tracks and falls back on
 * the rest pose where a track is empty.
 */
#include "engine/scene/Skeleton.h"

#include "engine/core/Files.h"
#include "engine/core/JsonReader.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

template <class Value>
Value mix(Value from, Value to, float share) {
    return from + (to - from) * share;
}

// A key exactly at the given time counts as passed. The search needs the track sorted by time,
// which readTrack checks.
template <class Value>
auto firstKeyAfter(const Track<Value>& track, float time) {
    return std::ranges::upper_bound(track, time, {}, &Keyframe<Value>::time);
}

// Holds the first value before the first key and the last value after the last one. In between,
// the later key's easing applies: linear from 10 at 0 to 30 at 2 gives 15 at time 0.5. The divisor
// is above 0 because next lies after the time and last does not.
template <class Value>
Value sample(const Track<Value>& track, float time, Value rest) {
    if (track.empty())
        return rest;
    const auto next = firstKeyAfter(track, time);
    if (next == track.begin())
        return next->value;
    const auto& last = *(next - 1);
    if (next == track.end())
        return last.value;
    return mix(last.value, next->value, applyEase(next->ease, (time - last.time) / (next->time - last.time)));
}

/// Gives the text of the base file with every "{name}" filled in.
Result<std::string> expandBase(const Json& derived) {
    const std::string& base = derived["base"].asString();
    auto text = files().read(base);
    if (!text)
        return Error{fmt::format("{}: {}", base, text.error())};
    // Works on the raw text, so a blank may stand within a longer string: with side given as left,
    // {side}_arm becomes left_arm. The search goes on behind the inserted value, so a value that
    // contains its own blank does not loop for ever.
    for (const auto& [name, value] : derived["with"].members()) {
        const std::string blank = "{" + name + "}";
        for (auto at = text->find(blank); at != std::string::npos; at = text->find(blank, at + value.asString().size()))
            text->replace(at, blank.size(), value.asString());
    }
    return text;
}

class SkeletonReader {
public:
    Result<Skeleton> read(const Json& document) {
        m_reader.allowKeys(document, {"size bones movements"});
        m_skeleton.size = m_reader.size(document["size"]);
        for (const Json& bone : document["bones"].items())
            m_skeleton.bones.push_back(readBone(bone));
        for (const auto& [name, movement] : document["movements"].members()) {
            m_reader.setPlace(name);
            m_skeleton.movements[name] = readMovement(movement);
        }
        return m_reader.finish(std::move(m_skeleton));
    }

private:
    // A bone joins the list only after it is read, so its parent has to be an earlier bone. That
    // rules out circles and puts parents before their children.
    Bone readBone(const Json& json) {
        m_reader.setPlace(json["name"].asString());
        m_reader.allowKeys(json, {"name parent picture anchor additive at scale rotation opacity color"});
        return {m_reader.text(json["name"]),
                json.has("parent") ? findBone(m_reader.text(json["parent"])) : std::nullopt,
                m_reader.pair(json["anchor"], kCenter),
                m_reader.flag(json["additive"]),
                {m_reader.pair(json["at"]), m_reader.pair(json["scale"], {1, 1}), m_reader.number(json["rotation"]),
                 m_reader.number(json["opacity"], 1), m_reader.color(json["color"]), readPicture(json["picture"])}};
    }

    Movement readMovement(const Json& json) {
        m_reader.allowKeys(json, {"duration loop tracks"});
        // Tracks are stored at their bone's index; a bone that is not named keeps empty ones and
        // so stays at rest.
        Movement movement{m_reader.number(json["duration"]), m_reader.flag(json["loop"]),
                          std::vector<BoneTracks>(m_skeleton.bones.size())};
        if (movement.duration <= 0)
            m_reader.fail("a movement needs a duration");
        for (const auto& [name, tracks] : json["tracks"].members())
            if (const auto bone = findBone(name))
                movement.tracks[*bone] = readTracks(tracks, json["tracks"], 0);
        return movement;
    }

    // Starts from the sibling named by "like", then lets this entry's own delay and tracks take
    // precedence. Up to eight links are followed; the limit ends a circle that would otherwise
    // recurse without end.
    BoneTracks readTracks(const Json& json, const Json& siblings, int borrowings) {
        constexpr int kMostBorrowings = 8;
        m_reader.allowKeys(json, {"like delay at scale rotation opacity color picture"});
        BoneTracks tracks;
        if (borrowings > kMostBorrowings)
            m_reader.fail("\"like\" goes round in a circle");
        else if (json.has("like"))
            tracks = readTracks(siblings[json["like"].asString()], siblings, borrowings + 1);

        const auto pair = [this](const Json& value) { return m_reader.pair(value); };
        const auto number = [this](const Json& value) { return m_reader.number(value); };
        tracks.delay = m_reader.number(json["delay"], tracks.delay);
        readTrack(json["at"], tracks.position, pair);
        readTrack(json["scale"], tracks.scale, pair);
        readTrack(json["rotation"], tracks.rotation, number);
        readTrack(json["opacity"], tracks.opacity, number);
        readTrack(json["color"], tracks.color, [this](const Json& value) { return m_reader.color(value); });
        readTrack(json["picture"], tracks.picture, [this](const Json& value) { return readPicture(value); });
        return tracks;
    }

    template <class Value, class ReadValue>
    void readTrack(const Json& keys, Track<Value>& track, ReadValue readValue) {
        // A track that is given replaces the borrowed one whole; the two are not merged.
        if (!keys.isNull())
            track.clear();
        for (const Json& key : keys.items()) {
            const float time = m_reader.number(key.at(0));
            const auto ease = parseEase(m_reader.text(key.at(2), "linear"));
            // Equal times pass and make a jump: of two keys at 1 second, the second one's value
            // holds from there on.
            if (key.items().size() < 2 || !ease || (!track.empty() && time < track.back().time))
                return m_reader.fail(
                    fmt::format("{} should be [seconds, value, easing], in order of time", key.dump()));
            track.push_back({time, readValue(key.at(1)), *ease});
        }
    }

    std::size_t readPicture(const Json& value) {
        auto& names = m_skeleton.pictureNames;
        const std::string name = m_reader.text(value);
        // A new name gets the old size as its index, which becomes valid once the name is
        // appended.
        const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
        if (index == names.size())
            names.push_back(name);
        return index;
    }

    std::optional<std::size_t> findBone(const std::string& name) {
        const auto found = std::ranges::find(m_skeleton.bones, name, &Bone::name);
        if (found != m_skeleton.bones.end())
            return found - m_skeleton.bones.begin();
        m_reader.fail(fmt::format("no bone \"{}\" comes before this", name));
        return std::nullopt;
    }

    JsonReader m_reader;
    Skeleton m_skeleton;
};

} // namespace

// A delay of 0.3 makes time 1 sample the tracks at 0.7. Pictures are indices and cannot be
// blended, so the last key passed decides. Before the first key the rest picture stays, while the
// other tracks already hold their first value.
Pose BoneTracks::poseAt(float time, const Pose& rest) const {
    time -= delay;
    const auto nextPicture = firstKeyAfter(picture, time);
    return {sample(position, time, rest.position),
            sample(scale, time, rest.scale),
            sample(rotation, time, rest.rotation),
            sample(opacity, time, rest.opacity),
            sample(color, time, rest.color),
            nextPicture == picture.begin() ? rest.picture : (nextPicture - 1)->value};
}

Result<Skeleton> Skeleton::parse(std::string_view json) {
    auto document = Json::parse(json);
    if (document && document->has("base")) {
        const auto expanded = expandBase(*document);
        document = expanded ? Json::parse(*expanded) : Error{expanded.error()};
    }
    return document ? SkeletonReader().read(*document) : Error{document.error()};
}

const Picture& Skeleton::picture(std::size_t index) const {
    // Filling in the order of the names keeps both lists aligned by index. An index past the last
    // name makes at() throw.
    while (m_pictures.size() < pictureNames.size())
        m_pictures.push_back(pictures().find(pictureNames[m_pictures.size()]));
    return m_pictures.at(index);
}

} // namespace engine
