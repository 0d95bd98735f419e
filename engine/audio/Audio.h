// Sound effects and one piece of music at a time, by file name.
#pragma once

#include <string_view>

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadEffect(std::string_view file) = 0;
    virtual void playEffect(std::string_view file) = 0;
    virtual void stopAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    /// Volumes run from 0 to 1.
    virtual float getEffectsVolume() const = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual void preloadMusic(std::string_view file) = 0;
    virtual void playMusic(std::string_view file, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    /// True from playMusic to stopMusic, paused or not.
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
};

Audio& audio();

} // namespace engine
