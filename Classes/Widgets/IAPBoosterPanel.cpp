/*
 * Lays a translucent black layer over the window and a description on top of it. init gives the
 * description a first position, which updatePosition replaces once the top of the board is known.
 * updateBoosterType looks up text and picture by the booster's type.
 */
#include "Classes/Widgets/IAPBoosterPanel.h"

#include "Classes/Widgets/IAPBooster.h"
#include "engine/scene/Director.h"
#include "engine/scene/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

constexpr int kDarkness = 180;
constexpr int kSparkleCount = 4;
constexpr int kSparkleZOrder = 20;
constexpr float kSparkleRise = 10;

/// In a row along the label's top edge.
void addSparkles(Node& layout, const Node& label) {
    const Rect box = label.getBoundingBox();
    for (int index = 0; index < kSparkleCount; ++index) {
        // Runs through 0, 1/3, 2/3 and 1, so the outer sparkles sit at the label's two ends. The
        // division needs a count of at least 2.
        const float share = static_cast<float>(index) / (kSparkleCount - 1);
        const auto sparkle = layout.addChild(Particles::create("particle/booster.plist"), kSparkleZOrder);
        sparkle->setPosition({box.origin.x + share * box.size.width, box.farCorner().y + kSparkleRise});
    }
}

} // namespace

bool IAPBoosterPanel::init() {
    addChild(ColorLayer::create(Color::black(kDarkness)));
    const auto layout = addChild(loadLayout("Booster.ExportJson"));
    const Size window = windowSize();
    const float height = layout->getContentSize().height;
    layout->setAnchor(kCenter);
    layout->setTouchEnabled(true);
    // Only ever shrinks: a layout 1200 high in a window of 960 gets 0.8, a lower one keeps its
    // size.
    layout->setScale(std::min(1.f, window.height / height));
    layout->setPosition({window.width / 2, window.height - height});
    // The sparkles are children of the layout, so they follow when updatePosition moves it.
    addSparkles(*layout, *layout->get("font_item"));
    m_layout = layout;
    return true;
}

void IAPBoosterPanel::updateBoosterType(const IAPBooster& booster) {
    m_layout->get<Label>("font_item")->setText(g_buyItemPlayDescArray[booster.getBoosterType()]);
    m_layout->get<Image>("item")->setPicture(g_buyItemIconArray[booster.getBoosterType()]);
}

void IAPBoosterPanel::updatePosition(float boardTop) {
    const Size window = windowSize();
    m_layout->setPosition({window.width / 2, (boardTop + window.height) / 2});
}
