/*
 * Reads a particle effect's settings from a plist and works out from them how one particle looks
 * at a given age. parse fills the recipe; lookAt changes nothing in it and keeps no state between
 * calls. It seeds a fresh random source with the particle's identity, so the same identity and age
 * give the same look in every frame. The order of its rolls is therefore part of the result:
 * moving one changes how existing effects look.
 */
#include "engine/scene/ParticleRecipe.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Plist.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

namespace engine {

Result<ParticleRecipe> ParticleRecipe::parse(std::string_view plist) {
    const auto document = parsePlist(plist);
    if (!document)
        return Error{document.error()};

    JsonReader reader;
    const Json& json = *document;
    reader.allowKeys(json,
                     {"picture additive duration emissionRate burst life lifeVariance angle angleVariance speed",
                      "speedVariance gravityX gravityY drag spreadX spreadY radius startSize endSize sizeVariance",
                      "rotationVariance spin spinVariance startColor endColor fadeIn fadeOut"});
    const auto number = [&](std::string_view key, float fallback = 0) { return reader.number(json[key], fallback); };

    ParticleRecipe recipe;
    // Qualified because plain pictures would name the recipe's own member here.
    for (const std::string_view name : split(json["picture"].asString(), ' '))
        recipe.pictures.push_back(engine::pictures().find(name));
    // Must come before startSize, whose fallback reads the front picture.
    if (recipe.pictures.empty())
        return Error{"it names no picture"};
    recipe.isAdditive = reader.flag(json["additive"]);
    recipe.duration = number("duration");
    recipe.emissionRate = std::max(number("emissionRate"), 0.f);
    recipe.burst = static_cast<int>(std::max(number("burst"), 0.f));
    recipe.life = {number("life", 1), number("lifeVariance")};
    recipe.angle = {number("angle"), number("angleVariance")};
    recipe.speed = {number("speed"), number("speedVariance")};
    recipe.spin = {number("spin"), number("spinVariance")};
    recipe.gravity = {number("gravityX"), number("gravityY")};
    recipe.drag = number("drag");
    recipe.spread = {number("spreadX"), number("spreadY")};
    recipe.radius = number("radius");
    recipe.startSize = {number("startSize", recipe.pictures.front().size().width), number("sizeVariance")};
    recipe.endSize = number("endSize", recipe.startSize.value);
    recipe.rotationVariance = number("rotationVariance");
    recipe.startColor = reader.color(json["startColor"]);
    recipe.endColor = reader.color(json["endColor"], recipe.startColor);
    recipe.fadeIn = number("fadeIn");
    recipe.fadeOut = number("fadeOut");
    return reader.finish(std::move(recipe));
}

std::optional<ParticleRecipe::Look> ParticleRecipe::lookAt(std::uint64_t identity, float age) const {
    Random dice;
    dice.seed(identity);
    const auto roll = [&dice](Varied varied) {
        // The low 32 bits, read as signed and divided by 2^31, give a factor from -1 to 1, so
        // value 2 with variance 0.5 lands between 1.5 and 2.5.
        return varied.value + varied.variance * static_cast<float>(static_cast<std::int32_t>(dice.next())) / 0x1p31f;
    };

    const float lifetime = roll(life);
    if (age >= lifetime || lifetime <= 0)
        return std::nullopt;
    const float share = age / lifetime;

    const float heading = glm::radians(roll(angle));
    // Speed decays as exp(-drag * age), and this is its integral: drag 2 at age 1 counts as about
    // 0.43 seconds at full speed and never passes 0.5.
    const float timeAtFullSpeed = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const float distance = radius + roll(speed) * timeAtFullSpeed;
    const Vec2 birthplace{roll({0, spread.x}), roll({0, spread.y})};
    const Vec2 position =
        birthplace + Vec2{std::cos(heading), std::sin(heading)} * distance + gravity * (age * age / 2);

    // One roll scales both ends: a start size of 40 rolled as 50 gives 1.25, which turns an end
    // size of 20 into 25.
    const float sizeFactor = startSize.value > 0 ? roll(startSize) / startSize.value : 1;
    const float width = glm::mix(startSize.value, endSize, share) * sizeFactor;
    const float startRotation = roll({0, rotationVariance});
    // The fades are shares of the lifetime, not seconds: with fadeIn 0.2 and no fadeOut, a share
    // of 0.1 gives half opacity.
    const float opacity = std::min(fadeIn > 0 ? share / fadeIn : 1, fadeOut > 0 ? (1 - share) / fadeOut : 1);
    return Look{position, std::max(width, 0.f), startRotation + roll(spin) * age,
                mix(startColor, endColor, share).faded(opacity)};
}

} // namespace engine
