/*
 * Offers extra moves for coins and reports the player's answer. Both buttons end in answer(),
 * which slides the panel out; closeEndCallBack() then dismisses it and calls the handler. A
 * purchase that fails leads to the coin offer instead and leaves the question open, so the player
 * can still buy or give up.
 */
#include "Classes/Play/results/MissionFailedPanel.h"

#include "Classes/Play/results/MissedGoals.h"
#include "Classes/Player/Context.h"
#include "Classes/Services/PurchaseHelper.h"
#include "Classes/Services/StatHelper.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

constexpr BuyItemType kOffer = BuyItemType::ExtraMoves;
constexpr float kExitTime = 0.02f;

} // namespace

bool MissionFailedPanel::init(AnswerHandler onAnswer) {
    m_onAnswer = std::move(onAnswer);
    initDialog("NoMoreMoves.ExportJson");
    getPanel().get("ad-free")->setVisible(Context::getInstance().getIsAdFreeTipAllowed());
    getPanel().get<Label>("font_price")->setText(std::to_string(g_buyItemGoldCostArray[kOffer]));
    bindButton("close", [this] { answer(false); });
    bindButton("button_playonfor", [this] { boosterMoveCliced(); });
    return true;
}

void MissionFailedPanel::initMissionFailData(const Mission& mission) {
    m_level = mission.missionId;
    showMissedGoals(getPanel(), mission, "MonsterDescNode_2.ExportJson");
}

void MissionFailedPanel::boosterMoveCliced() {
    if (!PurchaseHelper::getInstance().buyItemUseCoin(kOffer)) {
        m_storefront.showBuyGoldCoinPanel();
        return;
    }
    StatHelper::getInstance().logIAPBoosterWhenPlayGame(m_level, g_buyItemNameArray[kOffer], 1);
    answer(true);
}

void MissionFailedPanel::answer(bool areMovesBought) {
    // Input is blocked first, so that a second tap during the slide cannot give another answer and
    // call the handler twice.
    blockInput();
    // A motion still running on the panel would compete with the slide out.
    getPanel().stopAllActions();
    getPanel().run(sequence(moveTo(kExitTime, {0, -windowSize().height}),
                            call([this, areMovesBought] { closeEndCallBack(areMovesBought); })));
}

void MissionFailedPanel::closeEndCallBack(bool areMovesBought) {
    dismiss();
    m_onAnswer(areMovesBought);
}
