// What a particle file says, and the path of one particle that follows from it. The keys are in docs/assets.md.
#pragma once

#include "engine/gfx/Pictures.h"

#include <vector>

namespace engine {

struct ParticleRecipe {
    /// A value from which each particle differs by at most `variance` either way.
    struct Varied {
        float value = 0;
        float variance = 0;
    };

    struct Look {
        Vec2 position;
        float width;
        float rotation;
        Color color;
    };

    static Result<ParticleRecipe> parse(std::string_view plist);

    bool isEndless() const { return duration < 0; }
    float longestLife() const { return life.value + std::abs(life.variance); }
    /// `identity` picks the particle's share of every variance. Nothing once it has died.
    std::optional<Look> lookAt(std::uint64_t identity, float age) const;

    std::vector<Picture> pictures;
    bool isAdditive = false;
    float duration = 0;
    float emissionRate = 0;
    int burst = 0;
    Varied life;
    Varied angle;
    Varied speed;
    Varied spin;
    Vec2 gravity{};
    float drag = 0;
    Vec2 spread{};
    float radius = 0;
    Varied startSize;
    float endSize = 0;
    float rotationVariance = 0;
    Color startColor;
    Color endColor;
    float fadeIn = 0;
    float fadeOut = 0;
};

} // namespace engine
