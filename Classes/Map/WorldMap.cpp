/*
 * Builds the map from its layout file and keeps the hero and his halo on it. Each numbered
 * placeholder on the road is replaced by a level node, and the hero, the halo and other markers
 * are added to the scroll view's inner node, so they move with the road. One field holds the
 * hero's level, and both ways of moving him, at once or walking, go through assignHero to keep it
 * in step with the nodes. Both view moves share getPercentToShow, which turns a node's height on
 * the road into a scroll percentage. init fills the members that the other methods use without
 * testing them.
 */
#include "Classes/Map/WorldMap.h"

#include "Classes/Player/Context.h"
#include "Classes/Widgets/Tap.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

constexpr int kHaloZ = 1;
constexpr int kNodeZ = 2;
constexpr int kMarkerZ = 500;

// Gap between the upper edge of a node and the hero's position.
constexpr float kHeroLift = 20;
/// The marker's point lies below its window.
constexpr Vec2 kPortraitOffset{0, 9};
constexpr std::string_view kDefaultPortrait = "head1.png";
constexpr Vec2 kHaloOffset{0, -30};
constexpr float kWalkTime = 0.8f;

constexpr float kScrollTime = 0.32f;
/// A level is brought to this share of the window's height, unless it is within the first windowful less the margin.
constexpr float kFocusHeight = 2.f / 3;
constexpr float kTopMargin = 200;
// The scroll percentage runs downwards, so 100 is the foot of the road, where the map opens.
constexpr float kBottomPercent = 100;

// Half the node's height leads from its position to its upper edge. A node at y 500 with height 80
// puts the hero at 500 + 40 + 20 = 560.
Vec2 heroPlaceOn(const MapMissionNode& node) {
    return node.getPosition() + Vec2{0, node.getNodeHeight() / 2 + kHeroLift};
}

// One round lasts 1.6 seconds: 0.8 of growing while the fade (0.6 + 0.2) runs beside it, then a
// pause of 0.8. The two steps of zero length restore the small scale and the opacity that the
// round before left changed, without which the second round would start invisible.
Action pulse() {
    const Action fade = sequence(fadeTo(0.6f, 180.f / 255), fadeOut(0.2f));
    return forever(sequence(scaleTo(0, 0.1f), fadeIn(0), together(scaleBy(0.8f, {15, 13}), fade), delay(0.8f)));
}

} // namespace

bool WorldMap::init(const LevelHandler& onLevelTapped) {
    m_scrollView = addChild(loadLayout("MapMission.json"))->get<ScrollView>("ScrollView");
    m_scrollView->jumpToPercent(kBottomPercent);
    m_clouds = m_scrollView->get("allmap_cloudPanel");
    m_comingSoon = m_scrollView->get<Widget>("coming_soon");
    m_comingSoon->setTouchEnabled(true);
    bindTap(*m_comingSoon, {});

    initHero();
    initMissionNodes(onLevelTapped);
    return true;
}

void WorldMap::initHero() {
    m_hero = Sprite::create("head1_border.png");
    m_hero->setName("hero");
    m_hero->setVisible(false);
    pin(m_hero);

    // The negative order draws the portrait behind its parent, the border.
    m_portrait = m_hero->addChild(Image::create(kDefaultPortrait), -1);
    m_portrait->setName("hero_portrait");
    // Fixes the drawn size at that of the default picture, so that a picture set later fills the
    // same frame.
    m_portrait->stretchTo(m_portrait->getContentSize());
    m_portrait->setPosition(m_hero->getContentSize().center() + kPortraitOffset);

    m_halo = m_scrollView->getInner().addChild(Sprite::create("xuanguan0.png"), kHaloZ);
    m_halo->setName("halo");
    m_halo->setVisible(false);
}

