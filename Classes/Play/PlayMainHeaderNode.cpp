/*
 * Shows the moves left, the goal counters, and either the star bar or the boss's health, all for
 * the mission that init takes from Context. Moves are counted here and passed on to the mission as
 * they are spent. Progress runs the other way: checkFinishState reads the grade and percentage
 * from the mission and animates the stars towards them. The goal counters are kept in m_goals,
 * which also decides whether a level without a boss is complete.
 */
#include "Classes/Play/PlayMainHeaderNode.h"

#include "Classes/Mission/Mission.h"
#include "Classes/Play/Stars.h"
#include "Classes/Player/Context.h"
#include "Classes/Widgets/GoalRow.h"
#include "Classes/Widgets/LayoutNode.h"
#include "Classes/Widgets/MissionRequirePlayLayerNode.h"
#include "engine/core/Log.h"
#include "engine/scene/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr int kEffectZOrder = 20;
constexpr float kStarInterval = 0.32f;

} // namespace

bool PlayMainHeaderNode::init(int moveLimit) {
    m_mission = Context::getInstance().getCurrentMission();
    if (!m_mission)
        return false;
    wrapLayout(*this, "TopEdge.ExportJson");
    m_contentPanel = get("content_Panel");
    m_powerPanel = get("power_Panel");
    m_powerBar = m_powerPanel->get<Slider>("power");
    m_bloodPanel = get("blood_Panel");
    m_movesLabel = m_contentPanel->get<Label>("font_moves_num");
    setLeftMove(moveLimit);
    updateKillBossPercent(0);

    m_fewMovesGlow = m_contentPanel->addChild(Particles::create("quan.plist"), kEffectZOrder);
    m_fewMovesGlow->setPosition(m_movesLabel->getPosition());
    m_fewMovesGlow->setVisible(false);
    initRequiresView();
    return true;
}

void PlayMainHeaderNode::initRequiresView() {
    const auto makeCounter = [this](int kind, int required) {
        auto counter = MissionRequirePlayLayerNode::create(kind, required);
        if (counter)
            m_goals.push_back(counter);
        return counter;
    };
    fillGoalRow(*get("required_Panel"), *m_mission, MissionRequirePlayLayerNode::getNodeWidth(), makeCounter,
                GoalRowAlignment::Left);
}

// Touches only this node's count and its label. reduceMoveStep is what passes the count on to the
// mission.
void PlayMainHeaderNode::setLeftMove(int moves) {
    m_leftMove = moves;
    m_movesLabel->setText(std::to_string(moves));
}

void PlayMainHeaderNode::reduceMoveStep(int moves) {
    setLeftMove(m_leftMove - moves);
    // From 6 moves, spending 1 leaves 5 and turns the glow on.
    if (m_leftMove <= kFewMoves)
        m_fewMovesGlow->setVisible(true);
    m_mission->setLeftMoveNum(m_leftMove);
}

void PlayMainHeaderNode::reduceMoveStepInSuperTime(int moves) {
    reduceMoveStep(moves);
    m_movesLabel->run(sequence(scaleTo(0.32f, 1.2f), scaleTo(0.24f, 1.f)));
}

void PlayMainHeaderNode::showStepAddEffect() {
    const auto sparkle = Particles::createOnce("stars.plist", m_movesLabel->getPosition());
    sparkle->setAdditive(false);
    m_contentPanel->addChild(sparkle, kEffectZOrder);
}

Vec2 PlayMainHeaderNode::getMoveNumLabelWorldPosition() const {
    return m_movesLabel->getWorldPosition();
}

// Without a boss the counters on screen decide, and they can lag behind the mission. all_of is
// true for an empty list, so a level without counters is complete at once.
bool PlayMainHeaderNode::checkRequireCompleteState() const {
    if (m_mission->isKillBoss())
        return m_mission->getKillBossFinishPercent() >= 100;
    return std::ranges::all_of(m_goals, [](const auto& goal) { return goal->getIsCompleted(); });
}

void PlayMainHeaderNode::checkFinishState() {
    if (m_mission->missionMode != MissionMode::Classic)
        return;
    log::info("checkFinishState {}, percent={:f}", m_mission->getFinishGrade(), m_mission->getMissionFinishPercent());
    updateFinishLevel(m_mission->getFinishGrade());
}

// m_shownGrade rises at once, before the timers fire, so a second call in the meantime does not
// schedule the same stars again. From 0 to 2 stars, star 0 lights at 0 s, star 1 at 0.32 s, and
// the bar takes its real value at 0.64 s. From 1 to 2, star 1 lights at 0.32 s and the bar follows
// at max(1, 1) * 0.32 s, the same moment.
void PlayMainHeaderNode::updateFinishLevel(int grade) {
    const auto showProgress = [this] {
        // The percentage is read when this runs, not when it is scheduled, so a delayed call shows
        // the latest progress.
        m_powerBar->setPercent(static_cast<int>(m_mission->getMissionFinishPercent() * 100));
    };
    const int newStars = std::min(grade, kStarCount) - m_shownGrade;
    if (newStars <= 0) {
        showProgress();
        return;
    }
    for (int star = m_shownGrade; star < m_shownGrade + newStars; ++star)
        after(static_cast<float>(star) * kStarInterval, [this, star] { showFinishStar(star); });
    m_shownGrade += newStars;
    // Never before the last star, which would pull the bar back to its mark.
    after(static_cast<float>(std::max(newStars, m_shownGrade - 1)) * kStarInterval, showProgress);
}

void PlayMainHeaderNode::showFinishStar(int index) {
    // Rounded, because a fraction times 100 can fall just short of a whole number, and a plain
    // cast would then lose one percent.
    m_powerBar->setPercent(static_cast<int>(std::lround(Mission::kStarMarks[index] * 100)));
    const auto star = findStar(*m_powerPanel, index);
    lightStar(*star, index, 0.5f);
    star->setOpacity(0);
    // The fade lasts as long as the gap between two stars, so one is fully lit when the next
    // begins.
    star->run(fadeIn(kStarInterval));
}

void PlayMainHeaderNode::hideNumbers() {
    for (const auto& goal : m_goals)
        goal->hideNumber();
    m_powerPanel->setVisible(false);
    m_bloodPanel->setVisible(true);
}

void PlayMainHeaderNode::updateKillBossPercent(int percent) {
    m_killBossPercent = percent;
    // Damage of 35 leaves 65% health. Damage of 130 is shown as 0%, while m_killBossPercent keeps
    // the 130.
    const int health = std::max(100 - percent, 0);
    m_bloodPanel->get<Label>("font_blood")->setText(fmt::format("{}%", health));
    m_bloodPanel->get<Slider>("blood")->setPercent(health);
}
