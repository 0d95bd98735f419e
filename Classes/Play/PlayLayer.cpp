/*
 * Builds the play screen for the current mission and passes events between the board, the header
 * and the rooms. init creates the rooms, then the header, then the board, whose placement needs
 * both. Input opens later: a classic level shows its goal card at once, a boss level after the
 * boss has entered, and bindTouchEvents runs when the card is tapped away or its reading time is
 * over. Each frame goes to the referee, while the board calls back through the BoardHost
 * overrides, which forward to the header, the boss, the booster bar and the stage that the rooms
 * share.
 */
#include "Classes/Play/PlayLayer.h"

#include "Classes/Board/MatrixBoard.h"
#include "Classes/Dialogs/GameSettingLayer.h"
#include "Classes/Dialogs/LoseLifePanel.h"
#include "Classes/Play/BoardGesture.h"
#include "Classes/Play/BoardPlacement.h"
#include "Classes/Play/BoosterBar.h"
#include "Classes/Play/Boss.h"
#include "Classes/Play/LevelEnd.h"
#include "Classes/Play/MissionRequirePanel.h"
#include "Classes/Play/PlayStage.h"
#include "Classes/Play/Referee.h"
#include "Classes/Play/tutorial/Tutorial.h"
#include "Classes/Player/Context.h"
#include "Classes/Services/CurrentTime.h"
#include "Classes/Sound/SoundHelper.h"
#include "Classes/Units/UnitSprite.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kMusicDelay = 0.2f;
// Counted from the start of the card's arrival. An untouched card begins to leave at 1.88 s, so
// input is bound shortly before that.
constexpr float kGoalsReadingTime = 1.8f;

} // namespace

// Members are built in the order of their declaration, and the later rooms take references to
// earlier ones, so a room must stay below those it is given. Destruction runs the other way, so no
// room outlives one it refers to.
struct PlayLayer::Rooms {
    Rooms(PlayLayer& screen, Mission& mission)
        : stage(screen, mission), tutorial(stage), boss(stage),
          boosterBar(stage, tutorial, [&screen] { screen.showSettingPanel(); }), gesture(stage, tutorial, boosterBar),
          levelEnd(stage, boss, [&screen] { screen.dismissPopups(); }), referee(stage, tutorial, levelEnd) {}

    PlayStage stage;
    Tutorial tutorial;
    Boss boss;
    BoosterBar boosterBar;
    BoardGesture gesture;
    LevelEnd levelEnd;
    Referee referee;
};

// Defined here, where Rooms is complete, because the unique_ptr cannot destroy an incomplete type.
PlayLayer::PlayLayer() = default;
PlayLayer::~PlayLayer() = default;

std::string_view PlayLayer::getGameBGByMissionID(int /*missionId*/) {
    // So far every chapter plays in the same valley.
    return "1_1.jpg";
}

bool PlayLayer::init(const BoardFactory& makeBoard) {
    const int startTime = getCurrentTime();
    Mission* mission = Context::getInstance().getCurrentMission();
    // Checked before the rooms are built, because they hold the mission by reference.
    if (!mission) {
        log::error("There is no level to play");
        return false;
    }
    m_rooms = std::make_unique<Rooms>(*this, *mission);

    addChild(Sprite::create(getGameBGByMissionID(mission->missionId)), PlayZ::kBackground)->setAnchor(kLowerLeft);
    m_requirePanel = addChild(MissionRequirePanel::create([this] { bindTouchEvents(); }), PlayZ::kNotice);
    m_settingLayer =
        addChild(GameSettingLayer::create(SettingType::Play, [this] { m_rooms->levelEnd.showMissionFailPage(); }),
                 PlayZ::kPause);
    const auto header = addChild(PlayMainHeaderNode::create(mission->moveLimit), PlayZ::kHeader);
    header->setPosition({windowSize().width / 2, windowSize().height - header->getContentSize().height / 2});
    m_rooms->stage.setHeader(header);
    initMatrix(makeBoard);

    // Started only now, since update reaches for the board and the header through the stage.
    startFrameStep();
    processMissionInfoBeforeStart();
    after(kMusicDelay, [this] { playBGMusic(); });
    log::info("PlayLayer::init end {}", millisecondsSince(startTime));
    return true;
}

