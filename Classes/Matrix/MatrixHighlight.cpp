/*
 * Brightens each piece for a moment through a shader, with a delay that grows from one diagonal to
 * the next. The timers run on the pieces themselves.
 */
#include "Classes/Matrix/MatrixHighlight.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

/// How long the shine stays on each diagonal.
constexpr float kShineTime = 0.03f;

void setBright(UnitSprite& unit, bool isBright) {
    if (Sprite* image = unit.getUnitImage())
        image->setShader("shaders/bright.fsh", "u_isBright", isBright ? 1 : 0);
}

void unBrightUnit(UnitSprite& unit) {
    setBright(unit, false);
}

} // namespace

void playMatrixUnitsEffect(const BoardCells& cells) {
    log::info("Matrix playMatrixUnitsEffect");
    cells.forEachUnit([](UnitSprite& unit) {
        log::info("bright unit row={}, col={}", unit.getRow(), unit.getCol());
        // With 8 as the largest side, row 7 and column 0 give diagonal 0, which shines at once;
        // row 0 and column 7 give 14, which shines after 0.42 seconds.
        const int diagonal = rules::kMaxSide - 1 - unit.getRow() + unit.getCol();
        unit.after(static_cast<float>(diagonal) * kShineTime, [&unit] { playBrightUnitEffect(unit, kShineTime); });
    });
}

void playBrightUnitEffect(UnitSprite& unit, float seconds) {
    setBright(unit, true);
    unit.after(seconds, [&unit] { unBrightUnit(unit); });
}
