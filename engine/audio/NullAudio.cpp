/*
 * Records what would have been played instead of sounding it, and looks up each named file so that
 * a missing one shows in the log.
 */
#include "engine/audio/NullAudio.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

void NullAudio::playEffect(std::string_view file) {
    constexpr std::size_t kRememberedEffects = 1000;
    checkExists(file);
    // The 1001st effect pushes out the oldest, so a long run cannot grow the record without end.
    if (m_playedEffects.size() == kRememberedEffects)
        m_playedEffects.pop_front();
    m_playedEffects.emplace_back(file);
}

void NullAudio::playMusic(std::string_view file, bool /*loop*/) {
    checkExists(file);
    m_music = file;
    m_isMusicPaused = false;
}

int NullAudio::countPlayed(std::string_view file) const {
    return static_cast<int>(std::ranges::count(m_playedEffects, file));
}

void NullAudio::checkExists(std::string_view file) {
    if (m_checkedFiles.contains(file))
        return;
    // Noted before the search, so a missing file is logged once.
    m_checkedFiles.emplace(file);
    if (const auto path = files().find(file); !path)
        log::error("{}: {}", file, path.error());
}

} // namespace engine
