/*
 * Builds the overlay of one tutorial step and decides which touches pass through it. init() puts
 * the darkness and the layout into a clipping node whose stencil is the layout's mask image, with
 * the hand above them. setContentScaleV() derives the hole, the two touch areas and the hand's
 * path from the scaled layout. The touch tests read only those stored rectangles, so a change of
 * scale has to go through that method.
 */
#include "Classes/Play/tutorial/IntroduceLayer.h"

#include "Classes/Widgets/Tap.h"
#include "engine/core/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

constexpr float kHandTravelTime = 0.4f;
constexpr float kHandRestTime = 0.64f;
constexpr int kDarkness = 220;
constexpr int kHandZOrder = 100;

/// It keeps its size on a shrunken board, so that it stays easy to hit.
Rect touchArea(const Node& piece) {
    return Rect::around(piece.getWorldPosition(), piece.getBoundingBox().size);
}

/// With its middle here, the hand has its fingertip on the piece.
Vec2 lowerRightOf(const Rect& piece) {
    // The origin is the lower left corner: a piece at (100, 200) that is 70 wide gives (170, 200).
    return piece.origin + Vec2{piece.size.width, 0};
}

} // namespace

bool IntroduceLayer::init(int level, int step, std::function<void()> onSkip) {
    m_layout = loadLayout(fmt::format("level{}_{}.ExportJson", level, step));
    m_layout->setAnchor(kCenter);
    m_layout->setPosition(windowSize().center());
    bindTap(*m_layout->get<Widget>("skip_button"), std::move(onSkip));

    const auto clipping = addChild(ClippingNode::create(m_layout->get("maskimg")), 1);
    // Inverted, the stencil keeps the darkness out of the mask's shape, so the board shows through
    // there.
    clipping->setInverted(true);
    clipping->addChild(ColorLayer::create(Color::black(kDarkness)))->addChild(m_layout, 1);
    m_hand = addChild(Sprite::create("hander_zhiyin.png"), kHandZOrder);
    // Even at full size this call is needed: it fills the rectangles and starts the hand.
    setContentScaleV(1);

    setTouchListener({
        .began = [this](Vec2 point) { return swallowsTouch(point); },
        .moved = [](Vec2) { log::info("test on touch moved"); },
        .ended = [](Vec2) { log::info("test on touch ended"); },
    });
    return true;
}

void IntroduceLayer::setContentScaleV(float scale) {
    // The scale is set first, because the world positions read below depend on it.
    m_layout->setScale(scale);
    m_hole = m_layout->get("maskimg")->getWorldBox();
    m_firstPiece = touchArea(*m_layout->get("swapone"));
    m_secondPiece = touchArea(*m_layout->get("swaptwo"));

    // Ends the loop of an earlier call, which would go on moving between the old places.
    m_hand->stopAllActions();
    m_hand->setPosition(lowerRightOf(m_secondPiece));
    m_hand->run(forever(sequence(moveTo(kHandTravelTime, lowerRightOf(m_firstPiece)),
                                 moveTo(kHandTravelTime, lowerRightOf(m_secondPiece)), delay(kHandRestTime))));
}

bool IntroduceLayer::isEndUnitSwapable(Vec2 point) const {
    // The hole is tested too, because the touch areas keep their size and can reach past the hole
    // of a shrunken board.
    return m_hole.contains(point) && (m_firstPiece.contains(point) || m_secondPiece.contains(point));
}

bool IntroduceLayer::swallowsTouch(Vec2 point) const {
    // True claims the touch and keeps it from the board; false lets it through to the pieces.
    if (!isEndUnitSwapable(point))
        return true;
    log::info("click sprite in stencil area!");
    return false;
}

void IntroduceLayer::stopGuideAction() {
    m_hand->stopAllActions();
    setVisible(false);
}

bool IntroduceStencilNode::init(int width, int height) {
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
    const auto shape = addChild(Image::create("9mask.png"));
    shape->setAnchor(kLowerLeft);
    shape->stretchTo(getContentSize());
    return true;
}
