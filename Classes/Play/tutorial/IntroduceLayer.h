// One step of the tutorial: the screen goes dark but for a hole, a hand shows the swap, and only the two pieces to
// swap can be touched. The step's layout is as large as a full board and lies exactly over it.
#pragma once

#include "engine/scene/Layers.h"

class IntroduceLayer : public engine::Layer {
public:
    static engine::Ref<IntroduceLayer> create(int level, int step, std::function<void()> onSkip) {
        return engine::make<IntroduceLayer>(level, step, std::move(onSkip));
    }
    bool init(int level, int step, std::function<void()> onSkip);

    /// Follows a board that had to shrink.
    void setContentScaleV(float scale);
    /// The point is on one of the two pieces.
    bool isEndUnitSwapable(engine::Vec2 point) const;
    void stopGuideAction();

private:
    bool swallowsTouch(engine::Vec2 point) const;

    engine::Ref<engine::Node> m_layout;
    engine::Ref<engine::Node> m_hand;
    // In world space.
    engine::Rect m_hole;
    engine::Rect m_firstPiece;
    engine::Rect m_secondPiece;
};

/// A rounded stencil of any size, for a hole that no layout describes.
class IntroduceStencilNode : public engine::Node {
public:
    static engine::Ref<IntroduceStencilNode> create(int width, int height) {
        return engine::make<IntroduceStencilNode>(width, height);
    }
    bool init(int width, int height);
};
