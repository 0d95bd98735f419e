// The background tile of one cell. Together they make a checkerboard.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class BoxNode : public engine::Node {
public:
    static engine::Ref<BoxNode> create(int row, int col, int tileCode) {
        return engine::make<BoxNode>(row, col, tileCode);
    }
    bool init(int row, int col, int tileCode);

    void updateSuperTimeBox();
    /// A tile looks the same whatever stands on it.
    void updateTileValue(int /*tileCode*/) {}

private:
    int m_shade = 0;
    engine::Ref<engine::Sprite> m_image;
};
