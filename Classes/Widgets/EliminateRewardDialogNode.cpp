/*
 * Plays a banner's animation together with its sound. All the animations are created at the first
 * request, hidden, and kept as children; play then shows the chosen one and starts it. A Banner
 * value indexes both the asset table and the array of armatures, so a new banner needs its place
 * in each.
 */
#include "Classes/Widgets/EliminateRewardDialogNode.h"

#include "Classes/Sound/SoundHelper.h"
#include "Classes/Units/HiddenAnimation.h"

using namespace engine;

namespace {

struct BannerAssets {
    std::string_view animation;
    std::string_view sound;
};

/// In the order of the Banner enum.
constexpr BannerAssets kBanners[] = {
    {"awesome", SoundName::kAwesome},          {"great", SoundName::kGreat},        {"perfect", SoundName::kPerfect},
    {"supertime", SoundName::kSuperTimeTitle}, {"nomoves", SoundName::kNoMoreMove}, {"levelcomplete", ""},
};

} // namespace

bool EliminateRewardDialogNode::init() {
    setAnchor(kCenter);
    return true;
}

void EliminateRewardDialogNode::initArmatures() {
    // The loop below fills the whole array in one go, so the first slot tells for all of them.
    if (m_armatures.front())
        return;
    for (std::size_t banner = 0; banner < m_armatures.size(); ++banner) {
        const auto animation = addChild(Armature::create(kBanners[banner].animation));
        animation->setAnchor(kLowerLeft);
        animation->setVisible(false);
        hideOnCompletion(*animation);
        m_armatures[banner] = animation;
    }
}

Armature& EliminateRewardDialogNode::getArmature(Banner banner) {
    initArmatures();
    return *m_armatures[banner];
}

void EliminateRewardDialogNode::play(Banner banner) {
    Armature& animation = getArmature(banner);
    animation.setVisible(true);
    // The node takes the banner's size, so its centre anchor keeps each banner centred on the
    // node's position.
    setContentSize(animation.getContentSize());
    animation.play("appear");
    if (!kBanners[banner].sound.empty())
        SoundHelper::getInstance().playSoundEffect(kBanners[banner].sound);
}
