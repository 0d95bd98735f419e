// How long a piece takes to fall one cell.
#pragma once

#include "engine/core/Services.h"

class PlayTimeHelper : public engine::Singleton<PlayTimeHelper> {
public:
    float getFillDropBaseTime() const { return m_fillDropBaseTime; }
    void setFillDropBaseTime(float seconds) { m_fillDropBaseTime = seconds; }

private:
    float m_fillDropBaseTime = 0.04f;
};
