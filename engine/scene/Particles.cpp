/*
 * Draws an effect from its clock instead of moving particles about. update only advances the time
 * and removes a finished effect if asked to; draw derives from the time which particle numbers can
 * still be alive, notes where the emitter stands for the newly born, and asks the recipe for each
 * one's look. init has to run first, since the other methods use the recipe it loads.
 */
#include "engine/scene/Particles.h"

#include "engine/core/AssetCache.h"
#include "engine/core/Random.h"
#include "engine/gfx/DrawList.h"
#include "engine/scene/ParticleRecipe.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kMostParticlesDrawn = 1000;
constexpr float kMostParticlesBorn = 1e9f;

/// Numbers the effects of a run, so that no two look alike.
struct EffectCounter {
    std::uint64_t count = 0;
};

} // namespace

Ref<Particles> Particles::createOnce(std::string_view file, Vec2 position) {
    auto particles = create(file);
    particles->setPosition(position);
    particles->setRemovedWhenFinished(true);
    return particles;
}

bool Particles::init(std::string_view file) {
    setName(std::string(file));
    m_recipe = loadAsset<ParticleRecipe>(file);
    m_seed = scramble(++service<EffectCounter>().count);
    m_emissionRate = m_recipe->emissionRate;
    m_isAdditive = m_recipe->isAdditive;
    startFrameStep();
    return true;
}

bool Particles::isFinished() const {
    return !m_recipe->isEndless() && m_time >= m_recipe->duration + m_recipe->longestLife();
}

void Particles::update(float seconds) {
    m_time += seconds;
    if (m_isRemovedWhenFinished && isFinished())
        removeFromParent();
}

float Particles::birthTime(int particle) const {
    // With a burst of 10 and a rate of 5, particles 0 to 9 are born at 0 and particle 10 at 0.2
    // seconds.
    return particle < m_recipe->burst ? 0 : static_cast<float>(particle - m_recipe->burst + 1) / m_emissionRate;
}

int Particles::countBornBy(float time) const {
    if (time < 0)
        return 0;
    const float emitting = m_recipe->isEndless() ? time : std::min(time, m_recipe->duration);
    return m_recipe->burst + static_cast<int>(std::min(emitting * m_emissionRate, kMostParticlesBorn));
}

void Particles::recordBirthplaces(int first, int end) {
    // Numbers below first leave at the front, and new ones get the emitter's present place: going
    // from 15-24 to 17-26 drops two, keeps eight and adds two.
    const auto dead = std::clamp<std::ptrdiff_t>(first - m_firstBirthplace, 0, std::ssize(m_birthplaces));
    m_birthplaces.erase(m_birthplaces.begin(), m_birthplaces.begin() + dead);
    m_birthplaces.resize(static_cast<std::size_t>(end - first), getPosition());
    m_firstBirthplace = first;
}

void Particles::draw(DrawList& list, const Transform& toWorld, Color tint) {
    const auto fromParent = getTransformToParent().inverse();
    if (!fromParent || m_recipe->pictures.empty())
        return;
    const int end = countBornBy(m_time);
    // Whatever was born a longest life ago is dead. Burst 10, rate 5, longest life 2 and time 3
    // leave particles 15 to 24; of more than 1000, the newest are kept.
    const int first = std::clamp(countBornBy(m_time - m_recipe->longestLife()), end - kMostParticlesDrawn, end);
    recordBirthplaces(first, end);

    for (int particle = first; particle < end; ++particle) {
        const auto number = static_cast<std::size_t>(particle);
        const auto look = m_recipe->lookAt(scramble(m_seed + number), m_time - birthTime(particle));
        const Picture& picture = m_recipe->pictures[number % m_recipe->pictures.size()];
        if (!look || !picture.texture)
            continue;
        // Birthplaces are in the parent's space, so the inverse brings them into the node's own
        // and undoes its movement since.
        const Vec2 origin = m_leavesTrail ? fromParent->apply(m_birthplaces[particle - first]) : Vec2{};
        const Vec2 scale(look->width / picture.size().width);
        list.add(picture, Rect::around({}, picture.size()),
                 toWorld * Transform::place(origin + look->position, look->rotation, scale), look->color * tint,
                 m_isAdditive ? Blend::Additive : Blend::Normal);
    }
}

} // namespace engine
