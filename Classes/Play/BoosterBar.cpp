/*
 * Takes a booster from the footer's buttons through aiming to its effect, and tidies up
 * afterwards. Extra moves are played at once. The other kinds are handed to the board, which keeps
 * the chosen booster until aimAt finds a piece for it or, for one that needs no piece, until
 * startUse applies it directly. m_isUsingIAPBooster is set when the effect begins and cleared by
 * endUse, and in between no other booster counts as ready and no touch can aim.
 */
#include "Classes/Play/BoosterBar.h"

#include "Classes/Dialogs/SmallDialogs.h"
#include "Classes/Play/PlayMainFooterNode.h"
#include "Classes/Play/PlayStage.h"
#include "Classes/Play/tutorial/Tutorial.h"
#include "Classes/Player/Context.h"
#include "Classes/Services/StatHelper.h"
#include "Classes/Sound/SoundHelper.h"
#include "Classes/Units/UnitSprite.h"
#include "Classes/Widgets/IAPBooster.h"
#include "Classes/Widgets/IAPBoosterPanel.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

constexpr Vec2 kFlightBend{200, 0};

} // namespace

// The storefront's callback uses m_footerNode, which is only set in the body, so it must not run
// during construction. The callbacks hold `this`, so the bar has to stay at the same address and
// outlive their use.
BoosterBar::BoosterBar(PlayStage& stage, const Tutorial& tutorial, std::function<void()> onPause)
    : m_stage(stage), m_tutorial(tutorial),
      m_storefront(stage.screen(), [this](BuyItemType type) { m_footerNode->buyBoosterSuccess(type); }) {
    m_footerNode = PlayMainFooterNode::create(
        stage.mission().missionId,
        {
            .isReady = [this] { return isReadForUseBooster(); },
            .pause = std::move(onPause),
            .buy = [this](BuyItemType type) { m_storefront.showBuyItemPanel(type); },
            .choose = [this](IAPBooster& booster, bool isChosen) { showIAPBoosterUsePanel(booster, isChosen); },
        });
    m_footerNode->setPosition({windowSize().width / 2, getHeight() / 2});
    stage.screen().addChild(m_footerNode, PlayZ::kFooter);
}

float BoosterBar::getHeight() const {
    return m_footerNode->getContentSize().height;
}

bool BoosterBar::isBusy() const {
    return m_isUsingIAPBooster || m_footerNode->isBoosterInUse() || m_storefront.isOpen();
}

bool BoosterBar::isReadForUseBooster() const {
    return m_stage.isPlayersTurn() && !m_isUsingIAPBooster && m_stage.board().isMatrixReadyForAuthCheck() &&
           !m_tutorial.isGuideProcessiong();
}

void BoosterBar::checkIfNewBoosterUnLocked() {
    Context& player = Context::getInstance();
    for (const BuyItemType type : kInLevelBoosters) {
        // Extra moves are there from the first level, which has enough to explain.
        if (type == BuyItemType::ExtraMoves ||
            !player.isMissionBoosterFirstUnLockNotShow(type, m_stage.mission().missionId))
            continue;
        const auto dialog = BoosterUnLockDialog::create();
        dialog->initBoosterItem(type);
        openDialog(m_stage.screen(), dialog, PlayZ::kNotice);
        // Recorded as soon as the dialog is opened, without waiting for the player to close it.
        player.updatePropsUnlockShowed(type, 1);
    }
}

void BoosterBar::showIAPBoosterUsePanel(IAPBooster& booster, bool starts) {
    if (starts)
        startUse(booster);
    else
        endUse(booster);
}

void BoosterBar::startUse(IAPBooster& booster) {
    if (booster.getBoosterType() == BuyItemType::ExtraMoves) {
        playAddFiveMove(booster);
        return;
    }
    describe(booster);
    // The board has to know the booster before apply runs, because apply passes on only the
    // target.
    m_stage.board().updateUsingIAPBoosterStateBegin(refTo(booster));
    // This kind needs no piece, so it goes to work at once with a null target.
    if (booster.getBoosterType() == BuyItemType::BonusRewarder)
        apply(nullptr);
}

