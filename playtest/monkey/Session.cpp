/*
 * Plays one game from one seed: a made-up past, a launch, then spells of random acts, each ended
 * by checks that the board still moves and that the map can be reached. Frames go through
 * stepFrame() and fingers through touch(), and both audit the ledger before they return, so a
 * change without a cause is caught at the step that made it. Stuck passes out of run() and ends
 * the session.
 */
#include "playtest/monkey/Session.h"

#include "Classes/Player/Context.h"
#include "engine/core/Log.h"
#include "playtest/game/Progress.h"
#include "playtest/monkey/BadConnection.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::array<Size, 3> kWindows{{{640, 853}, {640, 1136}, {640, 1386}}};
/// A new player, and those just before something happens: a new booster, a boss, the clouds, the end.
constexpr std::array kLandmarks{0, 0, 0, 3, 6, 7, 9, 14, 51, 99, 100, 199, 200};
constexpr std::array kPurses{0, 8, 60, 2200};
constexpr std::array kDiligences{30, 80, 97, 100};
/// Drawing costs more than a frame's other work, and changes nothing.
constexpr int kFramesPerDrawing = 20;
constexpr int kFramesPerSpell = 4000;

template <class List>
auto pick(const List& list, Random& dice) {
    return list[dice.below(static_cast<int>(list.size()))];
}

} // namespace

Session::Session(const std::string& assets, std::uint64_t seed, Tally& tally)
    : m_tally(tally), m_game({.assets = assets,
                              .dataFolder = m_folder.getPath(),
                              .size = kWindows.at(seed % kWindows.size()),
                              .seed = scramble(seed)}) {
    // Game and dice get different seeds from the same number, so their streams do not run in step.
    m_dice.seed(scramble(~seed));
}

void Session::run(std::int64_t frames) {
    makeProfile();
    launch();
    while (m_tally.frames < frames) {
        m_diligence = pick(kDiligences, m_dice);
        // From 0 to 7'999 frames, about 4'000 on average. The limit is tested between acts, so the
        // last act may run past it.
        const std::int64_t end = std::min(m_tally.frames + m_dice.below(2 * kFramesPerSpell), frames);
        while (m_tally.frames < end)
            act();
        // A new launch would hide that the game was stuck.
        checkPlayGoesOn();
        // This comes second because it may leave the level, and a hung board would then go unseen.
        checkWayOut();
        if (chance(4))
            launch();
    }
}

void Session::makeProfile() {
    constexpr int kLaunches = 4;
    m_game.launch();
    Context& player = Context::getInstance();
    const KeyValueStore::Transaction transaction(store());
    // Zero stands three times among the 13 landmarks, so a new player comes up more often than any
    // one other level, and gets no grant.
    const int passed = chance(2) ? pick(kLandmarks, m_dice) : m_dice.below(Mission::kMissionCount);
    if (passed > 0) {
        grant({passed, pick(kPurses, m_dice), m_dice.below(kMaxLives + 1)});
        player.setIsRateAllowed(true);
        player.setGameOpenCounter(m_dice.below(kLaunches));
    }
    m_neighbourhood.emplace(m_game.getProfile(), passed, m_dice);
    // Opened last, so that the granted coins, lives and levels are its starting balance and need
    // no cause.
    m_ledger.emplace(m_tally.causes);
}

void Session::launch() {
    log::info("monkey: frame {}, launches the game", m_tally.frames);
    m_game.restart();
    m_connection = &BadConnection::install(m_dice);
    m_ledger->audit();
    look();
}

View Session::look() {
    View view(m_game.robot());
    m_tally.screens |= view.screens;
    return view;
}

void Session::stepFrame(float seconds) {
    m_game.robot().stepFrame(seconds);
    m_ledger->audit();
    if (++m_tally.frames % kFramesPerDrawing == 0)
        m_game.robot().getEngine().render();
}

void Session::wait(int frames) {
    while (frames-- > 0)
        stepFrame();
}

void Session::touch(TouchPhase phase, Vec2 point) {
    const auto pressed = m_pressed.lock();
    const bool releases = phase == TouchPhase::Ended && pressed && pressed->isShown();
    // Copied before the touch, which may take the button away; the lock keeps the widget alive for
    // the question below.
    const std::string button = releases ? pressed->getName() : "";
    m_game.robot().getEngine().touch(phase, point);
    // The accept button vanishing shows that the release counted as a tap and not as a finger slid
    // off. The payment must be noted before the audit, which may already meet the coins.
    if (button == "message_accept" && !pressed->isShown())
        m_ledger->notePayment(m_connection->getCoinsOnOffer());
    m_ledger->audit(button);

    if (phase == TouchPhase::Began) {
        const auto widgets = m_game.robot().findAll<Widget>();
        const auto found = std::ranges::find_if(widgets, &Widget::isPressed);
        m_pressed = found != widgets.end() ? *found : nullptr;
    } else if (phase != TouchPhase::Moved) {
        m_pressed.reset();
    }
    if (releases && log::isVerbose())
        log::info("monkey: frame {}, released \"{}\"; now up: {}", m_tally.frames, button, look().describe());
}

void Session::tap(Vec2 point, int framesHeld) {
    touch(TouchPhase::Began, point);
    wait(framesHeld);
    touch(TouchPhase::Ended, point);
}

void Session::drag(Vec2 from, Vec2 to, int frames) {
    touch(TouchPhase::Began, from);
    for (int frame = 1; frame <= frames; ++frame) {
        touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        stepFrame();
    }
    touch(TouchPhase::Ended, to);
}

Vec2 Session::anyPoint() {
    const auto upTo = [this](float length) { return static_cast<float>(m_dice.below(static_cast<int>(length))); };
    return {upTo(windowSize().width), upTo(windowSize().height)};
}

// Buttons that share a name, as the map's levels do, share one chance.
Vec2 Session::anyButton(const View& view) {
    // Sorted by name, so that the same dice choose the same name on every run.
    std::map<std::string, std::vector<Vec2>> byName;
    for (const auto& button : view.buttons)
        byName[button->getName()].push_back(button->getWorldBox().center());
    if (byName.empty())
        return anyPoint();
    return pick(std::next(byName.begin(), m_dice.below(static_cast<int>(byName.size())))->second, m_dice);
}
