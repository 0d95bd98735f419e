// The desktop's analytics: one line of JSON for each event, in analytics.jsonl in the data folder. A full file
// becomes analytics.old.jsonl, in place of the one before.
#pragma once

#include <filesystem>
#include <string>

class AnalyticsFile {
public:
    static constexpr std::uintmax_t kMaxBytes = std::uintmax_t{256} * 1024;

    AnalyticsFile(const std::filesystem::path& dataFolder, std::string profile);

    /// An event that cannot be written is dropped.
    void append(const std::string& event, const std::string& paramsJson = "{}");

private:
    bool makeRoom(std::size_t bytes) const;

    std::filesystem::path m_path;
    std::filesystem::path m_oldPath;
    std::string m_profile;
    bool m_hasWarned = false;
};
