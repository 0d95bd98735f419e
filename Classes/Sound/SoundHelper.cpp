/*
 * Turns sound names into file names and passes them to the engine's audio service. Effects are
 * dropped while their switch is off, but music is loaded and then paused, so a later resume has
 * something to continue. The three looping tracks and the jingles go through one path that stops
 * the old piece, starts the new one and records the track. That record is what the queries about
 * the current music compare against.
 */
#include "Classes/Sound/SoundHelper.h"

#include "engine/audio/Audio.h"

#include <span>
#include <string>

using namespace engine;

namespace {

// A new effect table has to be added here as well, or init will not preload it. Music stays out,
// because it goes through preloadMusic.
constexpr std::span<const std::string_view> kEffectTables[] = {
    kCommonSoundNames, kSpriteSoundNames,  kSpiritHappySoundNames, kSpiritGrumpySoundNames, kSpiritEraseSoundNames,
    kCoverSoundNames,  kBoosterSoundNames, kBossSoundNames,        kMatchChainSoundNames};

std::string fileOf(std::string_view name) {
    return std::string(name) + ".mp3";
}

} // namespace

void SoundHelper::init() {
    for (const auto table : kEffectTables)
        for (const auto name : table)
            if (!name.empty())
                audio().preloadEffect(fileOf(name));
    for (const auto name : kMusicNames)
        audio().preloadMusic(fileOf(name));
}

void SoundHelper::playSoundEffect(std::string_view name) {
    if (m_isSoundEffectOn && !name.empty())
        audio().playEffect(fileOf(name));
}

void SoundHelper::stopAllSoundEffect() {
    audio().stopAllEffects();
}

void SoundHelper::resumeAllSoundEffect() {
    audio().resumeAllEffects();
}

void SoundHelper::playBackgroundMusic(std::string_view name, bool loop) {
    audio().playMusic(fileOf(name), loop);
    if (!m_isBackgroundEffectOn)
        pauseBackgroundMusic();
}

void SoundHelper::startTrack(Track track, std::string_view name) {
    stopBackgroundMusic();
    // Playing directly through playBackgroundMusic leaves m_track unchanged; only this path
    // records it.
    playBackgroundMusic(name, true);
    m_track = track;
}

bool SoundHelper::isPlaying(Track track) const {
    // Stopping the music does not reset m_track, so the audio service has to be asked as well.
    return m_track == track && audio().isMusicPlaying();
}

void SoundHelper::pauseBackgroundMusic() {
    audio().pauseMusic();
}

void SoundHelper::resumeBackgroundMusic() {
    audio().resumeMusic();
}

void SoundHelper::stopBackgroundMusic() {
    audio().stopMusic();
}

float SoundHelper::getEffectsVolume() const {
    return audio().getEffectsVolume();
}

void SoundHelper::setEffectsVolume(float volume) {
    audio().setEffectsVolume(volume);
}

void SoundHelper::setBackgroundMusicVolume(float volume) {
    audio().setMusicVolume(volume);
}
