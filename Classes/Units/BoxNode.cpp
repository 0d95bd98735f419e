#include "Classes/Units/BoxNode.h"

#include "Classes/Mission/MatrixDataHelper.h"
#include "engine/scene/Sprite.h"

#include <fmt/core.h>

using namespace engine;

namespace {

// Each look is two pictures with successive numbers, a light one and a dark one.
constexpr int kFirstPlainTile = 1;
constexpr int kFirstSuperTimeTile = 3;

std::string tilePicture(int number) {
    return fmt::format("gz_0{}.png", number);
}

} // namespace

bool BoxNode::init(int row, int col, int tileCode) {
    m_shade = (row + col) % 2;
    m_image = Sprite::create(tilePicture(kFirstPlainTile + m_shade));
    m_image->setAnchor(kLowerLeft);
    setContentSize(m_image->getContentSize());
    setAnchor(kCenter);
    if (!MatrixDataHelper::isTransparentTile(tileCode))
        addChild(m_image);
    return true;
}

void BoxNode::updateSuperTimeBox() {
    m_image->setPicture(tilePicture(kFirstSuperTimeTile + m_shade));
}
