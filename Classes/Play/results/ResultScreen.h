// What the level-won and level-failed screens share: the level's number, the friends' top list, and the way back to
// the map, which learns from Context what the player chose.
#pragma once

#include "Classes/Dialogs/BaseDialog.h"
#include "Classes/Social/FacebookPanel.h"

class ResultScreen : public BaseDialog {
public:
    void closePanel() override;

protected:
    void initResultScreen(std::string_view layoutFile, FacebookPanelType type);
    void showLevelNumber(int missionId);
    FacebookPanel& getTopList() const { return *m_topList; }

    /// Both note the level as the last one played, and close the screen.
    void leave();
    void retryClicked();

private:
    void allowPhotos(bool isAllowed) const;
    void onClosed() override;

    FacebookPanelType m_type = FacebookPanelType::MissionSuccess;
    engine::Ref<FacebookPanel> m_topList;
};
