// Turns touches on the board into swaps, and into the target of a booster that waits for one.
#pragma once

#include "engine/scene/Node.h"

class BoosterBar;
class PlayStage;
class Tutorial;
class UnitSprite;

class BoardGesture {
public:
    BoardGesture(PlayStage& stage, Tutorial& tutorial, BoosterBar& boosterBar)
        : m_stage(stage), m_tutorial(tutorial), m_boosterBar(boosterBar) {}

    engine::TouchListener makeListener();
    bool canSwap() const;

private:
    bool canPick() const;
    bool beginTouch(engine::Vec2 point);
    void moveTouch(engine::Vec2 point);
    void endTouch(engine::Vec2 point);
    void swapUnit(const engine::Ref<UnitSprite>& picked, const engine::Ref<UnitSprite>& target);
    /// Null once the piece has left the board: a finger may stay down through any number of cascades.
    engine::Ref<UnitSprite> getPick() const;

    PlayStage& m_stage;
    Tutorial& m_tutorial;
    BoosterBar& m_boosterBar;
    engine::Weak<UnitSprite> m_selectedUnit;
};
