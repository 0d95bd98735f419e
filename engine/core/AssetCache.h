// Parsed assets by file name, so that each is read once.
#pragma once

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"

#include <map>

namespace engine {

template <class Asset>
struct AssetCache {
    std::map<std::string, std::shared_ptr<const Asset>, std::less<>> byName;
};

/// The file as read by `static Result<Asset> Asset::parse(std::string_view)`. When it is missing or malformed that
/// is logged once, with the file's name and the reason, and an empty asset stands in for it.
template <class Asset>
std::shared_ptr<const Asset> loadAsset(std::string_view name) {
    auto& cache = service<AssetCache<Asset>>().byName;
    if (const auto found = cache.find(name); found != cache.end())
        return found->second;

    const auto text = files().read(name);
    Result<Asset> parsed = text ? Asset::parse(*text) : Error{text.error()};
    if (!parsed)
        log::error("{}: {}", name, parsed.error());
    return cache[std::string(name)] = std::make_shared<const Asset>(parsed ? std::move(*parsed) : Asset{});
}

} // namespace engine
