// Audio that makes no sound: for machines without a device, and for tests, which can see what was played.
#pragma once

#include "engine/audio/Audio.h"

#include <deque>
#include <set>
#include <string>

namespace engine {

// Playing music stores its name, and an empty name stands for silence. Pausing only flips a flag
// and keeps the name, so paused music still counts as playing.
class NullAudio : public Audio {
public:
    void preloadEffect(std::string_view file) override { checkExists(file); }
    void playEffect(std::string_view file) override;
    void stopAllEffects() override {}
    void resumeAllEffects() override {}
    float getEffectsVolume() const override { return m_effectsVolume; }
    void setEffectsVolume(float volume) override { m_effectsVolume = volume; }

    void preloadMusic(std::string_view file) override { checkExists(file); }
    void playMusic(std::string_view file, bool loop) override;
    void pauseMusic() override { m_isMusicPaused = true; }
    void resumeMusic() override { m_isMusicPaused = false; }
    void stopMusic() override { m_music.clear(); }
    bool isMusicPlaying() const override { return !m_music.empty(); }
    void setMusicVolume(float) override {}

    /// The most recent effects, oldest first.
    const std::deque<std::string>& getPlayedEffects() const { return m_playedEffects; }
    // Counts among the remembered effects only, so plays that were pushed out or forgotten are not
    // in the result.
    int countPlayed(std::string_view file) const;
    // Leaves m_checkedFiles alone, so a missing file is not logged again afterwards.
    void forgetPlayed() { m_playedEffects.clear(); }
    const std::string& getMusic() const { return m_music; }
    bool isMusicPaused() const { return m_isMusicPaused; }

private:
    void checkExists(std::string_view file);

    // Names already looked up, whether found or not. The transparent comparison lets contains take
    // a string_view without building a string.
    std::set<std::string, std::less<>> m_checkedFiles;
    std::deque<std::string> m_playedEffects;
    std::string m_music;
    bool m_isMusicPaused = false;
    float m_effectsVolume = 1;
};

} // namespace engine
