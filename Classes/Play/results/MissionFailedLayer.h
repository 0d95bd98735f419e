// The screen of a level that was lost or given up.
#pragma once

#include "Classes/Play/results/ResultScreen.h"

class Mission;

class MissionFailedLayer : public ResultScreen {
public:
    static engine::Ref<MissionFailedLayer> create() { return engine::make<MissionFailedLayer>(); }
    bool init();

    /// Also takes a life and counts the failure.
    void initMissionData(const Mission& mission);
};
