/*
 * Turns two buttons into one answer, true for "ok" and false for "cancel". The handler is called
 * without a check, so it must not be empty.
 */
#include "Classes/Dialogs/LoseLifePanel.h"

bool LoseLifePanel::init(AnswerHandler onAnswer) {
    m_onAnswer = std::move(onAnswer);
    initDialog("LoseLife.ExportJson", {.motion = DialogMotion::None, .isReused = true, .hasMask = false});
    bindButton("ok", [this] { btnClicked(true); });
    bindButton("cancel", [this] { btnClicked(false); });
    return true;
}

void LoseLifePanel::btnClicked(bool quits) {
    dismiss();
    m_onAnswer(quits);
}
