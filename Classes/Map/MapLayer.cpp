/*
 * Builds the map screen and takes a tapped level through checks and loading to the pre-level
 * panel. The current mission lives in `Context`, where this screen, the panel and the level share
 * it. Every frame the life countdown moves on first, then the top bar and the lives dialog show
 * the result. Creation order matters: the world comes first, and the top bar before the social
 * part, which is placed by it.
 */
#include "Classes/Map/MapLayer.h"

#include "Classes/Dialogs/GameSettingLayer.h"
#include "Classes/Dialogs/Navigator.h"
#include "Classes/Dialogs/SmallDialogs.h"
#include "Classes/Map/BeforeMissionLayer.h"
#include "Classes/Map/LifeTopUINode.h"
#include "Classes/Map/MapOrder.h"
#include "Classes/Map/WorldMap.h"
#include "Classes/Player/Context.h"
#include "Classes/Services/StatHelper.h"
#include "Classes/Social/InviteFriendContext.h"
#include "Classes/Sound/SoundHelper.h"
#include "Classes/Widgets/Tap.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MessageBox.h"

using namespace engine;

namespace {

/// How much of the bottom strip lies below the window.
constexpr float kStripSink = 50;
constexpr Vec2 kSettingsPosition{65, 75};

void keyPressed(Key key) {
    log::info("Key with keycode in MapLayer {} pressed", static_cast<int>(key));
}

void keyReleased(Key key) {
    log::info("Key with keycode in MapLayer {} released", static_cast<int>(key));
    if (key == Key::Back) {
        log::info("press back key");
        navigator().showTitle();
    }
}

} // namespace

MapLayer::~MapLayer() {
    log::info("==MapLayer::~MapLayer remove notification observer ====");
}

bool MapLayer::init() {
    m_world = addChild(WorldMap::create([this](int level) { missionClicked(level); }));
    // Needs the world, because it looks up the level's node there and puts the hero on it.
    openNextLevel();
    addTopBar();
    addFooter();
    addLivesDialog();
    m_flow.emplace(*this, *m_world, *this);
    // Takes the lower edge of the top bar, so the bar has to be created and positioned by now.
    m_social.emplace(*this, m_topBar->getBoundingBox().origin.y);
    m_photos.emplace(*m_world);

    // Started only after the top bar and the lives dialog exist, since `update` uses both without
    // checking.
    startFrameStep();
    setKeyListener({.pressed = keyPressed, .released = keyReleased});
    StatHelper::getInstance().logEnterMapPage(Context::getInstance().getPassedMaxMission());
    return true;
}

// Opens the level after the highest one passed: with 12 passed, level 13 opens and the hero stands
// there. When the map has no such node, as after its last level, nothing changes.
void MapLayer::openNextLevel() {
    Context& player = Context::getInstance();
    const int level = player.getPassedMaxMission() + 1;
    MapMissionNode* node = m_world->getNode(level);
    if (!node)
        return;
    loadMissionByMissionNum(level);
    node->setMissionNodeState(MissionNodeState::Open);
    m_world->placeHero(*node);
    if (player.getCurrentMission())
        player.setWillPlayedMission(level);
}

void MapLayer::addTopBar() {
    m_topBar = LifeTopUINode::create([this] { m_storefront.showBuyItemPanel(BuyItemType::Lives); },
                                     [this] { m_storefront.showBuyGoldCoinPanel(); });
    const Size window = windowSize();
    m_topBar->setPosition({window.width / 2, window.height - m_topBar->getContentSize().height / 2});
    addChild(m_topBar, MapOrder::kTopBar);
    // The world position is only right once the bar has been placed and added to this layer, so
    // this comes last.
    InviteFriendContext::getInstance().setCoinWorldPosition(m_topBar->getBuyCoinWorldPosition());
}

void MapLayer::addFooter() {
    const auto strip = addChild(Sprite::create("map_bottombg.png"));
    // A strip 120 high gets its centre at 60 - 50 = 10, which leaves its lowest 50 units outside
    // the window.
    strip->setPosition({windowSize().width / 2, strip->getContentSize().height / 2 - kStripSink});

    m_settings = addChild(GameSettingLayer::create(SettingType::Map), MapOrder::kPopup);
    const auto button = addChild(Button::create("button_setting.png"));
    button->setName("button_setting");
    button->setPosition(kSettingsPosition);
    bindTap(*button, [this] { btnSettingClicked(); });
}

