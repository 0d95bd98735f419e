// The boosters used during a level: buying one, choosing it, aiming it, and the end of its use.
#pragma once

#include "Classes/Shop/Storefront.h"

class IAPBooster;
class PlayMainFooterNode;
class PlayStage;
class Tutorial;
class UnitSprite;

class BoosterBar {
public:
    /// Adds the footer to the screen.
    BoosterBar(PlayStage& stage, const Tutorial& tutorial, std::function<void()> onPause);

    float getHeight() const;
    /// A booster is being bought, is chosen, or is at work.
    bool isBusy() const;
    /// Announces the boosters that this level unlocks.
    void checkIfNewBoosterUnLocked();

    /// Starts or ends the use of a booster.
    void showIAPBoosterUsePanel(IAPBooster& booster, bool starts);
    /// A touch has ended at `point`; `picked` is the piece on which it began, or null.
    void aimAt(const engine::Ref<UnitSprite>& picked, engine::Vec2 point);

private:
    bool isReadForUseBooster() const;
    void startUse(IAPBooster& booster);
    void endUse(IAPBooster& booster);
    void describe(const IAPBooster& booster);
    void apply(const engine::Ref<UnitSprite>& target);
    void playAddFiveMove(IAPBooster& booster);
    void addFiveStepEndCallback(IAPBooster& booster);

    PlayStage& m_stage;
    const Tutorial& m_tutorial;
    Storefront m_storefront;
    engine::Ref<PlayMainFooterNode> m_footerNode;
    engine::Ref<engine::Node> m_boosterPanel;
    /// A booster is at work. One that still waits for its target is not.
    bool m_isUsingIAPBooster = false;
};
