// The widgets that show a level's goals before and after play. Creation gives null for a kind that has no icon.
#pragma once

#include "engine/scene/Node.h"

/// A goal's icon alone, on the pre-level panel.
class MissionRequireNode : public engine::Node {
public:
    static engine::Ref<MissionRequireNode> create(int kind) { return engine::make<MissionRequireNode>(kind); }
    static int getNodeWidth();
    bool init(int kind);
};

/// An icon over its count, in the popup that opens a level.
class MissionRequirePopNode : public engine::Node {
public:
    static engine::Ref<MissionRequirePopNode> create(int kind, int count) {
        return engine::make<MissionRequirePopNode>(kind, count);
    }
    static int getNodeWidth() { return MissionRequireNode::getNodeWidth(); }
    bool init(int kind, int count);

    void hideNumber() { m_countLabel->setVisible(false); }

private:
    engine::Ref<engine::Node> m_countLabel;
};

/// An icon with what was collected, ticked or crossed, on the screens of a lost level.
class MissionFailRequiredNode : public engine::Node {
public:
    static engine::Ref<MissionFailRequiredNode> create(int kind, int required, int collected) {
        return engine::make<MissionFailRequiredNode>(kind, required, collected);
    }
    static int getNodeWidth();
    bool init(int kind, int required, int collected);

    int getUnitType() const { return m_unitType; }
    int getRequireNum() const { return m_requireNum; }
    int getCollectedNum() const { return m_collectedNum; }

private:
    int m_unitType = 0;
    int m_requireNum = 0;
    int m_collectedNum = 0;
};

/// Stands in for the goal icons on the pre-level panel of a boss level.
class MissionMonsterNode : public engine::Node {
public:
    static engine::Ref<MissionMonsterNode> create() { return engine::make<MissionMonsterNode>(); }
    bool init();
};
