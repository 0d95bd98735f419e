// Plays sounds and music by name, honouring the player's two switches.
#pragma once

#include "Classes/Sound/SoundNames.h"
#include "engine/core/Services.h"

class SoundHelper : public engine::Singleton<SoundHelper> {
public:
    /// Preloads every sound.
    void init();

    /// The empty name plays nothing.
    void playSoundEffect(std::string_view name);
    void playButtonClicked() { playSoundEffect(SoundName::kButtonClicked); }
    void playPanelShowHide() { playSoundEffect(SoundName::kPopUpBoxOpen); }
    void stopAllSoundEffect();
    void resumeAllSoundEffect();

    /// With the music switched off the piece starts paused, ready for when it is switched on.
    void playBackgroundMusic(std::string_view name, bool loop);
    void playBackgroundMap() { startTrack(Track::Map, SoundName::kMusicMap); }
    void playBackgroundInGame() { startTrack(Track::InGame, SoundName::kMusicInGame); }
    void playBackgroundBossGame() { startTrack(Track::Boss, SoundName::kMusicBossInGame); }
    // These jingles count as part of the track that they interrupt.
    void playMissionFailed() { startTrack(m_track, SoundName::kMusicLevelFail); }
    void playMissionComplete() { startTrack(m_track, SoundName::kMusicLevelWon); }
    void playMissionSuperTime() { startTrack(m_track, SoundName::kMusicSuperTime); }

    bool isPlayingMapBGMusic() const { return isPlaying(Track::Map); }
    bool isPlayingGameBGMusic() const { return isPlaying(Track::InGame); }
    bool isPlayingBossBGMusic() const { return isPlaying(Track::Boss); }
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();

    float getEffectsVolume() const;
    void setEffectsVolume(float volume);
    void setBackgroundMusicVolume(float volume);

    // Mirrors of the player's saved settings: change those, not these.
    bool getIsSoundEffectOn() const { return m_isSoundEffectOn; }
    void setIsSoundEffectOn(bool on) { m_isSoundEffectOn = on; }
    bool getIsBackgroundEffectOn() const { return m_isBackgroundEffectOn; }
    void setIsBackgroundEffectOn(bool on) { m_isBackgroundEffectOn = on; }

private:
    enum class Track { None, Map, InGame, Boss };

    void startTrack(Track track, std::string_view name);
    bool isPlaying(Track track) const;

    Track m_track = Track::None;
    bool m_isSoundEffectOn = true;
    bool m_isBackgroundEffectOn = true;
};
