// The moves have run out: five more for coins, or give up.
#pragma once

#include "Classes/Dialogs/BaseDialog.h"
#include "Classes/Shop/Storefront.h"

class Mission;

class MissionFailedPanel : public BaseDialog {
public:
    /// Called once, when the panel has gone.
    using AnswerHandler = std::function<void(bool areMovesBought)>;

    static engine::Ref<MissionFailedPanel> create(AnswerHandler onAnswer) {
        return engine::make<MissionFailedPanel>(std::move(onAnswer));
    }
    bool init(AnswerHandler onAnswer);

    void initMissionFailData(const Mission& mission);

private:
    void boosterMoveCliced();
    void answer(bool areMovesBought);
    void closeEndCallBack(bool areMovesBought);

    AnswerHandler m_onAnswer;
    int m_level = 0;
    Storefront m_storefront{*this, {}, Storefront::DuringPurchase::Open};
};
