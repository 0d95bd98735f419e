/*
 * Runs one settings popup in three variants, where the SettingType picks the layout and the
 * buttons to bind. The switches keep no state of their own: they write to Context, and
 * initBtnsState then reads it back to choose the visible buttons. In a level, "quit_level" opens a
 * LoseLifePanel whose answer leads to doQuitLevel or cancelQuitLevel. On the other screens, login
 * and logout start a wait that the social notifications end.
 */
#include "Classes/Dialogs/GameSettingLayer.h"

#include "Classes/Dialogs/LoseLifePanel.h"
#include "Classes/Dialogs/Navigator.h"
#include "Classes/Player/Context.h"
#include "Classes/Services/PlatFormUtil.h"
#include "Classes/Services/StatHelper.h"
#include "Classes/Services/social/SocialNotifications.h"
#include "engine/core/Log.h"
#include "platform/SocialPlugin.h"

using namespace engine;

namespace {

constexpr int kConfirmationZ = 2;

/// In the order of SettingType.
constexpr std::string_view kLayouts[] = {"WorldSetting.ExportJson", "Setting.ExportJson", "GameSetting.ExportJson"};

/// Two buttons share each switch's place, and the one that shows tells its state.
struct Switch {
    // Shows while the setting is on, so pressing it turns the setting off.
    std::string_view onButton;
    std::string_view offButton;
    // Pointers to the getter and setter in Context let one loop serve all switches. A new switch
    // needs a row in kSwitches and its two buttons in each of the three layouts.
    bool (Context::*isOn)() const;
    void (Context::*set)(bool on, bool save);
};

constexpr Switch kSwitches[] = {
    {"music_on", "music_off", &Context::getIsBackgroundMusicOn, &Context::setIsBackgroundMusicOn},
    {"sound_on", "sound_off", &Context::getIsSoundEffectOn, &Context::setIsSoundEffectOn},
};

void logQuit() {
    const Mission* mission = Context::getInstance().getCurrentMission();
    // Once its goals are met, a level goes on to its win whatever the answer, and is not left.
    if (mission && mission->isMissionCompleted())
        return;
    // With a limit of 30 moves and 12 left, 18 were used. Without a current mission, the moves and
    // the mission id are both reported as 0.
    const int usedMoves = mission ? mission->moveLimit - mission->getLeftMoveNum() : 0;
    StatHelper::getInstance().logQuitMissionByMenu(mission ? mission->missionId : 0,
                                                   {{"UsedMoveNum", std::to_string(usedMoves)}});
}

} // namespace

bool GameSettingLayer::init(SettingType type, std::function<void()> onQuitLevel) {
    m_type = type;
    m_onQuitLevel = std::move(onQuitLevel);
    // SettingType starts at 1 and the array at 0, so Map, which is 2, takes entry 1,
    // "Setting.ExportJson". The bindings below look their widgets up in this layout and have to
    // come after it.
    initDialog(kLayouts[static_cast<int>(type) - 1], {.motion = DialogMotion::Pop, .isReused = true});

    bindButton("close", [this] { closeSettingPanel(); });
    bindSwitches();
    if (type == SettingType::Play)
        bindPauseButtons();
    else
        bindSocialButtons();
    if (type == SettingType::Map)
        bindButton("main_menu", [] { navigator().showTitle(); });

    initBtnsState();
    updateFBBtnState();
    return true;
}

GameSettingLayer::~GameSettingLayer() {
    log::info("==GameSettingLayer::~GameSettingLayer remove notification observer ====");
}

void GameSettingLayer::showSettingPanel() {
    showPanel();
    // The popup is reused, so the settings and the login may have changed since it was last shown.
    initBtnsState();
    updateFBBtnState();
}

void GameSettingLayer::dismiss() {
    // The popup is reused, so the base call hides it without removing it, and its members can
    // still be used below.
    BaseDialog::dismiss();
    if (m_confirmation)
        m_confirmation->dismiss();
    // Undoes the hiding in askToQuitLevel. Otherwise the next show would bring up a popup without
    // its layout.
    getLayout().setVisible(true);
}

