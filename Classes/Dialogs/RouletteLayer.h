// A prize wheel that spins to one of six sectors, chosen by weight. No screen opens it yet, and it pays no prize.
#pragma once

#include "Classes/Dialogs/BaseDialog.h"

#include <array>

class RouletteLayer : public BaseDialog {
public:
    static constexpr int m_nRewardNum = 6;
    /// In percent.
    static constexpr std::array<int, m_nRewardNum> m_rewardWeightArray{30, 10, 10, 10, 10, 30};
    /// Degrees, clockwise from the pointer.
    static constexpr std::array<float, m_nRewardNum> m_rewardAngleArray{60, 120, 180, 240, 300, 360};

    static engine::Ref<RouletteLayer> create() { return engine::make<RouletteLayer>(); }
    bool init();

    /// The sector that a roll of 1 to 100 falls in.
    static int sectorForRoll(int roll);

    void beginSpinWheel();
    /// The sector last chosen.
    int getSector() const { return m_sector; }

private:
    void afterSpinWheel();
    void updateLightState();
    void showLights(bool on);

    engine::Ref<engine::Widget> m_spinButton;
    engine::Subscription m_lightTimer;
    bool m_areLightsOn = false;
    int m_sector = 0;
};
