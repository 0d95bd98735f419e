#include "Classes/Dialogs/LoseLifePanel.h"

bool LoseLifePanel::init(AnswerHandler onAnswer) {
    m_onAnswer = std::move(onAnswer);
    initDialog("LoseLife.ExportJson", {.motion = DialogMotion::None, .isReused = true, .hasMask = false});
    bindButton("ok", [this] { answer(true); });
    bindButton("cancel", [this] { answer(false); });
    return true;
}

void LoseLifePanel::answer(bool quits) {
    dismiss();
    m_onAnswer(quits);
}
