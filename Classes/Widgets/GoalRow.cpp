/*
 * Empties the panel, adds an icon for each goal and then places the children from left to right.
 * The row is measured by the children that were really added, so a goal without an icon leaves no
 * hole.
 */
#include "Classes/Widgets/GoalRow.h"

#include "Classes/Mission/Mission.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kGap = 8;
constexpr int kLeftMargin = 5;

} // namespace

void fillGoalRow(Node& panel, const Mission& mission, int iconWidth, const GoalIconMaker& makeIcon,
                 GoalRowAlignment alignment) {
    panel.removeAllChildren();
    for (const int kind : mission.getGoalKinds())
        panel.addChild(makeIcon(kind, mission.requiredUnitNums[kind]));

    // Whole points keep the icons sharp.
    const Size room = panel.getContentSize();
    // There is one gap fewer than icons: three of 60 points take 3 * 68 - 8 = 196, and in a panel
    // of 300 start at 52.
    const int rowWidth = static_cast<int>(panel.getChildren().size()) * (iconWidth + kGap) - kGap;
    int left = alignment == GoalRowAlignment::Left ? kLeftMargin : (static_cast<int>(room.width) - rowWidth) / 2;
    for (const auto& icon : panel.getChildren()) {
        const int centre = left + iconWidth / 2;
        icon->setAnchor(kCenter);
        icon->setPosition({static_cast<float>(centre), std::trunc(room.height / 2)});
        left += iconWidth + kGap;
    }
}
