// Asks whether the player really wants to quit the level, which costs a life.
#pragma once

#include "Classes/Dialogs/BaseDialog.h"

/// It hides before it gives the answer, and stays with its owner. It has no mask until it is given one.
class LoseLifePanel : public BaseDialog {
public:
    using AnswerHandler = std::function<void(bool quits)>;

    static engine::Ref<LoseLifePanel> create(AnswerHandler onAnswer) {
        return engine::make<LoseLifePanel>(std::move(onAnswer));
    }
    bool init(AnswerHandler onAnswer);

    void addMaskLayer() { initMaskLayer(); }

private:
    void btnClicked(bool quits);

    AnswerHandler m_onAnswer;
};