void WorldMap::initMissionNodes(const LevelHandler& onLevelTapped) {
    const Context& player = Context::getInstance();
    Node& road = m_scrollView->getInner();
    // One slot for each level, empty at first. A level without a placeholder is skipped below and
    // keeps its empty slot, which getNode hands out as null.
    m_nodes.resize(Mission::kMissionCount);
    for (int level = 1; level <= Mission::kMissionCount; ++level) {
        const auto placeholder = road.find(fmt::format("mission{}", level));
        if (!placeholder)
            continue;
        const auto node = road.addChild(MapMissionNode::create(level, MissionNodeState::Locked), kNodeZ);
        node->setName(placeholder->getName());
        node->setPosition(placeholder->getPosition());
        placeholder->removeFromParent();
        // The handler and the level are captured by value, because the reference passed to init
        // need not outlive it. The other touch phases are ignored, so one tap reports the level
        // once.
        node->getButton().setTouchHandler([onLevelTapped, level](Widget&, TouchPhase phase) {
            if (phase == TouchPhase::Ended)
                onLevelTapped(level);
        });

        node->setMissionMode(static_cast<MissionMode>(player.getMissionTypeByID(level)));
        // With 12 as the highest passed level, nodes 1 to 12 get their score and grade, and 13
        // onwards are locked.
        if (level <= player.getPassedMaxMission())
            node->initNodeWithInfo(MissionNodeState::Passed, player.getMissionHighScoreByID(level),
                                   player.getMissionGradeByID(level));
        else
            node->setMissionNodeState(MissionNodeState::Locked);
        m_nodes[level - 1] = node;
    }
    log::info("init mission end!");
}

// The id test keeps the index inside the vector.
MapMissionNode* WorldMap::getNode(int level) const {
    return Mission::isMissionId(level) ? m_nodes[level - 1].get() : nullptr;
}

void WorldMap::pin(const Ref<Node>& marker) {
    m_scrollView->getInner().addChild(marker, kMarkerZ);
}

void WorldMap::hideClouds() {
    m_clouds->setVisible(false);
    m_comingSoon->setVisible(false);
}

// The percentage puts the node at two thirds of the window's height. With a window of 900 and a
// road of 4900 the range is 4000, so a node at y 2600 gives 100 * (1 - (2600 - 600) / 4000) = 50.
// A road no taller than the window gives nothing, which also keeps the division from a zero range.
std::optional<float> WorldMap::getPercentToShow(int level) const {
    const MapMissionNode* node = getNode(level);
    const float window = windowSize().height;
    const float range = m_scrollView->getInnerHeight() - window;
    if (!node || node->getPosition().y <= window - kTopMargin || range <= 0)
        return std::nullopt;
    return kBottomPercent * (1 - (node->getPosition().y - window * kFocusHeight) / range);
}

void WorldMap::jumpMapView(int level) {
    if (const auto percent = getPercentToShow(level))
        m_scrollView->jumpToPercent(*percent);
}

void WorldMap::scrollMapView(int level) {
    if (const auto percent = getPercentToShow(level))
        m_scrollView->scrollToPercent(*percent, kScrollTime);
}

// The old node is cleared before the new one is marked, so assigning the hero to the node he is
// already on leaves it marked.
void WorldMap::assignHero(MapMissionNode& node) {
    if (MapMissionNode* previous = getNode(m_heroLevel))
        previous->setIsHeroIn(false);
    node.setIsHeroIn(true);
    m_heroLevel = node.getMissionNum();
    m_hero->setVisible(true);
}

void WorldMap::placeHero(MapMissionNode& node) {
    assignHero(node);
    m_hero->setPosition(heroPlaceOn(node));
    showCurrentMissionEffect(node.getPosition());
}

// assignHero runs before the walk, so getHeroLevel names the target while the hero is still on his
// way. With a wait of 0.5 he arrives after 1.3 seconds, and only then is onArrival called.
void WorldMap::walkHero(MapMissionNode& node, float wait, std::function<void()> onArrival) {
    const Vec2 target = heroPlaceOn(node);
    log::info("hero move to {}, {}", target.x, target.y);
    log::info("tnode pos {}, {}, {}", node.getPosition().x, node.getPosition().y, node.getNodeHeight());
    assignHero(node);
    m_halo->setVisible(false);
    m_hero->run(sequence(delay(wait), moveTo(kWalkTime, target), call(std::move(onArrival))));
}

void WorldMap::showCurrentMissionEffect(Vec2 position) {
    m_halo->setPosition(position + kHaloOffset);
    m_halo->setVisible(true);
    m_halo->setScale(0.f);
    // A pulse repeats forever, so the previous one must be stopped or two would drive the halo's
    // scale and opacity together.
    m_halo->stopAllActions();
    m_halo->run(pulse());
}

Size WorldMap::getHeroSize() const {
    return m_hero->getBoundingBox().size;
}

// Changes the border sprite itself; the portrait inside it is left as it is.
void WorldMap::updateHeroImage(std::string_view picture) {
    m_hero->setPicture(picture);
}

void WorldMap::showHeroPhoto(const Picture& photo) {
    m_portrait->setPicture(photo);
}

void WorldMap::showDefaultHeroPhoto() {
    m_portrait->setPicture(kDefaultPortrait);
}
