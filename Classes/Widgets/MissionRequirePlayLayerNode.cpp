/*
 * Counts one goal and shows it as collected/required. Two labels with the same text share one
 * place, one for an open goal and one for a met goal. addFinishNum and setLeftNum change the
 * numbers, and updateLeftNum then shows them. The number left comes from the owner and is not
 * derived from what was collected. Counting and updating both need a current mission.
 */
#include "Classes/Widgets/MissionRequirePlayLayerNode.h"

#include "Classes/Mission/Mission.h"
#include "Classes/Player/Context.h"
#include "Classes/Units/UnitPictures.h"
#include "Classes/Widgets/LayoutNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr std::string_view kLayout = "RequireNodeHeader.ExportJson";

} // namespace

int MissionRequirePlayLayerNode::getNodeWidth() {
    return layoutWidth(kLayout);
}

bool MissionRequirePlayLayerNode::init(int kind, int required) {
    const auto picture = findUnitPicture(kind);
    if (!picture)
        return false;
    m_unitType = kind;
    m_requireNum = m_leftNum = required;

    const auto layout = wrapLayout(*this, kLayout);
    const auto icon = get<Button>("requiredItem");
    icon->setPicture(*picture);
    m_icon = icon;
    m_numberBack = get("num_bg");
    m_tick = get("tick");
    m_tick->setVisible(false);
    m_metLabel = get<Label>("requiredNum");
    m_metLabel->setVisible(false);
    m_openLabel = layout->addChild(Label::create("", "fntfonts/number25.fnt"));
    m_openLabel->setPosition(m_metLabel->getPosition());
    m_openLabel->setFitSize({getContentSize().width - 8, 0});
    writeLabels();
    return true;
}

void MissionRequirePlayLayerNode::setLeftNum(int left) {
    // Three left and five collected would give -2; updateLeftNum tests for exactly 0 and would
    // miss that.
    m_leftNum = std::max(left, 0);
}

void MissionRequirePlayLayerNode::addFinishNum(int count) {
    // Not capped at the requirement, so the label can read 12/10.
    m_collectedNum += count;
    Mission& mission = *Context::getInstance().getCurrentMission();
    // The mission is told twice, once under this kind and once without it.
    mission.finishUnitNums[m_unitType] += count;
    mission.addFinishUnitNum(count);
}

void MissionRequirePlayLayerNode::updateLeftNum() {
    writeLabels();
    if (m_leftNum == 0) {
        m_isCompleted = true;
        m_tick->setVisible(true);
        m_metLabel->setVisible(true);
        m_openLabel->setVisible(false);
    }
    const MissionMode mode = Context::getInstance().getCurrentMission()->missionMode;
    // Has to follow the block above, since it hides again the tick and the label that a met goal
    // has just shown.
    if (mode == MissionMode::KillBoss) {
        m_tick->setVisible(false);
        hideNumber();
    } else if (mode == MissionMode::Classic && m_collectedNum >= m_requireNum) {
        // A running bounce is stopped first, so that two never pull at the same scale. The last
        // step ends at 1.
        m_tick->stopAllActions();
        m_tick->run(sequence(scaleTo(0.1f, 2.f), scaleTo(0.1f, 0.6f), scaleTo(0.1f, 1.f)));
    }
}

void MissionRequirePlayLayerNode::hideNumber() {
    m_isHideNum = true;
    m_openLabel->setVisible(false);
    m_metLabel->setVisible(false);
    m_numberBack->setVisible(false);
    m_icon->setPosition(getContentSize().center());
}

void MissionRequirePlayLayerNode::writeLabels() {
    const std::string text = fmt::format("{}/{}", m_collectedNum, m_requireNum);
    m_openLabel->setText(text);
    m_metLabel->setText(text);
}
