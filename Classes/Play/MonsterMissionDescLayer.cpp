/*
 * Fills a boss level's card, binds its buttons, and either slides it away or goes on to the play
 * screen.
 */
#include "Classes/Play/MonsterMissionDescLayer.h"

#include "Classes/Dialogs/Navigator.h"
#include "Classes/Player/Context.h"
#include "Classes/Widgets/GoalIcons.h"
#include "engine/scene/Director.h"
#include "engine/ui/MessageBox.h"

using namespace engine;

bool MonsterMissionDescLayer::init() {
    initDialog("MonsterMissionDesc.json");
    getPanel().get("boss")->addChild(MissionMonsterNode::create());
    bindButton("free", [this] { startLevel(); });
    bindCloseButton("close");
    for (const auto* name : {"add1", "add2"})
        bindButton(name, [] { showMessageBox("buy booster", "Alert"); });
    return true;
}

void MonsterMissionDescLayer::closePanel() {
    blockInput();
    // The dialog is dismissed only after the panel has moved down by a full window height.
    getPanel().run(sequence(moveBy(0.3f, {0, -windowSize().height}), call([this] { dismiss(); })));
}

void MonsterMissionDescLayer::startLevel() {
    // Set before the play screen is pushed, since that screen takes the same current mission from
    // Context when it is built.
    Context::getInstance().getCurrentMission()->setKillBossSelectedConfig("hard");
    dismiss();
    navigator().pushPlay();
}
