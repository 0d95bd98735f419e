// The world-map screen, from which every level starts. It puts the rooms together (the world, the top bar, the flow
// after a level, the social side) and itself looks after starting a level and after the lives that takes.
#pragma once

#include "Classes/Map/MapPhotos.h"
#include "Classes/Map/MapSocial.h"
#include "Classes/Map/PostLevelFlow.h"
#include "Classes/Shop/Storefront.h"

class GameSettingLayer;
class LifeNotEnoughDialog;
class LifeTopUINode;

class MapLayer : public engine::Layer, public LevelStarter {
public:
    static engine::Ref<engine::Scene> createScene() { return engine::Scene::create(create()); }
    static engine::Ref<MapLayer> create() { return engine::make<MapLayer>(); }
    ~MapLayer() override;
    bool init();

    WorldMap& getWorld() const { return *m_world; }
    /// Stars are appearing or the hero is walking, and taps on levels are ignored.
    bool isAnimating() const { return m_flow->isAnimating(); }

    Mission* loadMissionByMissionNum(int level) override;
    bool beginPlayMission() override;
    /// Boss levels share the pre-level panel, so there is nothing to show.
    void showMonsterMissionPanel() {}

    void update(float seconds) override;

protected:
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override { m_flow->leave(); }

private:
    void openNextLevel();
    void addTopBar();
    void addFooter();
    void addLivesDialog();
    void missionClicked(int level);
    /// Shows the lives dialog when there is no life.
    bool isLifeEnough();
    void btnSettingClicked();
    void buyHeartClicked();
    static void buyItemSuccess(BuyItemType type);

    engine::Ref<WorldMap> m_world;
    engine::Ref<LifeTopUINode> m_topBar;
    engine::Ref<GameSettingLayer> m_settings;
    engine::Ref<LifeNotEnoughDialog> m_livesDialog;
    std::optional<PostLevelFlow> m_flow;
    std::optional<MapSocial> m_social;
    std::optional<MapPhotos> m_photos;
    Storefront m_storefront{*this, buyItemSuccess, Storefront::DuringPurchase::Open};
};
