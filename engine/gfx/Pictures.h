// Pictures by name: the frames of the loaded sprite sheets, or else picture files.
#pragma once

#include "engine/gfx/Graphics.h"

#include <array>
#include <map>
#include <set>

namespace engine {

/// The borders of a nine-slice picture, which keep their size when it is stretched.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// A part of a texture. An empty picture has no size and draws nothing.
struct Picture {
    std::shared_ptr<const Texture> texture;
    Rect region{}; ///< in pixels, from the texture's top-left corner
    Insets insets{};

    static Picture whole(std::shared_ptr<const Texture> texture);
    /// The part at `area`, measured from this picture's top-left corner.
    Picture part(const Rect& area) const { return {texture, {region.origin + area.origin, area.size}}; }
    Size size() const { return region.size; }
};

/// The frame list of a sprite sheet.
struct SheetFrames {
    std::map<std::string, Picture> byName;

    static Result<SheetFrames> parse(std::string_view plist);
};

class Pictures {
public:
    /// Starts reading a picture file that will soon be wanted, so that asking for it then takes less time.
    void prefetch(std::string_view file);

    /// Keeps the sheet for the rest of the run. Loading it again does nothing.
    void loadSheet(std::string_view frameListFile, std::string_view textureFile);

    /// The empty name gives the empty picture; so does an unknown one, after an error in the log.
    /// A picture file stays in memory only while something uses it.
    Picture find(std::string_view name);

    /// The memory that the loaded sheets and picture files take.
    std::size_t getTextureBytes() const;

    /// The key of a packed texture archive. Textures here are plain files, so it is only kept.
    void setTextureKeyPart(std::size_t index, std::uint32_t part) { m_textureKey.at(index) = part; }
    const std::array<std::uint32_t, 4>& getTextureKey() const { return m_textureKey; }

private:
    std::shared_ptr<const Texture> loadTexture(std::string_view file);
    Result<std::shared_ptr<const Texture>> readTexture(std::string_view file);

    std::set<std::string, std::less<>> m_sheets;
    std::map<std::string, Picture, std::less<>> m_frames;
    std::map<std::string, std::weak_ptr<const Texture>, std::less<>> m_textures;
    std::map<std::string, PendingTexture, std::less<>> m_prefetched;
    std::array<std::uint32_t, 4> m_textureKey{};
};

Pictures& pictures();

} // namespace engine
