#include "playtest/bot/PlaySigns.h"

#include "Classes/Board/Board.h"
#include "Classes/Board/ChainCheck.h"
#include "Classes/Play/PlayLayer.h"
#include "Classes/Play/PlayMainHeaderNode.h"

#include <fmt/format.h>

namespace {

/// The board counts the check on which it gives up, so a count may stand one past its bound, but no further.
bool hasPassed(int count, int bound) {
    return count > bound + 1;
}

} // namespace

PlaySigns readPlaySigns(const PlayLayer& screen) {
    const ChainCheck& check = *screen.getBoard().rooms().chainCheck;
    return {screen.getHeader().getLeftMove(), check.getCascades(), check.getMoveCascades()};
}

PlayChange comparePlaySigns(const PlaySigns& before, const PlaySigns& now) {
    if (hasPassed(now.cascades, ChainCheck::kMostCascades) ||
        hasPassed(now.moveCascades, ChainCheck::kMostMoveCascades))
        return PlayChange::PassedBounds;
    const bool hasSpentMove = now.movesLeft < before.movesLeft;
    // Every cascade raises both counts; the check that ends a run, or the move, lowers them.
    const bool hasCascaded = now.cascades > before.cascades || now.moveCascades > before.moveCascades;
    // The check on which the board gives up is no cascade: its lines stay.
    const bool isWithinBounds =
        now.cascades <= ChainCheck::kMostCascades && now.moveCascades <= ChainCheck::kMostMoveCascades;
    return hasSpentMove || (hasCascaded && isWithinBounds) ? PlayChange::Progress : PlayChange::None;
}

std::string describePassedBounds(const PlaySigns& signs) {
    return fmt::format("cascades past the board's bounds: {} in a row and {} in the move, where it gives up after {} "
                       "and {}",
                       signs.cascades, signs.moveCascades, ChainCheck::kMostCascades, ChainCheck::kMostMoveCascades);
}
