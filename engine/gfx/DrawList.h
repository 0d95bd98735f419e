// One frame as data: textured quads, grouped into as few batches as their stacking allows. A backend draws each
// batch with one call.
#pragma once

#include "engine/gfx/Pictures.h"

#include <span>
#include <vector>

namespace engine {

/// A custom shader and the value of its one integer uniform.
struct Material {
    std::shared_ptr<const Shader> shader;
    std::string uniform;
    int value = 0;
};

struct Stencil {
    enum class Use { None, Write, Inside, Outside };

    Use use = Use::None;
    /// Tells the stencils of one frame apart.
    int mark = 0;
    float alphaThreshold = 0;

    bool operator==(const Stencil&) const = default;
};

struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    /// Multiplied by its alpha. An alpha of 0 then adds light, so both blend modes share a batch.
    Color color;

    bool operator==(const Vertex&) const = default;
};

/// Lower left, lower right, upper left, upper right.
using Quad = std::array<Vertex, 4>;

struct DrawState {
    /// Null for plain colour.
    std::shared_ptr<const Texture> texture;
    std::shared_ptr<const Material> material;
    Rect clip;
    Stencil stencil;

    bool operator==(const DrawState&) const = default;
};

struct Batch {
    DrawState state;
    std::vector<Quad> quads;
    std::vector<Rect> boxes;
    Rect bounds;

    bool covers(const Rect& box) const;
    bool operator==(const Batch& other) const { return state == other.state && quads == other.quads; }
};

enum class Blend { Normal, Additive };

class DrawList {
public:
    /// Empties the list, keeping its memory for the next frame.
    void begin(Size window);

    /// Draws the picture over `area`, given in the space that `toWorld` maps. What cannot be seen is left out.
    void add(const Picture& picture, const Rect& area, const Transform& toWorld, Color tint,
             Blend blend = Blend::Normal, const std::shared_ptr<const Material>& material = nullptr);
    /// The same, but a nine-slice keeps its borders.
    void addStretched(const Picture& picture, const Rect& area, const Transform& toWorld, Color tint);
    void fill(const Rect& area, const Transform& toWorld, Color color) { addQuad({}, area, toWorld, color, {}, {}); }

    /// The part of the window that is drawn on.
    const Rect& getClip() const { return m_clip; }
    void setClip(const Rect& clip) { m_clip = clip; }
    const Stencil& getStencil() const { return m_stencil; }
    void setStencil(const Stencil& stencil) { m_stencil = stencil; }
    int takeStencilMark() { return ++m_stencilCount; }
    bool usesStencil() const { return m_stencilCount > 0; }

    Size getWindow() const { return m_window; }
    std::span<const Batch> getBatches() const { return {m_batches.data(), m_batchCount}; }
    bool operator==(const DrawList& other) const;

private:
    void addQuad(const Picture& picture, const Rect& area, const Transform& toWorld, Color tint, Blend blend,
                 const std::shared_ptr<const Material>& material);
    Batch& batchFor(const DrawState& state, const Rect& box);

    Size m_window;
    Rect m_clip;
    Stencil m_stencil;
    int m_stencilCount = 0;
    std::vector<Batch> m_batches;
    std::size_t m_batchCount = 0;
};

} // namespace engine
