// One level's button on the world map, with its number and the stars earned.
#pragma once

#include "Classes/Mission/LevelDefinition.h"
#include "engine/ui/Button.h"

enum class MissionNodeState { Locked = 1, Open, Passed };

class MapMissionNode : public engine::Widget {
public:
    static constexpr int kStarCount = 3;

    /// The looks follow the state only once it is set again.
    static engine::Ref<MapMissionNode> create(int level, MissionNodeState state) {
        return engine::make<MapMissionNode>(level, state);
    }
    bool init(int level, MissionNodeState state);

    /// For the owner to bind.
    engine::Button& getButton() const { return *m_button; }
    float getNodeHeight() const { return getContentSize().height; }

    MissionNodeState getMissionNodeState() const { return m_state; }
    bool isLocked() const { return m_state == MissionNodeState::Locked; }
    void setMissionNodeState(MissionNodeState state);
    void setMissionMode(MissionMode mode);
    /// Shows a result at once.
    void initNodeWithInfo(MissionNodeState state, int highScore, int stars);
    void initMissionStateAndGradeStar(MissionNodeState state);

    /// Brings in the stars of a better result one by one, and gives the seconds that takes.
    float updateGrade(int stars);
    float reFinishMission(int /*level*/, int stars) { return updateGrade(stars); }
    /// The burst and the sound of a level that opens.
    void playActiveEffect();
    void activeMission() { m_label->setVisible(true); }
    /// The node has no such animation at present.
    void playNapAnimation() {}

    const std::vector<std::string>& getFriendIDs() const { return m_friendIds; }
    void addFriendID(std::string profileId) { m_friendIds.push_back(std::move(profileId)); }
    int getFriendPhotoNum() const { return m_friendPhotoNum; }
    void setFriendPhotoNum(int count) { m_friendPhotoNum = count; }
    void addFriendPhotoNum(int count) { m_friendPhotoNum += count; }
    void clearFriends();

    int getMissionNum() const { return m_level; }
    void setMissionNum(int level) { m_level = level; }
    int getFinishGrade() const { return m_grade; }
    void setFinishGrade(int stars) { m_grade = stars; }
    int getHighScore() const { return m_highScore; }
    void setHighScore(int score) { m_highScore = score; }
    bool getIsFinished() const { return m_isFinished; }
    void setIsFinished(bool value) { m_isFinished = value; }
    bool getIsHeroIn() const { return m_isHeroIn; }
    void setIsHeroIn(bool value) { m_isHeroIn = value; }
    bool getIsStarShowed() const { return m_isStarShowed; }
    void setIsStarShowed(bool value) { m_isStarShowed = value; }

private:
    void showPictureFor(int stars);
    void showStarBrightEffect(const engine::Node& star);

    int m_level = 0;
    int m_grade = 0;
    int m_highScore = 0;
    MissionNodeState m_state = MissionNodeState::Locked;
    MissionMode m_mode = MissionMode::Classic;
    bool m_isFinished = false;
    bool m_isHeroIn = false;
    bool m_isStarShowed = false;
    std::vector<std::string> m_friendIds;
    int m_friendPhotoNum = 0;

    engine::Ref<engine::Node> m_layout;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Node> m_label;
    std::array<engine::Ref<engine::Widget>, kStarCount> m_stars;
};
