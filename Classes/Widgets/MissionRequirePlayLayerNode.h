// One goal's counter in the play screen's header. What it is told was collected goes on to the current Mission.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

class MissionRequirePlayLayerNode : public engine::Node {
public:
    /// Null for a kind that has no icon.
    static engine::Ref<MissionRequirePlayLayerNode> create(int kind, int required) {
        return engine::make<MissionRequirePlayLayerNode>(kind, required);
    }
    static int getNodeWidth();
    bool init(int kind, int required);

    int getUnitType() const { return m_unitType; }
    void setUnitType(int value) { m_unitType = value; }
    int getRequireNum() const { return m_requireNum; }
    void setRequireNum(int value) { m_requireNum = value; }
    int getLeftNum() const { return m_leftNum; }
    /// Never below 0.
    void setLeftNum(int left);
    bool getIsCompleted() const { return m_isCompleted; }
    void setIsCompleted(bool value) { m_isCompleted = value; }
    bool getIsHideNum() const { return m_isHideNum; }
    void setIsHideNum(bool value) { m_isHideNum = value; }

    /// Counts collected units. The labels wait for updateLeftNum, so that they change when the flight lands.
    void addFinishNum(int count);
    void updateLeftNum();
    /// Leaves only the icon, as boss levels show it.
    void hideNumber();

private:
    void writeLabels();

    int m_unitType = 0;
    int m_requireNum = 0;
    int m_leftNum = 0;
    int m_collectedNum = 0;
    bool m_isCompleted = false;
    bool m_isHideNum = false;
    engine::Ref<engine::Node> m_icon;
    engine::Ref<engine::Node> m_tick;
    engine::Ref<engine::Node> m_numberBack;
    engine::Ref<engine::Label> m_openLabel;
    engine::Ref<engine::Label> m_metLabel;
};
