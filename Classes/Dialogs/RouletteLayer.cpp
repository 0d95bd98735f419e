/*
 * Spins a wheel to a sector that is drawn before the movement starts. The lights blink on a
 * repeating timer meanwhile, and the end of the spin stops the timer and brightens the button
 * again.
 */
#include "Classes/Dialogs/RouletteLayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

// Has to equal the sum of m_rewardWeightArray. A higher roll would run past the last sector and
// wrap round to the first.
constexpr int kTotalWeight = 100;
constexpr float kSpinDegrees = 11 * 360;
constexpr float kSpinTime = 2;
constexpr float kBlinkTime = 0.2f;

} // namespace

bool RouletteLayer::init() {
    initDialog("ui_wheel.ExportJson");
    bindCloseButton("close");
    m_spinButton = bindButton("free", [this] { beginSpinWheel(); });
    showLights(false);
    return true;
}

int RouletteLayer::sectorForRoll(int roll) {
    int sector = 0;
    // Takes off each weight that the roll exceeds. A roll of 45 becomes 15, then 5, which fits in
    // sector 2; 30 stays in sector 0, and 100 ends in sector 5.
    while (m_rewardWeightArray[sector] < roll) {
        roll -= m_rewardWeightArray[sector];
        sector = (sector + 1) % m_nRewardNum;
    }
    return sector;
}

void RouletteLayer::beginSpinWheel() {
    log::info("begin RouletteLayer::beginSpinWheel");
    m_spinButton->setBright(false);
    m_sector = sectorForRoll(randomSource().below(kTotalWeight) + 1);
    // Eleven full turns less the sector's angle: for sector 2 that is 3960 - 180 = 3780 degrees.
    const Action spin = eased(Ease::SineInOut, rotateBy(kSpinTime, kSpinDegrees - m_rewardAngleArray[m_sector]));
    get("wheelimg")->run(sequence(spin, call([this] { afterSpinWheel(); })));
    m_lightTimer = every(kBlinkTime, [this](float) { updateLightState(); });
}

void RouletteLayer::afterSpinWheel() {
    m_spinButton->setBright(true);
    m_lightTimer.end();
}

void RouletteLayer::updateLightState() {
    log::info("RouletteLayer::updateLightState");
    showLights(!m_areLightsOn);
}

void RouletteLayer::showLights(bool on) {
    m_areLightsOn = on;
    for (const int light : {1, 2}) {
        get(fmt::format("light{}_on", light))->setVisible(on);
        get(fmt::format("light{}_off", light))->setVisible(!on);
    }
}