void GameSettingLayer::bindSwitches() {
    for (const Switch& setting : kSwitches) {
        // Capturing `setting` by reference is sound because kSwitches lives as long as the
        // program. Both buttons share this action, since it flips whatever Context holds at the
        // time of the press.
        const auto toggle = [this, &setting] {
            Context& context = Context::getInstance();
            (context.*setting.set)(!(context.*setting.isOn)(), true);
            initBtnsState();
        };
        bindButton(setting.onButton, toggle);
        bindButton(setting.offButton, toggle);
    }
}

void GameSettingLayer::initBtnsState() {
    for (const Switch& setting : kSwitches) {
        const bool isOn = (Context::getInstance().*setting.isOn)();
        get(setting.onButton)->setVisible(isOn);
        get(setting.offButton)->setVisible(!isOn);
    }
}

void GameSettingLayer::bindSocialButtons() {
    bindButton("facebook_connect", [this] { logIn(); });
    bindButton("get20", [this] { logIn(); });
    bindButton("facebook_logout", [this] { logOut(); });
    bindButton("rate", [] { PlatFormUtil::getInstance().rateApp(); });
    // The three outcomes of a request all lead to endSocialWait, so a failed login ends the wait
    // too.
    observe(social::kLogin, [this] { updateStateAfterLoginSuccess(); });
    observe(social::kLogout, [this] { updateStateAfterLogoutSuccess(); });
    observe(social::kSessionFail, [this] { updateStateAfterRequestFailed(); });
}

void GameSettingLayer::updateFBBtnState() {
    // A level's popup has no social buttons bound. The check is made here because init,
    // showSettingPanel and the end of a screen transition call this for every type.
    if (m_type == SettingType::Play)
        return;
    const bool isLoggedIn = socialPlugin().isSessionActive();
    get("get20")->setVisible(Context::getInstance().isFirstLoginGiftOnOffer());
    get("facebook_connect")->setVisible(!isLoggedIn);
    get("facebook_logout")->setVisible(isLoggedIn);
}

void GameSettingLayer::logIn() {
    log::info("call login in in SettingLayer");
    // The wait begins before the request, so that an answer arriving within the call already finds
    // it there to end.
    m_socialWait.begin(*this);
    socialPlugin().logIn();
}

void GameSettingLayer::logOut() {
    log::info("call logout in SettingLayer!");
    m_socialWait.begin(*this);
    socialPlugin().logOut();
}

void GameSettingLayer::updateStateAfterLoginSuccess() {
    log::info("GameSettingLayer::updateStateAfterLoginSuccess ");
    endSocialWait();
}

void GameSettingLayer::updateStateAfterLogoutSuccess() {
    log::info("GameSettingLayer::updateStateAfterLogoutSuccess");
    endSocialWait();
}

void GameSettingLayer::endSocialWait() {
    updateFBBtnState();
    m_socialWait.end();
}

void GameSettingLayer::bindPauseButtons() {
    bindButton("back_to_game", [this] { closeSettingPanel(); });
    bindButton("quit_level", [this] { askToQuitLevel(); });
    const auto onAnswer = [this](bool quits) { quits ? doQuitLevel() : cancelQuitLevel(); };
    // Made once and kept for each later question. It is a child of the popup and not of the
    // layout, so it stays visible when askToQuitLevel hides the layout.
    m_confirmation = addChild(LoseLifePanel::create(onAnswer), kConfirmationZ);
}

void GameSettingLayer::askToQuitLevel() {
    m_confirmation->showPanel();
    // Hides only the layout. The popup's own mask stays behind the question, which has none
    // itself.
    getLayout().setVisible(false);
}

void GameSettingLayer::doQuitLevel() {
    // The popup goes first, so the handler finds it hidden. logQuit precedes the handler because
    // it reads the current mission, which leaving the level may change.
    dismiss();
    logQuit();
    if (m_onQuitLevel)
        m_onQuitLevel();
}

void GameSettingLayer::cancelQuitLevel() {
    // The question has already hidden itself, so bringing the layout back returns the player to
    // the open popup.
    getLayout().setVisible(true);
}
