// After a spell of mischief the monkey behaves, to see whether a player could go on from where it got to.
#include "Classes/Play/PlayLayer.h"
#include "Classes/Player/Context.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "playtest/board/BoardInvariants.h"
#include "playtest/board/BoardPicture.h"
#include "playtest/monkey/Session.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kFramesPerLook = 30;
/// Two minutes, which is more than any super time takes.
constexpr int kMostLooks = 240;

/// The buttons by which a player leaves a screen, the first choice first.
constexpr std::string_view kExits[]{"message_ok", "message_decline", "ok",   "quit_level", "skip_button",
                                    "close",      "button_green",    "play", "mission",    "button_setting"};

/// Any of the buttons of that name, since one may lie under something else.
Ref<Widget> findExit(const View& view, Random& dice) {
    for (const std::string_view name : kExits) {
        auto exits = view.buttons;
        std::erase_if(exits, [name](const Ref<Widget>& button) { return button->getName() != name; });
        if (!exits.empty())
            return exits[dice.below(static_cast<int>(exits.size()))];
    }
    return nullptr;
}

} // namespace

// The pause button is a way out of a board that hangs, but no excuse for one.
void Session::checkPlayGoesOn() {
    const auto play = findPlayScreen();
    if (!play)
        return;
    const Board& board = play->getBoard();
    for (int looks = 0; looks < kMostLooks; ++looks) {
        const View view = look();
        if (findPlayScreen() != play || (view.hasPopup && play->getOutcome() != PlayOutcome::Playing))
            return;
        // A box in front of the whole window, such as the store's question, hides the booster's panel.
        const bool isBoxInFront = director().getInputRoot() != director().getRunningScene();
        if ((view.shows("booster in hand") || isBoxInFront) && board.getIsWaitingUnitSelectForIAPBoosterUse())
            return; // the way out has to use it
        const bool isWinning = Context::getInstance().getCurrentMission()->isMissionCompleted();
        if (!isWinning && (view.hasPopup || play->isTakingSwaps()) && isResting(board)) {
            if (const auto broken = findBrokenInvariants(board); !broken.empty())
                throw Stuck(fmt::format("{}\n{}", fmt::join(broken, "\n"), describeBoard(board)));
            return;
        }
        wait(kFramesPerLook);
    }
    throw Stuck(fmt::format("the play does not go on; up: {}; pending: {}\n{}", look().describe(),
                            describePending(board), describeBoard(board)));
}

// The way must lead to the map, and there a level must answer to a tap.
void Session::checkWayOut() {
    log::info("monkey: frame {}, looks for the way out", m_tally.frames);
    bool hasSeenBareMap = false;
    for (int looks = 0; looks < kMostLooks; ++looks) {
        const View view = look();
        hasSeenBareMap = hasSeenBareMap || (view.shows("map") && !view.hasPopup);
        if (hasSeenBareMap && (view.shows("before a level") || view.shows("no lives"))) {
            if (m_ledger->getCoinsOwed() > 0)
                throw Stuck("coins were paid for and never came");
            return;
        }
        if (view.shows("map") && !view.hasPopup && chance(2))
            drag(windowSize().center(), windowSize().center() * Vec2{1, 2}, 2); // down to the levels that are open
        else if (view.shows("booster in hand") && !view.hasPopup)
            makeLegalMove(view);
        else if (const auto exit = findExit(view, m_dice); exit && !chance(4))
            tap(exit->getWorldBox().center());
        else
            tap(anyButton(view));
        wait(kFramesPerLook);
    }
    throw Stuck("no way out of: " + look().describe());
}
