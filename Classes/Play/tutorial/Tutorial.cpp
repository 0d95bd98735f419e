/*
 * Leads a guided level through its steps. processUserGuide() opens an overlay, allowsSwapAt()
 * limits swaps to its two pieces, and finishStep() closes it so that the next can open. A set
 * m_introduceLayer means that a step is showing, and the board's hint is off for that time.
 */
#include "Classes/Play/tutorial/Tutorial.h"

#include "Classes/Play/PlayStage.h"
#include "Classes/Play/tutorial/IntroduceLayer.h"
#include "Classes/Player/Context.h"

using namespace engine;

namespace {

constexpr int kLastTutorialLevel = 4;
constexpr int kStepsPerLevel = 2;

} // namespace

Tutorial::Tutorial(PlayStage& stage) : m_stage(stage), m_guideMissionId(stage.mission().missionId) {
    const bool isGuideMission = 1 <= m_guideMissionId && m_guideMissionId <= kLastTutorialLevel;
    // Otherwise the count stays 0 and no step ever opens, as on level 5 or on level 2 once its
    // guide is stored as shown.
    if (isGuideMission && Context::getInstance().getGuideShow(m_guideMissionId) < 1)
        m_guideStepCount = kStepsPerLevel;
}

void Tutorial::processUserGuide(bool isInputNew) {
    if (m_introduceLayer || m_guideStep >= m_guideStepCount || (m_guideStep == 0 && !isInputNew))
        return;
    // Raised before the overlay is made, since the layouts count from 1: level 3 loads level3_1
    // and then level3_2.
    ++m_guideStep;
    initIntroduceLayer();
}

void Tutorial::initIntroduceLayer() {
    m_introduceLayer = IntroduceLayer::create(m_guideMissionId, m_guideStep, [this] { abandon(); });
    m_introduceLayer->setContentScaleV(m_stage.board().getScale().x);
    m_stage.screen().addChild(m_introduceLayer, PlayZ::kTop);
    m_stage.board().setIsHintEnabled(false);
}

bool Tutorial::allowsSwapAt(Vec2 point) const {
    return !m_introduceLayer || m_introduceLayer->isEndUnitSwapable(point);
}

void Tutorial::finishStep() {
    if (!m_introduceLayer)
        return;
    m_introduceLayer->stopGuideAction();
    std::exchange(m_introduceLayer, nullptr)->removeFromParent();
    // Stored after the first step already, so a player who leaves midway does not get the guide
    // again.
    Context::getInstance().updateGuideShow(m_guideMissionId, 1);
    m_stage.board().setIsHintEnabled(true);
}

void Tutorial::abandon() {
    finishStep();
    m_guideStep = m_guideStepCount;
}
