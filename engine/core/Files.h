// Finds and reads the program's assets.
#pragma once

#include "engine/core/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    explicit Files(std::string assetsFolder) : m_root(std::move(assetsFolder)) {}

    /// Folders below the assets folder, which itself is searched last.
    void setSearchPaths(std::vector<std::string> folders) { m_searchPaths = std::move(folders); }
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }
    const std::string& getRoot() const { return m_root; }

    /// The full path of an asset.
    Result<std::string> find(std::string_view name) const;
    Result<std::string> read(std::string_view name) const;

private:
    std::string m_root;
    std::vector<std::string> m_searchPaths;
};

Files& files();

} // namespace engine
