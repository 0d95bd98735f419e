/*
 * Resolves names to pictures, with the frames of loaded sheets ahead of picture files. A file goes
 * through loadTexture(), which shares a texture still in use, and else through readTexture(),
 * which takes the prefetched one or reads the file. The texture table holds weak references, while
 * the frames of a sheet hold strong ones, and so keep its texture in memory.
 */
#include "engine/gfx/Pictures.h"

#include "engine/core/AssetCache.h"
#include "engine/core/Plist.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

// Gives nothing unless there are exactly four whole numbers, none of them negative: "1 2 3" and "1
// 2 3 -4" both fail.
std::optional<std::array<float, 4>> parseFourLengths(std::string_view text) {
    const auto fields = split(text, ' ');
    std::array<float, 4> lengths{};
    if (fields.size() != lengths.size())
        return std::nullopt;
    for (std::size_t index = 0; index < lengths.size(); ++index) {
        const auto length = parseInteger(fields[index]);
        if (!length || *length < 0)
            return std::nullopt;
        lengths[index] = static_cast<float>(*length);
    }
    return lengths;
}

} // namespace

Picture Picture::whole(std::shared_ptr<const Texture> texture) {
    // The size must be read before the next line moves the pointer away.
    const Size size = texture ? texture->size : Size{};
    return {std::move(texture), {{}, size}};
}

Result<SheetFrames> SheetFrames::parse(std::string_view plist) {
    const auto document = parsePlist(plist);
    if (!document)
        return Error{document.error()};
    const Json& frames = (*document)["frames"];
    if (!frames.isObject())
        return Error{"it lists no frames"};

    SheetFrames sheet;
    for (const auto& [name, frame] : frames.members()) {
        const auto rect = parseFourLengths(frame["rect"].asString());
        const auto insets = parseFourLengths(frame.has("insets") ? frame["insets"].asString() : "0 0 0 0");
        // One malformed frame rejects the whole sheet. Missing insets are no error and count as
        // zeros.
        if (!rect || !insets)
            return Error{fmt::format("the rect and insets of {} should be four lengths each", name)};
        const auto [x, y, width, height] = *rect;
        const auto [left, top, right, bottom] = *insets;
        // The frame list does not know its texture; loadSheet() fills it in.
        sheet.byName[name] = {nullptr, {{x, y}, {width, height}}, {left, top, right, bottom}};
    }
    return sheet;
}

void Pictures::prefetch(std::string_view file) {
    // Skips a file whose texture is alive or already on its way. The lookup may add an empty
    // entry, which counts as expired.
    if (!m_textures[std::string(file)].expired() || m_prefetched.contains(file))
        return;
    // A file that cannot be read is reported when it is asked for.
    if (auto bytes = files().read(file))
        m_prefetched.emplace(file, graphics().beginTexture(std::move(*bytes)));
}

void Pictures::loadSheet(std::string_view frameListFile, std::string_view textureFile) {
    // The frame list's name is noted before loading, so a second call returns at once even if the
    // texture could not be read.
    if (!m_sheets.emplace(frameListFile).second)
        return;
    const auto frames = loadAsset<SheetFrames>(frameListFile);
    const auto texture = loadTexture(textureFile);
    for (const auto& [name, frame] : frames->byName)
        m_frames[name] = {texture, frame.region, frame.insets};
}

Picture Pictures::find(std::string_view name) {
    if (name.empty())
        return {};
    const auto frame = m_frames.find(name);
    return frame != m_frames.end() ? frame->second : Picture::whole(loadTexture(name));
}

std::size_t Pictures::getTextureBytes() const {
    std::size_t bytes = 0;
    // Expired entries count for nothing. A texture of 100 by 50 counts 5000 times the size of a
    // Color.
    for (const auto& entry : m_textures)
        if (const auto texture = entry.second.lock())
            bytes += static_cast<std::size_t>(texture->size.width * texture->size.height) * sizeof(Color);
    return bytes;
}

std::shared_ptr<const Texture> Pictures::loadTexture(std::string_view file) {
    // The reference stays good through readTexture(), which leaves this map alone. After a failure
    // the entry stays empty, so the next request tries again.
    auto& cached = m_textures[std::string(file)];
    if (auto texture = cached.lock())
        return texture;

    const auto texture = readTexture(file);
    if (!texture) {
        log::error("{}: {}", file, texture.error());
        return nullptr;
    }
    cached = *texture;
    return *texture;
}

Result<std::shared_ptr<const Texture>> Pictures::readTexture(std::string_view file) {
    // Taking the entry out of the map ensures that the pending texture is called only once.
    if (const auto prefetched = m_prefetched.extract(std::string(file)))
        return prefetched.mapped()();
    const auto bytes = files().read(file);
    return bytes ? graphics().createTexture(*bytes) : Error{bytes.error()};
}

Pictures& pictures() {
    return service<Pictures>();
}

} // namespace engine
