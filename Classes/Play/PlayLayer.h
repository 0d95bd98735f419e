// The screen on which the current level is played. It sets the stage and connects the rooms that do the work:
// BoardGesture, BoosterBar, Tutorial, Boss, Referee and LevelEnd.
#pragma once

#include "Classes/Board/Board.h"
#include "Classes/Board/BoardHost.h"
#include "Classes/Play/PlayOutcome.h"
#include "engine/scene/Layers.h"

class GameSettingLayer;
class LoseLifePanel;
class MissionRequirePanel;
class PlayMainHeaderNode;

class PlayLayer : public engine::Layer, private BoardHost {
public:
    static engine::Ref<engine::Scene> createScene() { return engine::Scene::create(create()); }
    /// Without a factory the board is a MatrixBoard. Null when there is no current level.
    static engine::Ref<PlayLayer> create(const BoardFactory& makeBoard = {}) {
        return engine::make<PlayLayer>(makeBoard);
    }
    static std::string_view getGameBGByMissionID(int missionId);
    PlayLayer();
    ~PlayLayer() override;
    bool init(const BoardFactory& makeBoard);

    void update(float seconds) override;
    void showSettingPanel();
    /// For developers: reshuffles as if there were no move.
    void testPossibleMove() { getBoard().processNoPossibleMove(); }

    // What a player can see.
    Board& getBoard() const;
    PlayMainHeaderNode& getHeader() const;
    PlayOutcome getOutcome() const;
    /// A drag on the board would now be taken as a swap, unless a popup lies over it.
    bool isTakingSwaps() const;
    bool isGuideProcessiong() const;

private:
    struct Rooms;

    void initMatrix(const BoardFactory& makeBoard);
    void processMissionInfoBeforeStart();
    void popupRequirePanel();
    void playBGMusic() const;
    void bindTouchEvents();
    bool canInterrupt() const;
    void onKeyReleased(engine::Key key);
    void lostLifeBtnClicked(bool confirm);
    void dismissPopups();
    /// Logs the pieces, from the bottom row up, once for each turn: a log then tells how a play went.
    void logTurn();

    const std::vector<engine::Ref<MissionRequirePlayLayerNode>>& getRequireNodeUIVec() const override;
    void checkFinishState() override;
    engine::Vec2 getBossWorldPosition() const override;
    void updateKillBossState(int percent) override;
    void playBossHitAnimation() override;
    engine::Vec2 getMoveNumLabelWorldPosition() const override;
    void reduceMoveStepInSuperTime(int moves) override;
    void onSuperTimeTurnEnded() override;
    void showIAPBoosterUsePanel(IAPBooster& booster, bool isShown) override;

    std::unique_ptr<Rooms> m_rooms;
    engine::Ref<MissionRequirePanel> m_requirePanel;
    engine::Ref<GameSettingLayer> m_settingLayer;
    engine::Ref<LoseLifePanel> m_quitPanel;
    bool m_isInputBound = false;
    bool m_isTurnLogged = false;
};