void BoosterBar::describe(const IAPBooster& booster) {
    const auto panel = m_stage.screen().addChild(IAPBoosterPanel::create(), PlayZ::kHeader);
    panel->updatePosition(m_stage.board().getBoundingBox().farCorner().y);
    panel->updateBoosterType(booster);
    m_boosterPanel = panel;
}

void BoosterBar::aimAt(const Ref<UnitSprite>& picked, Vec2 point) {
    const Board& board = m_stage.board();
    const IAPBooster* booster = board.getCurrentUsedIAPBooster();
    if (!booster || m_isUsingIAPBooster || !board.getIsWaitingUnitSelectForIAPBoosterUse())
        return;
    const bool needsColor = booster->getBoosterType() == BuyItemType::ColorCollector;
    // The piece on which the touch began is preferred, with the point of release as the fallback.
    // A colour collector ignores that piece and asks the board again, passing on that it needs a
    // colour.
    const auto target = picked && !needsColor ? picked : board.unitOfPoint(point, needsColor);
    if (!target || (needsColor && isEgg(target->getUnitSpriteType())))
        return;
    // A refused target leaves the booster waiting, so the next touch can aim again.
    if (booster->getBoosterType() == BuyItemType::HandHammer && !board.isAllowShovelUnit(*target))
        return;
    target->showSelectedEffect(true);
    apply(target);
}

void BoosterBar::apply(const Ref<UnitSprite>& target) {
    m_isUsingIAPBooster = true;
    m_stage.board().useSelectedIAPBooster(target);
}

// Serves both a use that is finished and one that is called off. Extra moves never open a panel,
// hence the check for null.
void BoosterBar::endUse(IAPBooster& booster) {
    if (m_boosterPanel)
        std::exchange(m_boosterPanel, nullptr)->removeFromParent();
    m_stage.setIsAddingFiveMoves(false);
    m_isUsingIAPBooster = false;
    booster.setIsSelected(false);
    m_stage.board().updateUsingIAPBoosterStateEnd();
    m_footerNode->updateIAPBoosterUsingState(false);
}

// The booster is captured by reference and used when the number lands, so it must outlive the
// flight of 0.64 seconds.
void BoosterBar::playAddFiveMove(IAPBooster& booster) {
    m_isUsingIAPBooster = true;
    m_stage.setIsAddingFiveMoves(true);
    SoundHelper::getInstance().playSoundEffect(SoundName::kBoosterFiveStep);

    const Vec2 from = booster.getWorldPosition();
    const Vec2 to = m_stage.header().getMoveNumLabelWorldPosition();
    // Both control points of the curve are the midpoint moved 200 to the right: from (100, 100) to
    // (300, 900) they lie at (400, 500).
    const Vec2 bend = (from + to) / 2.f + kFlightBend;
    const auto number = Label::create(std::to_string(booster.getAddStepNum()), "fonts/font_60.fnt");
    m_stage.screen().addChild(number, PlayZ::kNotice)->setPosition(from);
    // 0.24 + 0.16 + 0.24 makes 0.64 seconds, the length of the flight, so the number is back at
    // its normal size on landing.
    const Action swell = sequence(scaleTo(0.24f, 1.6f), delay(0.16f), scaleTo(0.24f, 1.f));
    number->run(sequence(together(bezierTo(0.64f, bend, bend, to), swell),
                         call([this, &booster] { addFiveStepEndCallback(booster); }), removeSelf()));
}

// The booster is counted as used only here, once the moves have been added. endUse comes last, so
// the stage's flag for adding moves stays set while addFiveStep runs.
void BoosterBar::addFiveStepEndCallback(IAPBooster& booster) {
    m_stage.header().showStepAddEffect();
    m_stage.addFiveStep(booster.getAddStepNum());
    booster.useBoosterCount();
    StatHelper::getInstance().countInLevelBoosterUse(m_stage.mission().missionId, BuyItemType::ExtraMoves);
    endUse(booster);
}
