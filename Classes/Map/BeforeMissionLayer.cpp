/*
 * Fills the panel shown before a level, lets the player top up boosters, and hands the chosen
 * counts to the current mission when play is pressed. `initMissionData` draws the given mission,
 * whereas the play path asks `Context` for the current one, so the owner has to pass that same
 * mission. Play and close both withdraw the photo permission that `init` gives. The friends' list
 * can become ready at any time, so the player's rank is recorded both directly and on
 * notification.
 */
#include "Classes/Map/BeforeMissionLayer.h"

#include "Classes/Dialogs/Navigator.h"
#include "Classes/Map/MapMissionNode.h"
#include "Classes/Player/Context.h"
#include "Classes/Services/StatHelper.h"
#include "Classes/Services/social/FacebookDelegateLayer.h"
#include "Classes/Social/FacebookPanel.h"
#include "Classes/Social/SocialContext.h"
#include "Classes/Widgets/GoalIcons.h"
#include "Classes/Widgets/GoalRow.h"
#include "Classes/Widgets/IAPBooster.h"
#include "Classes/Widgets/LevelRibbon.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr float kBossStartDelay = 0.2f;
/// The units of a booster that this level unlocks, given when the player has none; the same number marks it given.
constexpr int kUnlockGift = 1;

// One round is four swings of 0.16 s, to 10 degrees, back, to -10 and back, so it repeats every
// 0.64 s.
Action wobble() {
    constexpr float kSwingTime = 0.16f;
    constexpr float kAngle = 10;
    const Action back = rotateTo(kSwingTime, 0);
    return forever(sequence(rotateTo(kSwingTime, kAngle), back, rotateTo(kSwingTime, -kAngle), back));
}

void allowPhotos(bool isAllowed) {
    FacebookDelegateLayer::getInstance().setIsFBPhotosAllowUpdateMissionBefore(isAllowed);
}

// Reads the counts that `playClicked` has stored in the mission, so it must run after them. The
// loop starts at 1 and slot 0 is not reported; a slot with no units is passed over.
void reportStart(const Mission& mission) {
    StatHelper& stats = StatHelper::getInstance();
    for (int index = 1; index < Mission::kBoosterSlots; ++index)
        if (const int count = mission.iapBoostersBeforeMission[index]; count > 0)
            stats.logIAPBoosterWhenPlayGame(mission.missionId, g_buyItemNameArray.entries[index], count);
    stats.logWillPlayMission(mission.missionId);
}

} // namespace

bool BeforeMissionLayer::init(std::function<void()> onCancelled) {
    m_onCancelled = std::move(onCancelled);
    initDialog("LevelBegin.ExportJson");
    bindButton("button_play", [this] { playClicked(); });
    bindButton("close", [this] { closeClicked(); });

    allowPhotos(true);
    m_topList = getPanel().get("facebook_Panel")->addChild(FacebookPanel::create(FacebookPanelType::MissionBefore));
    // The observer covers a list that becomes ready later, the direct call below one that is ready
    // already.
    observe(social::kBeatInfoReady, [this] { recordMissionRankBeforePlay(); });
    recordMissionRankBeforePlay();
    return true;
}

// A null mission leaves the panel as it was. Calling this again is fine, since goals and boosters
// are cleared before they are rebuilt.
void BeforeMissionLayer::initMissionData(const Mission* mission) {
    if (!mission)
        return;
    initCollectUnits(*mission);
    initBoosterData(mission->missionId);
    const int grade = Context::getInstance().getMissionGradeByID(mission->missionId);
    // Stars count from 1, so a grade of 2 lights `star_no1` and `star_no2` and leaves `star_no3`
    // dark.
    for (int star = 1; star <= MapMissionNode::kStarCount; ++star)
        getPanel().get<Widget>(fmt::format("star_no{}", star))->setBright(star <= grade);
    showLevelOnRibbon(getPanel(), mission->missionId);
}

void BeforeMissionLayer::showButtonActions() {
    constexpr float kStep = 0.08f;
    const auto button = getPanel().get("button_play");
    button->setScale(0.f);
    button->run(sequence(delay(kStep / 2), scaleTo(kStep, 1.f), scaleTo(kStep, {0.95f, 1.1f}),
                         scaleTo(kStep, {1.1f, 0.95f}), scaleTo(kStep, 1.f)));
}

// Boss levels get one monster, classic levels a row of goals. Any other mode leaves the holder
// empty, and `playClicked` refuses to start it.
void BeforeMissionLayer::initCollectUnits(const Mission& mission) {
    const auto holder = getPanel().get("required_Panel");
    holder->removeAllChildren();
    if (mission.isKillBoss()) {
        log::info("mission panel size {}, {}", holder->getContentSize().width, holder->getContentSize().height);
        holder->addChild(MissionMonsterNode::create())->setAnchor(kLowerLeft);
    } else if (mission.missionMode == MissionMode::Classic) {
        fillGoalRow(*holder, mission, MissionRequireNode::getNodeWidth(),
                    [](int kind, int) { return MissionRequireNode::create(kind); });
    }
}

