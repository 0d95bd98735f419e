/*
 * Fits the board into the height left by the bars and centres its used cells rather than its whole
 * grid. Rows and columns with at least one tile that is not transparent count as used, and the
 * empty ones at the edges give the shift.
 */
#include "Classes/Play/BoardPlacement.h"

#include "Classes/Mission/Mission.h"
#include "Classes/Units/UnitSprite.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kSize = Mission::kBoardSize;
constexpr float kShrunkMargin = 50;

using LinesInUse = std::array<bool, kSize>;

/// In cells: half a cell towards each empty line at an edge, counting no further than the middle.
float centringShift(const LinesInUse& isUsed) {
    int emptyAtStart = 0;
    while (emptyAtStart < kSize / 2 && !isUsed[emptyAtStart])
        ++emptyAtStart;
    int emptyAtEnd = 0;
    while (emptyAtEnd < kSize / 2 && !isUsed[kSize - 1 - emptyAtEnd])
        ++emptyAtEnd;
    // With two empty lines at the start and none at the end this is (0 - 2) / 2 = -1 cell. On a
    // board without cells both counts stop at the middle and cancel out.
    return static_cast<float>(emptyAtEnd - emptyAtStart) / 2;
}

} // namespace

void placeBoard(Node& board, const Mission& mission, Size window, float barsHeight) {
    LinesInUse rows{};
    LinesInUse cols{};
    for (int row = 0; row < kSize; ++row)
        for (int col = 0; col < kSize; ++col)
            if (!MatrixDataHelper::isTransparentTile(mission.getTile(row, col)))
                rows[row] = cols[col] = true;

    const Size size = board.getContentSize();
    const float freeHeight = window.height - barsHeight;
    // A board 900 high with 850 free gets (850 - 50) / 900, about 0.89.
    const float scale = freeHeight > size.height ? 1 : (freeHeight - kShrunkMargin) / size.height;
    const Vec2 shift = Vec2{centringShift(cols), centringShift(rows)} * UnitSprite::getContentWidth() * scale;
    board.setScale(scale);
    board.setPosition(window.center() + shift);
    log::info("matrix size {:f}, {:f},{:f}, {:f}", size.width, size.height, board.getPosition().x,
              board.getPosition().y);
}
