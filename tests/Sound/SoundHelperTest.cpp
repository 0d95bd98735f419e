/*
 * Checks which effect names and which music track the sound helper hands to the fixture's audio,
 * and what it then reports about the running track.
 */
#include "Classes/Sound/SoundHelper.h"

#include "tests/support/EngineTest.h"

class SoundHelperTest : public EngineTest {
protected:
    SoundHelper& sound = SoundHelper::getInstance();
};

TEST_F(SoundHelperTest, EveryNameHasItsFile) {
    sound.init();
    EXPECT_EQ(takeErrors(), std::vector<std::string>{});
}

TEST_F(SoundHelperTest, EffectsPlayOnlyWhenSwitchedOnAndNamed) {
    sound.playButtonClicked();
    sound.playSoundEffect(kSpiritHappySoundNames[0]);
    sound.setIsSoundEffectOn(false);
    sound.playPanelShowHide();
    // Three calls leave one entry: the first name in the table yields no sound, and the panel
    // sound comes after effects were switched off.
    EXPECT_EQ(sounds().getPlayedEffects(), std::deque<std::string>{"Button_Clicked.mp3"});
}

TEST_F(SoundHelperTest, AJingleCountsAsTheTrackItInterrupts) {
    sound.playBackgroundInGame();
    sound.playMissionComplete();
    EXPECT_EQ(sounds().getMusic(), "Music_LevelWon.mp3");
    EXPECT_TRUE(sound.isPlayingGameBGMusic());
    EXPECT_FALSE(sound.isPlayingMapBGMusic());
    sound.stopBackgroundMusic();
    EXPECT_FALSE(sound.isPlayingGameBGMusic());
}
