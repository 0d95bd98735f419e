// A particle effect. Each particle's path is a function of its number and age, so nothing is simulated, an effect
// that is not drawn costs nothing, and the game's random source is left alone.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct ParticleRecipe;

class Particles : public Node {
public:
    /// It starts emitting at once. Never null: a bad file is logged and shows nothing.
    static Ref<Particles> create(std::string_view file) { return make<Particles>(file); }
    /// An effect at `position` that leaves its parent when it has finished.
    static Ref<Particles> createOnce(std::string_view file, Vec2 position);
    bool init(std::string_view file);

    void setRemovedWhenFinished(bool removed) { m_isRemovedWhenFinished = removed; }
    void setEmissionRate(float perSecond) { m_emissionRate = perSecond; }
    void setAdditive(bool additive) { m_isAdditive = additive; }
    /// Whether an emitter that moves within its parent leaves its particles behind (the default) or carries them.
    void setLeavesTrail(bool leavesTrail) { m_leavesTrail = leavesTrail; }
    /// The emitting is over and the last particle has died.
    bool isFinished() const;

    void update(float seconds) override;

protected:
    void draw(DrawList& list, const Transform& toWorld, Color tint) override;

private:
    float birthTime(int particle) const;
    int countBornBy(float time) const;
    void recordBirthplaces(int first, int end);

    std::shared_ptr<const ParticleRecipe> m_recipe;
    std::uint64_t m_seed = 0;
    float m_time = 0;
    float m_emissionRate = 0;
    bool m_isAdditive = false;
    bool m_isRemovedWhenFinished = false;
    bool m_leavesTrail = true;
    /// Where the emitter stood when each living particle was born, from particle m_firstBirthplace on.
    std::vector<Vec2> m_birthplaces;
    int m_firstBirthplace = 0;
};

} // namespace engine
