#include "desktop/social/Avatar.h"

#include "engine/core/Random.h"

using namespace engine;

namespace {

/// The picture is a square of this many portraits to a side.
constexpr std::uint64_t kPortraitsPerSide = 6;
/// Left off each edge, so that scaling blends in nothing of the neighbours.
constexpr float kBleed = 2;

} // namespace

Picture avatarFor(std::string_view name) {
    std::uint64_t hash = 0;
    for (const char letter : name)
        hash = scramble(hash + static_cast<unsigned char>(letter));

    const Picture portraits = pictures().find("system/avatars.png");
    const float side = portraits.size().width / kPortraitsPerSide;
    const Vec2 cell(hash % kPortraitsPerSide, hash / kPortraitsPerSide % kPortraitsPerSide);
    return portraits.part(Rect::between(cell * side + kBleed, (cell + 1.f) * side - kBleed));
}
