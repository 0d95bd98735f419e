// The settings popup of the title screen and the map, which is also the pause popup of a level.
#pragma once

#include "Classes/Dialogs/BaseDialog.h"
#include "Classes/Dialogs/WaitOverlays.h"

class LoseLifePanel;

enum class SettingType { Firstpage = 1, Map, Play };

class GameSettingLayer : public BaseDialog {
public:
    /// `onQuitLevel` is for the pause popup: the player has confirmed, and the popup is already hidden.
    static engine::Ref<GameSettingLayer> create(SettingType type, std::function<void()> onQuitLevel = {}) {
        return engine::make<GameSettingLayer>(type, std::move(onQuitLevel));
    }
    bool init(SettingType type, std::function<void()> onQuitLevel);
    ~GameSettingLayer() override;

    void showSettingPanel();
    void closeSettingPanel() { closePanel(); }
    /// Takes an open quit confirmation with it, so a level that has ended meanwhile cannot be quit as well.
    void dismiss() override;

    /// Makes the music and sound switches show the stored settings.
    void initBtnsState();
    /// Offers login or logout, whichever is possible.
    void updateFBBtnState();

protected:
    void onEnterTransitionDidFinish() override { updateFBBtnState(); }

private:
    void bindSwitches();
    void bindSocialButtons();
    void bindPauseButtons();
    void logIn();
    void logOut();
    void updateStateAfterLoginSuccess();
    void updateStateAfterLogoutSuccess();
    void updateStateAfterRequestFailed() { endSocialWait(); }
    void endSocialWait();
    void askToQuitLevel();
    void doQuitLevel();
    void cancelQuitLevel();

    SettingType m_type = SettingType::Firstpage;
    std::function<void()> m_onQuitLevel;
    engine::Ref<LoseLifePanel> m_confirmation;
    SocialWait m_socialWait;
};
