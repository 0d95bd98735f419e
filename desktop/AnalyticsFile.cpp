/*
 * Turns each event into one line of JSON and appends it, after makeRoom has moved aside a file
 * that the line would push past its limit. The file is opened anew for each line, so no handle is
 * held across the rename.
 */
#include "desktop/AnalyticsFile.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

#include <fstream>
#include <utility>

using namespace engine;

AnalyticsFile::AnalyticsFile(const std::filesystem::path& dataFolder, std::string profile)
    : m_path(dataFolder / "analytics.jsonl"), m_oldPath(dataFolder / "analytics.old.jsonl"),
      m_profile(std::move(profile)) {}

void AnalyticsFile::append(const std::string& event, const std::string& paramsJson) {
    const auto params = Json::parse(paramsJson);
    Json entry;
    entry.set("time", wallClock().seconds());
    entry.set("profile", m_profile);
    entry.set("event", event);
    // Parameters that do not parse are kept as a plain string.
    entry.set("params", params ? *params : Json(paramsJson));
    const std::string line = entry.dump() + '\n';

    // One appending write for each line keeps the lines whole when several profiles play at once.
    const bool isWritten = makeRoom(line.size()) && std::ofstream(m_path, std::ios::app) << line << std::flush;
    // The exchange runs only after a failure, so one object warns once at most.
    if (!isWritten && !std::exchange(m_hasWarned, true))
        log::warning("{}: cannot be written", m_path.string());
}

bool AnalyticsFile::makeRoom(std::size_t bytes) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_path, error);
    // No size usually means no file yet, and the write will show any other trouble. At 262100
    // bytes a line of 44 still fits, and one of 45 starts a new file.
    if (error || size + bytes <= kMaxBytes)
        return true;
    std::filesystem::rename(m_path, m_oldPath, error);
    return !error;
}
