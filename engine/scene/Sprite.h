// A node that shows one picture, anchored at its centre.
#pragma once

#include "engine/gfx/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

struct Material;

class Sprite : public Node {
public:
    /// By the name of a sheet's frame or of a file. Never null: an unknown name is logged and shows nothing.
    static Ref<Sprite> create(std::string_view picture) { return make<Sprite>(picture); }
    static Ref<Sprite> create(Picture picture) { return make<Sprite>(std::move(picture)); }
    bool init(std::string_view picture);
    bool init(Picture picture);

    /// The content size becomes the picture's.
    void setPicture(std::string_view name);
    void setPicture(Picture picture);
    const Picture& getPicture() const { return m_picture; }
    const std::string& getPictureName() const { return m_pictureName; }

    /// Draws with a fragment shader (see Graphics::compileShader) and sets one integer uniform of it.
    void setShader(std::string_view shaderFile, std::string uniform, int value);

protected:
    void draw(DrawList& list, const Transform& toWorld, Color tint) override;

private:
    Picture m_picture;
    std::string m_pictureName;
    std::shared_ptr<const Material> m_material;
};

} // namespace engine