void BeforeMissionLayer::initBoosterData(int level) {
    // The exchange empties `m_boosters` before the loop, so the old widgets are taken off the
    // panel and `addBooster` refills an empty list.
    for (const auto& booster : std::exchange(m_boosters, {}))
        booster->removeFromParent();
    for (const BuyItemType type : kPreLevelBoosters)
        addBooster(type, level);
}

void BeforeMissionLayer::addBooster(BuyItemType type, int level) {
    Context& player = Context::getInstance();
    const auto holder = getPanel().get("item_Panel");
    const auto booster = m_boosters.emplace_back(IAPBooster::create(type));
    // The layout marks each place with a node named after the booster's index, for instance
    // `item2` for index 2; the booster takes over that node's position.
    booster->setPosition(holder->get(fmt::format("item{}", toIndex(type)))->getPosition());
    booster->initBoosterCount(player.getPropCount(type));
    booster->setLockState(!player.isMissionBoosterUnLock(type, level));
    // `tapped` refers to the booster itself and not to the local `booster`, which is gone when
    // this method returns. `m_boosters` keeps the object alive.
    booster->bindTaps([this, &tapped = *booster] { boosterBtnClicked(tapped); }, [this] { return isOpen(); });
    holder->addChild(booster);

    if (!player.isMissionBoosterFirstUnLock(type, level))
        return;
    booster->run(wobble());
    // Only a player with none of this booster gets the gift; one who already has two keeps two,
    // and just sees the wobble.
    if (booster->getBoosterCount() <= 0)
        booster->giveUnlockGift(kUnlockGift, kUnlockGift);
}

// The shop opens only for an unlocked booster that has run out. Tapping a locked one, or one with
// units left, does nothing.
void BeforeMissionLayer::boosterBtnClicked(const IAPBooster& booster) {
    if (!booster.getIsLock() && booster.getBoosterCount() <= 0)
        m_storefront.showBuyItemPanel(booster.getBoosterType());
}

// A purchase adds a whole pack, whose size comes from `g_buyItemUnitArray`, to the matching
// booster on the panel.
void BeforeMissionLayer::buyItemSuccess(BuyItemType type) {
    for (const auto& booster : m_boosters)
        if (booster->getBoosterType() == type)
            booster->addBoosterCount(g_buyItemUnitArray[type]);
}

// Does nothing until there is both a current mission and a ready list, so it can be called early
// and again later.
void BeforeMissionLayer::recordMissionRankBeforePlay() const {
    const Mission* mission = Context::getInstance().getCurrentMission();
    if (mission && m_topList->isBeatInfoReady())
        SocialContext::getInstance().updateMissionRankScoreBeforePlayVec(mission->missionId, m_topList->getMyRank(),
                                                                         m_topList->getMyScore());
}

void BeforeMissionLayer::playClicked() {
    log::info("before mission playclicked");
    Mission* mission = Context::getInstance().getCurrentMission();
    // This check comes before `blockInput`, so a mission that cannot start leaves the panel usable
    // and can still be closed.
    if (!mission || (!mission->isKillBoss() && mission->missionMode != MissionMode::Classic))
        return;

    // Input is blocked first because a boss level starts only after a delay, during which the
    // panel is still up.
    blockInput();
    allowPhotos(false);
    // A locked booster is stored as 0 even if the player owns some: three units of a locked
    // booster give 0, three of an unlocked one give 3. The counts must be in place before
    // `playGame`, which reports them.
    for (const auto& booster : m_boosters)
        mission->updateIAPBoosterBeforeMission(booster->getBoosterIndex(),
                                               booster->getIsLock() ? 0 : booster->getBoosterCount());
    if (mission->isKillBoss()) {
        mission->setKillBossSelectedConfig("hard");
        after(kBossStartDelay, [this] { playGame(); });
    } else {
        playGame();
    }
}

// Leaves through `dismiss` and not `closePanel`, because the level does start and the owner's
// cancel callback is meant for leaving without one.
void BeforeMissionLayer::playGame() {
    dismiss();
    reportStart(*Context::getInstance().getCurrentMission());
    navigator().pushPlay();
}

// Clears the retry mark and detaches the list's observers before the panel begins to close.
void BeforeMissionLayer::closeClicked() {
    allowPhotos(false);
    Context::getInstance().setIsRetryMission(false);
    m_topList->removeObservers();
    closePanel();
}
