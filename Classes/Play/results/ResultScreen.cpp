/*
 * Holds the opening and closing that both result screens share. Opening loads the layout, allows
 * photo updates for this kind of screen and adds the friends' list. Closing detaches the list's
 * observers and withdraws that permission before the base class closes the dialog, and onClosed()
 * then pops the play screen.
 */
#include "Classes/Play/results/ResultScreen.h"

#include "Classes/Dialogs/Navigator.h"
#include "Classes/Player/Context.h"
#include "Classes/Services/social/FacebookDelegateLayer.h"
#include "Classes/Widgets/LevelRibbon.h"

using namespace engine;

void ResultScreen::initResultScreen(std::string_view layoutFile, FacebookPanelType type) {
    // Set before allowPhotos() is called, which picks the flag to change by it.
    m_type = type;
    initDialog(layoutFile, {.motion = DialogMotion::SlideFar});
    allowPhotos(true);
    m_topList = getPanel().get("facebook_Panel")->addChild(FacebookPanel::create(type));
}

void ResultScreen::showLevelNumber(int missionId) {
    showLevelOnRibbon(getPanel(), missionId);
}

void ResultScreen::allowPhotos(bool isAllowed) const {
    if (m_type == FacebookPanelType::MissionSuccess)
        FacebookDelegateLayer::getInstance().setIsFBPhotosAllowUpdateMissionSuccess(isAllowed);
    else
        FacebookDelegateLayer::getInstance().setIsFBPhotosAllowUpdateMissionFail(isAllowed);
}

void ResultScreen::leave() {
    Context& player = Context::getInstance();
    player.setLastPlayedMission(player.getWillPlayedMission());
    closePanel();
}

void ResultScreen::retryClicked() {
    // The wish to retry is noted before the closing starts, so it is already in place when the
    // play screen is popped.
    Context::getInstance().setIsRetryMission(true);
    leave();
}

void ResultScreen::closePanel() {
    m_topList->removeObservers();
    allowPhotos(false);
    BaseDialog::closePanel();
}

void ResultScreen::onClosed() {
    navigator().popPlay();
}
