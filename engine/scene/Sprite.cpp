/*
 * Keeps one picture with an optional material and queues both on the draw list at the picture's
 * own size. Setting by name ends in the setter that takes a picture, which also resizes the node
 * and forgets the old name. A material, once set, goes along with each later draw until another
 * replaces it.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/AssetCache.h"
#include "engine/gfx/DrawList.h"

namespace engine {
namespace {

struct ShaderFile {
    std::shared_ptr<const Shader> shader;

    static Result<ShaderFile> parse(std::string_view source) {
        const auto compiled = graphics().compileShader(std::string(source));
        return compiled ? Result(ShaderFile{*compiled}) : Error{compiled.error()};
    }
};

} // namespace

bool Sprite::init(std::string_view picture) {
    setAnchor(kCenter);
    setPicture(picture);
    return true;
}

bool Sprite::init(Picture picture) {
    setAnchor(kCenter);
    setPicture(std::move(picture));
    return true;
}

void Sprite::setPicture(std::string_view name) {
    // Copied first because the name may be a view of m_pictureName, which the other setter clears.
    std::string kept(name);
    setPicture(pictures().find(name));
    m_pictureName = std::move(kept);
}

void Sprite::setPicture(Picture picture) {
    m_picture = std::move(picture);
    m_pictureName.clear();
    setContentSize(m_picture.size());
}

void Sprite::setShader(std::string_view shaderFile, std::string uniform, int value) {
    if (const auto shader = loadAsset<ShaderFile>(shaderFile)->shader)
        m_material = std::make_shared<const Material>(Material{shader, std::move(uniform), value});
}

void Sprite::draw(DrawList& list, const Transform& toWorld, Color tint) {
    list.add(m_picture, {{}, m_picture.size()}, toWorld, tint, Blend::Normal, m_material);
}

} // namespace engine
