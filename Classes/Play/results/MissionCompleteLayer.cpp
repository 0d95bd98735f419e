/*
 * Runs the screen after a win: initMissionData() copies the results out of the mission and counts
 * the win, then showCompleteEffect() lights the stars while the percent counts up. The check for
 * overtaken friends runs both when that count ends and when the friends' ranks are ready, since
 * either may come last. Sharing posts at once within an active session; otherwise it goes through
 * the reminder and a login, with m_isPostPending carrying the wish across.
 */
#include "Classes/Play/results/MissionCompleteLayer.h"

#include "Classes/Dialogs/SmallDialogs.h"
#include "Classes/Play/Stars.h"
#include "Classes/Player/Context.h"
#include "Classes/Services/ParseCloudHelper.h"
#include "Classes/Services/StatHelper.h"
#include "Classes/Services/social/SocialNotifications.h"
#include "Classes/Social/BeatFriendDialog.h"
#include "Classes/Social/SocialContext.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

constexpr float kStarTime = 0.48f;
constexpr int kPopupZOrder = 100;

} // namespace

bool MissionCompleteLayer::init() {
    initResultScreen("LevelSuccess.ExportJson", FacebookPanelType::MissionSuccess);
    bindButton("close", [this] { closeClicked(); });
    bindButton("button_next", [this] { nextClicked(); });
    bindButton("button_again", [this] { retryClicked(); });
    bindButton("facebook", [this] { shareClicked(); });
    m_reminder = addChild(ReminderDialog::create([this] { reminderDialogBtnClicked(); }), kPopupZOrder);

    observe(social::kLogin, [this] { updateStateAfterLoginSuccess(); });
    observe(social::kWallPostPublished, [this] { updateStateAfterMessageSendSuccess(); });
    observe(social::kBeatInfoReady, [this] { checkIfOvertookFriends(); });
    return true;
}

MissionCompleteLayer::~MissionCompleteLayer() {
    log::info("====MissionCompleteLayer::~MissionCompleteLayer====");
}

void MissionCompleteLayer::initMissionData(const Mission& mission) {
    m_level = mission.missionId;
    // The grade also serves as the number of star widgets to look up, so it must not exceed the
    // three that exist: a grade of 5 counts as 3.
    m_grade = std::min(mission.getFinishGrade(), kStarCount);
    m_score = mission.getFinishScore();
    m_percent = mission.getFinishPercent();
    showLevelNumber(m_level);
    // The figure starts at 0%, so the final percent does not show before the count-up.
    showPercentInCreaseEffect(0);
    getPanel().get("score_Panel")->get<Label>("font_score")->setText(std::to_string(m_score));

    ParseCloudHelper::getInstance().saveGameLevelData();
    Context::getInstance().addMissionSuccessCounter(m_level);
}

// Star `index` waits index * 0.48 s and then fades in for 0.48 s: three stars start at 0, 0.48 and
// 0.96 s, and the last is lit at 1.44 s. The percent runs for grade * 0.48 s and so ends together
// with the last star. With a grade of 0 no star is touched and the count has no length.
void MissionCompleteLayer::showCompleteEffect() {
    for (int index = 0; index < m_grade; ++index) {
        Widget& star = *findStar(getPanel(), index);
        star.setOpacity(0);
        star.run(sequence(delay(static_cast<float>(index) * kStarTime), fadeIn(kStarTime),
                          call([&star, index] { lightStar(star, index, 1); })));
    }
    const auto countUp = [this](float share) { showPercentInCreaseEffect(share); };
    run(sequence(tween(static_cast<float>(m_grade) * kStarTime, countUp), call([this] { checkIfOvertookFriends(); })));
}

void MissionCompleteLayer::showPercentInCreaseEffect(float share) {
    // The cast drops the fraction: with a final 87 percent, a share of 0.5 shows 43% and a share
    // of 1 the full 87%.
    const auto percent = static_cast<int>(share * static_cast<float>(m_percent));
    getPanel().get<Label>("font_num")->setText(fmt::format("{}%", percent));
}

void MissionCompleteLayer::checkIfOvertookFriends() {
    const FacebookPanel& topList = getTopList();
    // A call that comes too early returns without leaving a mark, so the later of the two triggers
    // can still open the dialog. Once it has been shown, further calls do nothing.
    if (m_isBeatDialogShown || !isOpen() || !topList.isBeatInfoReady())
        return;
    const int oldRank = SocialContext::getInstance().getMissionRankBeforePlay(m_level);
    // A smaller rank is better: moving from 5 to 3 goes on, while staying at 3 stops here.
    if (topList.getMyRank() >= oldRank) {
        log::info("排名并未上升!newRank={}, oldRank ={}", topList.getMyRank(), oldRank);
        return;
    }
    // Drawing level, or passing friends below the nine shown, overtakes nobody whom the dialog could show.
    if (!topList.getBeatFriendUser())
        return;
    const auto dialog = BeatFriendDialog::create();
    dialog->updateMyInfo(socialPlugin().getCurrentUser(), topList.getMyScore(), topList.getMyRank());
    dialog->updateFriendInfo(topList.getBeatFriendUser(), topList.getBeatFriendScore(), topList.getBeatFriendRank());
    openDialog(*this, dialog, kPopupZOrder);
    m_isBeatDialogShown = true;
}

void MissionCompleteLayer::nextClicked() {
    Context::getInstance().setIsPlayNextMission(true);
    closeClicked();
}

void MissionCompleteLayer::closeClicked() {
    // leave() notes the level to play as the last one played, so it has to run before that level
    // moves on. After level 12 it stores 12 and the next becomes 13; in the other order 13 would
    // be stored as played.
    leave();
    Context& player = Context::getInstance();
    player.setWillPlayedMission(player.getWillPlayedMission() + 1);
}

void MissionCompleteLayer::shareClicked() {
    log::info("share button clicked!");
    if (socialPlugin().isSessionActive())
        shareMissionScore();
    else
        m_reminder->showPanel();
}

void MissionCompleteLayer::reminderDialogBtnClicked() {
    m_reminder->closePanel();
    // Set before logIn(), in case the login reports its success before that call returns.
    m_isPostPending = true;
    socialPlugin().logIn();
}

void MissionCompleteLayer::shareMissionScore() const {
    log::info("MissionCompleteLayer::shareMissionScore");
    // Checked here as well, because the login notice also leads here and not just the button that
    // has already looked.
    if (!socialPlugin().isSessionActive())
        return;
    const auto boast = fmt::format("I just completed level {}, scored {} and got {} stars!", m_level, m_score, m_grade);
    socialPlugin().postOnWall({
        .heading = "Quillbrock",
        .caption = "Challenge Me!",
        .message = boast,
        .description = boast,
        .pictureLink = QUILLBROOK_PICTURE_LINK,
        .pageLink = QUILLBROOK_PAGE_LINK,
    });
}

void MissionCompleteLayer::updateStateAfterLoginSuccess() {
    log::info("MissionCompleteLayer::updateStateAfterLoginSuccess");
    // Reads and clears the wish in one step, so one reminder leads to one post at most, and a
    // login with no wish pending posts nothing.
    if (std::exchange(m_isPostPending, false))
        shareMissionScore();
}

// The share is logged when the post has been published, not when the button is tapped, so an
// abandoned post is not counted.
void MissionCompleteLayer::updateStateAfterMessageSendSuccess() const {
    StatHelper::getInstance().logFBShare(m_level,
                                         {{"Score", std::to_string(m_score)}, {"Grade", std::to_string(m_grade)}});
}