void PlayLayer::initMatrix(const BoardFactory& makeBoard) {
    PlayStage& stage = m_rooms->stage;
    BoardHost& host = *this;
    const Ref<Board> board = makeBoard ? makeBoard(stage.mission(), host) : MatrixBoard::create(stage.mission(), host);
    const float barsHeight = getHeader().getContentSize().height + m_rooms->boosterBar.getHeight();
    placeBoard(*board, stage.mission(), windowSize(), barsHeight);
    stage.setBoard(addChild(board, PlayZ::kBoard));
}

void PlayLayer::processMissionInfoBeforeStart() {
    const MissionMode mode = m_rooms->stage.mission().missionMode;
    if (mode == MissionMode::Classic) {
        popupRequirePanel();
    } else if (mode == MissionMode::KillBoss) {
        // Suspends the stage, so the referee neither steps the board nor judges until
        // popupRequirePanel clears the flag.
        m_rooms->stage.setIsIntroRunning(true);
        getHeader().hideNumbers();
        m_requirePanel->hideNumbers();
        m_rooms->boss.enter([this] { popupRequirePanel(); });
    }
}

void PlayLayer::popupRequirePanel() {
    m_rooms->stage.setIsIntroRunning(false);
    // canInterrupt does not look at the intro, so the level may have been given up during the
    // boss's entrance. Then no card appears.
    if (m_rooms->stage.isMissionEnding())
        return;
    m_requirePanel->showPanel();
    // Not on the panel, which takes its timers with it when it leaves, and in a long frame it may leave first.
    after(kGoalsReadingTime, [this] { bindTouchEvents(); });
}

void PlayLayer::playBGMusic() const {
    if (m_rooms->stage.mission().isKillBoss())
        SoundHelper::getInstance().playBackgroundBossGame();
    else
        SoundHelper::getInstance().playBackgroundInGame();
}

// Reached from both the tapped card and the reading timer: the first call does the work and the
// second returns at once. The listeners are bound even when the level is ending, but then no turn
// opens and no guide starts.
void PlayLayer::bindTouchEvents() {
    if (std::exchange(m_isInputBound, true))
        return;
    setTouchListener(m_rooms->gesture.makeListener());
    setKeyListener({
        .pressed = [](Key key) { log::info("Key with keycode in PlayLayer {} pressed", static_cast<int>(key)); },
        .released = [this](Key key) { onKeyReleased(key); },
    });
    if (m_rooms->stage.isMissionEnding())
        return;
    m_rooms->stage.setIsTouchAllowed(true);
    m_rooms->tutorial.processUserGuide(true);
    m_rooms->boosterBar.checkIfNewBoosterUnLocked();
}

void PlayLayer::update(float seconds) {
    m_rooms->referee.stepFrame(seconds);
    if (log::isVerbose())
        logTurn();
}

// Works on the change from no turn to turn. m_isTurnLogged takes the present state at every call,
// so frames of false, true, true, false, true log twice. Each row opens with two spaces, and an
// empty cell is written as 0.
void PlayLayer::logTurn() {
    const Board& board = getBoard();
    const bool isTurn = isTakingSwaps() && board.isMatrixReadyForCheckMissionState();
    if (std::exchange(m_isTurnLogged, isTurn) || !isTurn)
        return;
    std::string pieces;
    for (int row = 0; row < board.getRows(); ++row) {
        for (int col = 0; col < board.getCols(); ++col) {
            const auto unit = board.getUnit(row, col);
            pieces += fmt::format("{}{}", col == 0 ? "  " : " ", unit ? unit->getUnitIndex() : 0);
        }
    }
    log::info("The player's turn:{}", pieces);
}

