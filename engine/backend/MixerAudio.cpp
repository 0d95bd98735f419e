#include "engine/backend/MixerAudio.h"

#include "engine/backend/Sdl.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <map>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectsAtOnce = 24;
constexpr int kEveryChannel = -1;
/// A cascade asks for one effect many times in a frame, and stacked copies would only distort.
constexpr Uint64 kShortestRepeatMilliseconds = 30;

int toMixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

/// Sounds by file name. One that fails to load is logged once and stays null.
template <class Sound, auto loadFile, auto destroy>
class SoundCache {
public:
    Sound* get(std::string_view file) {
        const auto [entry, isNew] = m_sounds.try_emplace(std::string(file));
        if (isNew) {
            const auto path = files().find(file);
            entry->second.reset(path ? loadFile(path->c_str()) : nullptr);
            if (!entry->second)
                log::error("{}: {}", file, path ? SDL_GetError() : path.error());
        }
        return entry->second.get();
    }

private:
    std::map<std::string, SdlPointer<Sound, destroy>> m_sounds;
};

/// On a machine without a sound card, the system's sound library complains at length on standard error.
class Hush {
public:
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (!log::isVerbose())
            dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() {
        dup2(m_standardError, STDERR_FILENO);
        close(m_standardError);
    }

private:
    int m_standardError = dup(STDERR_FILENO);
};

struct OpenDevice {
    OpenDevice() = default;
    OpenDevice(const OpenDevice&) = delete;
    OpenDevice& operator=(const OpenDevice&) = delete;
    ~OpenDevice() {
        Mix_CloseAudio();
        Mix_Quit();
    }
};

class MixerAudio : public Audio {
public:
    void preloadEffect(std::string_view file) override { m_effects.get(file); }

    void playEffect(std::string_view file) override {
        Mix_Chunk* effect = m_effects.get(file);
        const Uint64 now = SDL_GetTicks64();
        if (!effect || now < m_restingUntil[effect])
            return;
        m_restingUntil[effect] = now + kShortestRepeatMilliseconds;
        Mix_PlayChannel(kEveryChannel, effect, 0);
    }

    void stopAllEffects() override { Mix_HaltChannel(kEveryChannel); }
    void resumeAllEffects() override { Mix_Resume(kEveryChannel); }
    float getEffectsVolume() const override {
        return static_cast<float>(Mix_Volume(kEveryChannel, -1)) / MIX_MAX_VOLUME;
    }
    void setEffectsVolume(float volume) override { Mix_Volume(kEveryChannel, toMixerVolume(volume)); }

    void preloadMusic(std::string_view file) override { m_music.get(file); }

    void playMusic(std::string_view file, bool loop) override {
        if (Mix_Music* music = m_music.get(file)) {
            Mix_PlayMusic(music, loop ? -1 : 1);
            Mix_ResumeMusic();
        }
    }

    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void stopMusic() override { Mix_HaltMusic(); }
    bool isMusicPlaying() const override { return Mix_PlayingMusic() != 0; }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(toMixerVolume(volume)); }

private:
    OpenDevice m_device; // first, so that it closes after the sounds are freed
    SoundCache<Mix_Chunk, Mix_LoadWAV, Mix_FreeChunk> m_effects;
    SoundCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> m_music;
    std::map<const Mix_Chunk*, Uint64> m_restingUntil;
};

} // namespace

std::unique_ptr<Audio> openMixerAudio() {
    const Hush hush;
    // The device takes our rate, converting if it must: resampling MP3 music piece by piece would click at its loop.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples, nullptr, 0) != 0) {
        log::info("No sound: {}", SDL_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kEffectsAtOnce);
    return std::make_unique<MixerAudio>();
}

} // namespace engine
