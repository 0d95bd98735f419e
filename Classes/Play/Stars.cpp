/*
 * Finds a star's widget in a layout by index and lights it with sparks and sound. Names and chimes
 * stand in two tables in the same order, so one index must fit both.
 */
#include "Classes/Play/Stars.h"

#include "Classes/Sound/SoundHelper.h"
#include "engine/scene/Particles.h"

using namespace engine;

namespace {

constexpr std::array<std::string_view, kStarCount> kWidgetNames{"star_no1", "star_no2", "star_no3"};
constexpr std::array kChimes{SoundName::kAchieveStar1, SoundName::kAchieveStar2, SoundName::kAchieveStar3};

} // namespace

Ref<Widget> findStar(const Node& layout, int index) {
    return layout.get<Widget>(kWidgetNames[index]);
}

void lightStar(Widget& star, int index, float sparkScale) {
    star.setBright(true);
    // The sparks go to the star's parent, because the star's position is given in the parent's
    // coordinates.
    star.getParent()->addChild(Particles::createOnce("levelstar.plist", star.getPosition()))->setScale(sparkScale);
    SoundHelper::getInstance().playSoundEffect(kChimes[index]);
}
