// The play screen's frame: it steps the board and, whenever that has come to rest, judges how the level stands.
#pragma once

class LevelEnd;
class PlayStage;
class Tutorial;

class Referee {
public:
    Referee(PlayStage& stage, Tutorial& tutorial, LevelEnd& levelEnd)
        : m_stage(stage), m_tutorial(tutorial), m_levelEnd(levelEnd) {}

    void stepFrame(float seconds);

private:
    void judge();
    bool isHaveUnUsedBooster() const;
    void playFiveLeftMove();

    PlayStage& m_stage;
    Tutorial& m_tutorial;
    LevelEnd& m_levelEnd;
    bool m_isFiveMovesPlayed = false;
};
