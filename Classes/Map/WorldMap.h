// The scrolling world: the road with its level nodes, the hero who marks the level to play next, and the clouds over
// the second half. It shows what it is told and decides nothing.
#pragma once

#include "Classes/Map/MapMissionNode.h"
#include "engine/scene/Layers.h"

namespace engine {
class ScrollView;
class Sprite;
} // namespace engine

class WorldMap : public engine::Layer {
public:
    using LevelHandler = std::function<void(int level)>;

    /// The clouds hide the levels above this one until it is passed.
    static constexpr int kLastLevelBelowClouds = 100;

    /// The nodes show the player's stored results; those not yet passed are locked, and the hero is nowhere.
    static engine::Ref<WorldMap> create(const LevelHandler& onLevelTapped) {
        return engine::make<WorldMap>(onLevelTapped);
    }
    bool init(const LevelHandler& onLevelTapped);

    /// Null for a level that has no place on the map.
    MapMissionNode* getNode(int level) const;
    /// Adds something that scrolls with the road, in front of the nodes.
    void pin(const engine::Ref<engine::Node>& marker);
    void hideClouds();

    void jumpMapView(int level);
    void scrollMapView(int level);

    int getHeroLevel() const { return m_heroLevel; }
    /// Puts the hero and the halo on a node at once.
    void placeHero(MapMissionNode& node);
    /// The node holds the hero from now on; he sets out after `wait`, and the halo is off until it is shown again.
    void walkHero(MapMissionNode& node, float wait, std::function<void()> onArrival);
    void showCurrentMissionEffect(engine::Vec2 position);

    engine::Size getHeroSize() const;
    void updateHeroImage(std::string_view picture);
    /// Takes the place and the size of the default portrait.
    void showHeroPhoto(const engine::Picture& photo);
    void showDefaultHeroPhoto();

private:
    void initHero();
    void initMissionNodes(const LevelHandler& onLevelTapped);
    void assignHero(MapMissionNode& node);
    /// Nothing for a level that is missing, or so low that the view stays.
    std::optional<float> getPercentToShow(int level) const;

    engine::Ref<engine::ScrollView> m_scrollView;
    /// By level - 1.
    std::vector<engine::Ref<MapMissionNode>> m_nodes;
    engine::Ref<engine::Sprite> m_hero;
    engine::Ref<engine::Image> m_portrait;
    engine::Ref<engine::Sprite> m_halo;
    engine::Ref<engine::Node> m_clouds;
    engine::Ref<engine::Widget> m_comingSoon;
    int m_heroLevel = 1;
};
