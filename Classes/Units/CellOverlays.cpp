/*
 * Builds the picture that lies under or over a piece and plays the breaking of ice. The shared
 * setup chooses the picture and sizes the node, and animations are added afterwards because they
 * are centred by that size. For a break, the board lowers the layer count first, then the
 * animation replaces the picture, and the end callback brings the picture back for the layers that
 * remain.
 */
#include "Classes/Units/CellOverlays.h"

#include "Classes/Sound/SoundHelper.h"
#include "Classes/Units/HiddenAnimation.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kAnimationZOrder = 2;
constexpr float kAnimationBuildDelay = 0.2f;

std::string_view overlayPicture(UnitBoosterType type, int layers) {
    switch (type) {
    case UnitBoosterType::Butter:
        return "butter.png";
    case UnitBoosterType::Grass:
        return "energy.png";
    case UnitBoosterType::Earth:
        return "addle.png";
    case UnitBoosterType::Ice:
        // Three layers look the same as two; the picture changes only when one is left.
        return layers > 1 ? "ice_tengtiao.png" : "ice_one.png";
    }
    return {};
}

} // namespace

void CellOverlay::initOverlay(int row, int col, UnitBoosterType type, int layers) {
    m_row = row;
    m_col = col;
    m_type = type;
    // Only ice has layers: ice with 3 keeps 3, ice with -1 gets 1, and butter with 3 gets 1.
    m_boosterCount = type == UnitBoosterType::Ice && layers >= 0 ? layers : 1;
    m_image = addChild(Sprite::create(overlayPicture(type, m_boosterCount)));
    m_image->setAnchor(kLowerLeft);
    setContentSize(m_image->getContentSize());
    setAnchor(kCenter);
}

void CellOverlay::iceBreakEndCallback() {
    m_image->setVisible(true);
    if (m_boosterCount >= 1)
        m_image->setPicture(overlayPicture(m_type, m_boosterCount));
}

bool UnitBooster::init(int row, int col, UnitBoosterType type, int count) {
    initOverlay(row, col, type, count);
    if (type == UnitBoosterType::Earth)
        after(kAnimationBuildDelay, [this] { initBoosterArmature(); });
    return true;
}

void UnitBooster::initBoosterArmature() {
    addHiddenAnimation(*this, "sprite11", kAnimationZOrder);
}

bool CoverBooster::init(int row, int col, CoverBoosterType /*type*/, int count) {
    initOverlay(row, col, UnitBoosterType::Ice, count);
    return true;
}

Armature* CoverBooster::getIceArmature() {
    // Built on the first break, so ice that is never hit carries no animation.
    if (!m_iceArmature) {
        m_iceArmature = addHiddenAnimation(*this, "sprite13", kAnimationZOrder);
        hideOnCompletion(*m_iceArmature);
    }
    return m_iceArmature.get();
}

bool CoverBooster::playIceBreakAction() {
    const int layersLeft = getBoosterCount();
    // With two or more layers left there is nothing to play, and the picture stays visible.
    const bool hasBreak = layersLeft == 0 || layersLeft == 1;
    getIceArmature()->setVisible(hasBreak);
    if (hasBreak) {
        getImage().setVisible(false);
        // The getIceArmature call above has made sure that m_iceArmature is set.
        m_iceArmature->play(layersLeft == 1 ? "ice01_broken" : "ice02_broken");
        SoundHelper::getInstance().playSoundEffect(SoundName::kIceShatter);
    }
    return true;
}
