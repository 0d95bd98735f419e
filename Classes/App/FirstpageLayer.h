// The title screen: the logo, and buttons to play, to connect with friends and for the settings.
#pragma once

#include "Classes/Dialogs/WaitOverlays.h"

class GameSettingLayer;

class FirstpageLayer : public engine::Layer {
public:
    /// Also asks the store for purchases that were paid for but never delivered.
    static engine::Ref<engine::Scene> createScene();
    bool init();
    ~FirstpageLayer() override;

private:
    void arrangeForLowWindow(float layoutHeight);
    void spreadButtons(float layoutHeight);
    void bindButtons();
    void listen();

    void leaveForMap();
    static void gotoMapScene();
    void logIn();
    void logOut();
    void updateFacebookBtns();
    void updateStateAfterLoginSuccess();
    void updateStateAfterLogoutSuccess();
    void updateStateAfterRequestFailed();

    // The settings popup has buttons of the same names, so these are looked up before it is added.
    engine::Ref<engine::Node> m_giftBadge;
    engine::Ref<engine::Node> m_logoutButton;
    engine::Ref<GameSettingLayer> m_settings;
    SocialWait m_socialWait;
};