void MapLayer::addLivesDialog() {
    m_livesDialog =
        LifeNotEnoughDialog::create([this] { buyHeartClicked(); }, [this] { m_social->askFriendForLifeClicked(); });
    addChild(m_livesDialog, MapOrder::kPopup);
}

// Brings everything that may have changed while another screen was up back in line, then lets the
// flow carry on with what follows a level.
void MapLayer::onEnter() {
    log::info("The map is up");
    if (SoundHelper& sound = SoundHelper::getInstance(); !sound.isPlayingMapBGMusic())
        sound.playBackgroundMap();
    m_settings->initBtnsState();
    m_topBar->updateLifeTimer();
    m_social->updateMailBadge();
    m_flow->enter();
}

void MapLayer::onEnterTransitionDidFinish() {
    // Friends' photos are fetched for a live session only; without one the map stays as it is.
    if (socialPlugin().isSessionActive())
        m_photos->updateUserDetailAfterGetSuccess();
}

void MapLayer::update(float /*seconds*/) {
    Context& player = Context::getInstance();
    // Counts down before the two displays are refreshed, so they show this frame's lives and time
    // and not the last one's.
    player.countDownLifeTimer();
    m_topBar->updateLifeTimer();
    m_livesDialog->updateTime();
    // A life that arrives by any route, countdown or purchase, closes the dialog here.
    if (player.getLives() > 0 && m_livesDialog->isVisible())
        m_livesDialog->dismiss();
}

// Gives null when the level cannot be loaded, and leaves the current mission untouched. On success
// `Context` takes ownership and the returned pointer is only borrowed, so don't delete it or keep
// it past the next mission that is set.
Mission* MapLayer::loadMissionByMissionNum(int level) {
    auto mission = std::make_unique<Mission>();
    if (!mission->LoadMission(level))
        return nullptr;
    Context& player = Context::getInstance();
    // Mission types are indexed from 0 and levels from 1, so level 5 is stored at index 4.
    player.updateMissionTypes(level - 1, mission->missionMode);
    if (MapMissionNode* node = m_world->getNode(level))
        node->setMissionMode(mission->missionMode);
    player.setCurrentMission(std::move(mission));
    return player.getCurrentMission();
}

// Taps are ignored while the map is animating. Without a life, the check shows the lives dialog
// and no level is loaded.
void MapLayer::missionClicked(int level) {
    if (isAnimating())
        return;
    SoundHelper::getInstance().playButtonClicked();
    if (!isLifeEnough())
        return;
    const Mission* current = Context::getInstance().getCurrentMission();
    // A mission that is already current is used again without reloading; `beginPlayMission` clears
    // its play data.
    if ((current && current->missionId == level) || loadMissionByMissionNum(level))
        beginPlayMission();
    else
        showMessageBox("Mission Configuration file is changed unexpectedly!", "Alert");
}

bool MapLayer::beginPlayMission() {
    Context& player = Context::getInstance();
    Mission* mission = player.getCurrentMission();
    // Lives are checked again because `LevelStarter` users can call this without going through
    // `missionClicked`.
    if (!mission || !isLifeEnough())
        return false;
    player.setIsRetryMission(false);
    player.setIsPlayNextMission(false);
    player.setWillPlayedMission(mission->missionId);
    // The same mission object may have been played before, so its results must go before the panel
    // opens.
    mission->clearPlayData();

    const auto panel = BeforeMissionLayer::create([this] { m_flow->checkNextMissionStateWhenCancel(); });
    panel->initMissionData(mission);
    openDialog(*this, panel, MapOrder::kPreLevelPanel);
    return true;
}

bool MapLayer::isLifeEnough() {
    if (Context::getInstance().getLives() > 0)
        return true;
    m_livesDialog->showPanel();
    return false;
}

void MapLayer::btnSettingClicked() {
    m_settings->showSettingPanel();
}

void MapLayer::buyHeartClicked() {
    m_storefront.showBuyItemPanel(BuyItemType::Lives);
    m_livesDialog->dismiss();
}

// Only lives have an effect on the map, and a purchase fills them up completely rather than adding
// a number. Other types are ignored here.
void MapLayer::buyItemSuccess(BuyItemType type) {
    if (type == BuyItemType::Lives)
        Context::getInstance().addLifeToFull();
}
