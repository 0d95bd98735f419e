/*
 * Holds the lists of art needed up front and hands them to the engine. The sheets go through two
 * stages, an early prefetch of their pictures and a later load that pairs each picture with its
 * plist. Both stages walk the same list, so a sheet added there gets both.
 */
#include "Classes/App/Preloading.h"

#include "engine/gfx/Pictures.h"
#include "engine/scene/Armature.h"

#include <fmt/core.h>

using namespace engine;

namespace {

// clang-format off
constexpr std::string_view kAnimations[] = {
    "perfect", "awesome", "great", "hammer", "sprite14", "5add", "nomoves", "supertime", "line", "guang", "addsnow",
    "sprite01", "sprite02", "sprite03", "sprite04", "sprite05", "sprite06", "sprite10", "sprite12", "sprite11", "star",
    "sprite09_1", "sprite09_2", "sprite09_3", "sprite09_4", "sprite09_5",
    "sprite08_1", "sprite08_2", "sprite08_3", "sprite08_4", "bomb_new", "bird_1", "bird_2", "bird_3", "bird_4",
    "sprite13", "boss01", "levelcomplete", "bomcircle2", "collectallrowcol", "linecol",
};
// clang-format on

constexpr std::string_view kSheets[] = {"ui_common", "ui_boosters", "ui_popups", "ui_anim", "cellmap",
                                        "anim1",     "ui_grid",     "ui_main",   "ui_boss", "ui_newbgs"};

} // namespace

void prefetchPictures() {
    for (const auto name : kSheets)
        pictures().prefetch(fmt::format("ui/{}.png", name));
    // These pictures belong to no sheet in the list, so they are only prefetched.
    for (const auto* file : {"title_bg.jpg", "fonts/glyphs.png", "map/map_props.png"})
        pictures().prefetch(file);
}

void loadArmatureResources() {
    for (const auto name : kAnimations)
        Armature::preload(fmt::format("{}.ExportJson", name));
}

void loadSpritesResources() {
    // The picture's path has to match the one in prefetchPictures, or the early decoding is
    // wasted.
    for (const auto name : kSheets)
        pictures().loadSheet(fmt::format("ui/{}.plist", name), fmt::format("ui/{}.png", name));
}
