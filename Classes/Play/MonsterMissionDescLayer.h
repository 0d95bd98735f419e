// A card that introduces a boss level and starts it. The map shows its pre-level panel instead.
#pragma once

#include "Classes/Dialogs/BaseDialog.h"

class MonsterMissionDescLayer : public BaseDialog {
public:
    static engine::Ref<MonsterMissionDescLayer> create() { return engine::make<MonsterMissionDescLayer>(); }
    bool init();

    /// Drops off the foot of the window.
    void closePanel() override;

private:
    void startLevel();
};
