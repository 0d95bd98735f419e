/*
 * Resolves asset names against an ordered list of folders below one root, then loads the file
 * found as raw bytes.
 */
#include "engine/core/Files.h"

#include "engine/core/Services.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

Result<std::string> Files::find(std::string_view name) const {
    // The error code keeps a failed check from throwing; such a path, like a folder, counts as no
    // file.
    const auto isFile = [](const std::string& path) {
        std::error_code ignored;
        return std::filesystem::is_regular_file(path, ignored);
    };
    // The first match wins, so an earlier folder can override a file of the same name.
    for (const std::string& folder : m_searchPaths)
        if (auto path = fmt::format("{}/{}/{}", m_root, folder, name); isFile(path))
            return path;
    if (auto path = fmt::format("{}/{}", m_root, name); isFile(path))
        return path;
    return Error{"no such file among the assets"};
}

Result<std::string> Files::read(std::string_view name) const {
    auto path = find(name);
    if (!path)
        return path;
    std::ifstream file(*path, std::ios::binary);
    if (!file)
        return Error{"the file cannot be opened"};
    // An empty file yields an empty string, not an error.
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

Files& files() {
    return service<Files>();
}

} // namespace engine
