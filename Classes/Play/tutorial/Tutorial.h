// The first levels each teach two swaps, once. This decides when a step's overlay opens and closes.
#pragma once

#include "engine/scene/Node.h"

class IntroduceLayer;
class PlayStage;

class Tutorial {
public:
    explicit Tutorial(PlayStage& stage);

    /// A step is showing or still to come.
    bool isGuideProcessiong() const { return m_introduceLayer || m_guideStep < m_guideStepCount; }
    /// Opens the next step, if one is due. The first waits for the call that says input has just been bound.
    void processUserGuide(bool isInputNew);
    bool allowsSwapAt(engine::Vec2 point) const;
    /// The player has made a swap.
    void finishStep();
    /// No further step in this play.
    void abandon();

private:
    void initIntroduceLayer();

    PlayStage& m_stage;
    int m_guideMissionId;
    engine::Ref<IntroduceLayer> m_introduceLayer;
    int m_guideStep = 0;
    int m_guideStepCount = 0;
};
