// The data of a skeletal animation: bones and the movements that pose them. The file format is in docs/assets.md.
#pragma once

#include "engine/core/Easing.h"
#include "engine/gfx/Pictures.h"

#include <vector>

namespace engine {

struct Pose {
    Vec2 position{};
    Vec2 scale{1, 1};
    float rotation = 0;
    float opacity = 1;
    Color color;
    /// An index into the skeleton's pictures.
    std::size_t picture = 0;
};

struct Bone {
    std::string name;
    std::optional<std::size_t> parent;
    Vec2 anchor = kCenter;
    bool isAdditive = false;
    Pose rest;
};

template <class Value>
struct Keyframe {
    float time = 0;
    Value value{};
    Ease ease = Ease::Linear;
};

template <class Value>
using Track = std::vector<Keyframe<Value>>;

struct BoneTracks {
    float delay = 0;
    Track<Vec2> position;
    Track<Vec2> scale;
    Track<float> rotation;
    Track<float> opacity;
    Track<Color> color;
    Track<std::size_t> picture;

    Pose poseAt(float time, const Pose& rest) const;
};

struct Movement {
    float duration = 0;
    bool loops = false;
    /// One entry for each bone.
    std::vector<BoneTracks> tracks;
};

struct Skeleton {
    Size size;
    /// A parent comes before its children.
    std::vector<Bone> bones;
    std::map<std::string, Movement, std::less<>> movements;
    /// The first name is empty: no picture.
    std::vector<std::string> pictureNames{""};

    static Result<Skeleton> parse(std::string_view json);

    /// Looked up on first use, since animations may be read before the sheets they draw from.
    const Picture& picture(std::size_t index) const;

private:
    mutable std::vector<Picture> m_pictures;
};

} // namespace engine