bool PlayLayer::canInterrupt() const {
    // Once the goals are met, super time and the win follow by themselves.
    const PlayStage& stage = m_rooms->stage;
    return !stage.isMissionEnding() && !stage.mission().isMissionCompleted() && !m_rooms->boosterBar.isBusy() &&
           !isGuideProcessiong();
}

void PlayLayer::showSettingPanel() {
    if (canInterrupt())
        m_settingLayer->showSettingPanel();
}

void PlayLayer::onKeyReleased(Key key) {
    log::info("Key with keycode in PlayLayer {} released", static_cast<int>(key));
    // While the quit panel is open the key does nothing, so the panel is not shown a second time.
    if (key != Key::Back || !canInterrupt() || (m_quitPanel && m_quitPanel->isOpen()))
        return;
    log::info("press back key");
    // Made at the first use and kept, so the mask is added once.
    if (!m_quitPanel) {
        m_quitPanel =
            addChild(LoseLifePanel::create([this](bool confirm) { lostLifeBtnClicked(confirm); }), PlayZ::kTop);
        m_quitPanel->addMaskLayer();
    }
    m_quitPanel->showPanel();
}

void PlayLayer::lostLifeBtnClicked(bool confirm) {
    if (confirm)
        m_rooms->levelEnd.showMissionFailPage();
}

// LevelEnd gets this as a callback in Rooms. The quit panel may not exist yet, as it is made only
// when the back key first asks for it.
void PlayLayer::dismissPopups() {
    m_settingLayer->dismiss();
    if (m_quitPanel)
        m_quitPanel->dismiss();
    m_rooms->tutorial.abandon();
}

Board& PlayLayer::getBoard() const {
    return m_rooms->stage.board();
}

PlayMainHeaderNode& PlayLayer::getHeader() const {
    return m_rooms->stage.header();
}

PlayOutcome PlayLayer::getOutcome() const {
    return m_rooms->stage.getOutcome();
}

// Input is bound at 1.8 s, while an untouched card is gone only at about 2.12 s, so the card's
// parent is checked as well.
bool PlayLayer::isTakingSwaps() const {
    return m_isInputBound && !m_requirePanel->getParent() && m_rooms->gesture.canSwap();
}

bool PlayLayer::isGuideProcessiong() const {
    return m_rooms->tutorial.isGuideProcessiong();
}

const std::vector<Ref<MissionRequirePlayLayerNode>>& PlayLayer::getRequireNodeUIVec() const {
    return getHeader().getRequireNodeUIVec();
}

void PlayLayer::checkFinishState() {
    getHeader().checkFinishState();
}

Vec2 PlayLayer::getBossWorldPosition() const {
    return m_rooms->boss.getWorldPosition();
}

void PlayLayer::updateKillBossState(int percent) {
    if (m_rooms->stage.mission().isKillBoss())
        getHeader().updateKillBossPercent(percent);
}

void PlayLayer::playBossHitAnimation() {
    m_rooms->boss.reactToHit();
}

Vec2 PlayLayer::getMoveNumLabelWorldPosition() const {
    return getHeader().getMoveNumLabelWorldPosition();
}

void PlayLayer::reduceMoveStepInSuperTime(int moves) {
    getHeader().reduceMoveStepInSuperTime(moves);
}

// Lets the referee judge again. With the goals met, it calls missionSuperTime once more if moves
// are left, and otherwise ends the level as a success.
void PlayLayer::onSuperTimeTurnEnded() {
    m_rooms->stage.setIsInSuperTime(false);
}

void PlayLayer::showIAPBoosterUsePanel(IAPBooster& booster, bool isShown) {
    m_rooms->boosterBar.showIAPBoosterUsePanel(booster, isShown);
}
