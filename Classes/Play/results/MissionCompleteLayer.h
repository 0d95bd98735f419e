// The screen of a level that was won: its stars and score, sharing them, and the friend who was overtaken.
#pragma once

#include "Classes/Play/results/ResultScreen.h"

class Mission;
class ReminderDialog;

class MissionCompleteLayer : public ResultScreen {
public:
    static engine::Ref<MissionCompleteLayer> create() { return engine::make<MissionCompleteLayer>(); }
    bool init();
    ~MissionCompleteLayer() override;

    /// Also counts the win and uploads the best scores.
    void initMissionData(const Mission& mission);

private:
    void onShown() override { showCompleteEffect(); }
    void showCompleteEffect();
    /// Shows this share, from 0 to 1, of the final percent.
    void showPercentInCreaseEffect(float share);
    void checkIfOvertookFriends();
    void nextClicked();
    /// The map then points at the next level.
    void closeClicked();

    void shareClicked();
    void reminderDialogBtnClicked();
    void shareMissionScore() const;
    void updateStateAfterLoginSuccess();
    void updateStateAfterMessageSendSuccess() const;

    int m_level = 0;
    int m_grade = 0;
    int m_score = 0;
    int m_percent = 0;
    engine::Ref<ReminderDialog> m_reminder;
    bool m_isPostPending = false;
    bool m_isBeatDialogShown = false;
};
