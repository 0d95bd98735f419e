/*
 * Turns pictures and filled areas into quads with premultiplied colours and groups them into
 * batches that share texture, material, clip and stencil. begin() comes first in a frame, because
 * it sets the clip that later quads are tested against. Both ways of adding a picture end in
 * addQuad(), which drops what cannot show and asks batchFor() for a batch. Emptied batches past
 * the live count keep their memory for reuse.
 */
#include "engine/gfx/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

// A half-transparent (200, 100, 50, 128) becomes about (100, 50, 25, 128) in normal blending. In
// additive blending the alpha becomes 0 instead.
Color premultiply(Color color, Blend blend) {
    return color * Color{color.alpha, color.alpha, color.alpha, std::uint8_t(blend == Blend::Additive ? 0 : 255)};
}

/// The four lines that cut a length into border, middle and border. Borders that do not fit shrink together.
std::array<float, 4> sliceLines(float length, float before, float after) {
    // A length of 30 with borders of 20 and 40 shrinks both by half and cuts at 0, 10, 10 and 30,
    // which leaves the middle empty.
    const float shrink = before + after > length ? length / (before + after) : 1;
    return {0, before * shrink, length - after * shrink, length};
}

} // namespace

// The united bounds reject most far boxes cheaply. The single boxes then decide, as the bounds may
// span gaps.
bool Batch::covers(const Rect& box) const {
    return bounds.overlaps(box) && std::ranges::any_of(boxes, [&](const Rect& own) { return own.overlaps(box); });
}

void DrawList::begin(Size window) {
    for (Batch& batch : std::span(m_batches.data(), m_batchCount)) {
        // Resetting the state lets go of the texture and material, which a spare batch would
        // otherwise keep in memory.
        batch.state = {};
        batch.quads.clear();
        batch.boxes.clear();
    }
    m_batchCount = 0;
    m_window = window;
    m_clip = {{}, window};
    m_stencil = {};
    m_stencilCount = 0;
}

void DrawList::add(const Picture& picture, const Rect& area, const Transform& toWorld, Color tint, Blend blend,
                   const std::shared_ptr<const Material>& material) {
    // addQuad() takes a missing texture for plain colour, so without this test an empty picture
    // would fill its area with the tint.
    if (picture.texture)
        addQuad(picture, area, toWorld, tint, blend, material);
}

void DrawList::addStretched(const Picture& picture, const Rect& area, const Transform& toWorld, Color tint) {
    const Insets& insets = picture.insets;
    if (insets == Insets{} || area.size == picture.size())
        return add(picture, area, toWorld, tint);

    // Both sets of lines run from the top left, as the texture does.
    const auto sourceX = sliceLines(picture.size().width, insets.left, insets.right);
    const auto sourceY = sliceLines(picture.size().height, insets.top, insets.bottom);
    const auto targetX = sliceLines(area.size.width, insets.left, insets.right);
    const auto targetY = sliceLines(area.size.height, insets.top, insets.bottom);
    // World heights grow upwards while the cuts run down, hence the minus signs. With an area 100
    // high and a top border of 10, row 0 spans heights 90 to 100.
    const Vec2 topLeft = area.origin + Vec2{0, area.size.height};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect source = Rect::between({sourceX[column], sourceY[row]}, {sourceX[column + 1], sourceY[row + 1]});
            const Rect target = Rect::between(topLeft + Vec2{targetX[column], -targetY[row + 1]},
                                              topLeft + Vec2{targetX[column + 1], -targetY[row]});
            add(picture.part(source), target, toWorld, tint);
        }
    }
}

void DrawList::addQuad(const Picture& picture, const Rect& area, const Transform& toWorld, Color tint, Blend blend,
                       const std::shared_ptr<const Material>& material) {
    const Rect box = toWorld.apply(area);
    if (tint.alpha == 0 || box.size.width <= 0 || box.size.height <= 0 || !box.overlaps(m_clip))
        return;

    // Plain colour has no size to divide by, so 1 avoids a division by zero.
    const Vec2 texels = picture.texture ? picture.texture->size.extent() : Vec2{1, 1};
    const Vec2 topLeft = picture.region.origin / texels;
    const Vec2 bottomRight = picture.region.farCorner() / texels;
    const Vec2 low = area.origin;
    const Vec2 high = area.farCorner();
    const Color color = premultiply(tint, blend);

    Batch& batch = batchFor({picture.texture, material, m_clip, m_stencil}, box);
    // A reused batch still has the bounds of an earlier frame, so the first box replaces them.
    batch.bounds = batch.boxes.empty() ? box : batch.bounds.united(box);
    batch.boxes.push_back(box);
    // The lower corners take the bottom texture edge, as regions are measured from the top. In a
    // 100 by 50 texture, a 30 by 10 region at (10, 20) spans (0.1, 0.4) to (0.4, 0.6).
    batch.quads.push_back({{{toWorld.apply(low), {topLeft.x, bottomRight.y}, color},
                            {toWorld.apply(Vec2{high.x, low.y}), bottomRight, color},
                            {toWorld.apply(Vec2{low.x, high.y}), topLeft, color},
                            {toWorld.apply(high), {bottomRight.x, topLeft.y}, color}}});
}

// A quad may join an earlier batch, and so be drawn early, as long as nothing it overtakes lies under it.
Batch& DrawList::batchFor(const DrawState& state, const Rect& box) {
    // Goes from the newest batch back. With batches A and B, a quad of A's state joins A unless it
    // overlaps a box in B; then it starts a third batch. The state is compared before the overlap,
    // since a quad appended to its own batch still comes after that batch's quads.
    for (std::size_t index = m_batchCount; index-- > 0;) {
        if (m_batches[index].state == state)
            return m_batches[index];
        if (m_batches[index].covers(box))
            break;
    }
    if (m_batchCount == m_batches.size())
        m_batches.emplace_back();
    m_batches[m_batchCount].state = state;
    // The reference holds only until a later call grows the vector.
    return m_batches[m_batchCount++];
}

bool DrawList::operator==(const DrawList& other) const {
    return m_window == other.m_window && std::ranges::equal(getBatches(), other.getBatches());
}

} // namespace engine
