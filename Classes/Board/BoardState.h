// What is under way on a board. A counter rises when an animation starts and falls when it ends; the board's frame
// step and its screen watch these to start whatever comes next.
#pragma once

#include "Classes/Board/UnitList.h"
#include "Classes/Player/BuyItems.h"
#include "Classes/Units/EliminateChainInfoType.h"

class BucketUnitSprite;
class DonutSprite;
class IAPBooster;
class MultiStateUnitSprite;
class StoneUnitSprite;

/// Pieces that leave the board together.
struct EliminateChainObj {
    EliminateChainInfoType type = EliminateChainInfoType::None;
    /// The piece that the chain was found from; the chain's booster takes its cell.
    UnitRef keyUnit;
    /// The key's unit index.
    int color = 0;
    bool isKeyUnitRequired = false;
    /// The goal units that the chain is worth.
    int collectNum = 0;
    /// Where that number is shown.
    engine::Vec2 showPosition{};
    bool isPolluted = false;
    /// Seconds before a chain made by a booster leaves.
    float delay = 0;
    UnitList units;
    /// The neighbours whose worth it raised.
    UnitList raisedUnits;

    int getUnitCount() const { return static_cast<int>(units.size()); }
    bool isEggChain() const;
};

/// The chain checks, and one removal cycle.
class MatrixEliminateHanlder {
public:
    /// A cycle ends when all of these are back at zero.
    struct Pending {
        int ordinaryUnits = 0;
        int eggUnits = 0;
        int pollutions = 0;
        int flowerCollections = 0;
        int m_willImpactFlowerNum = 0;
        int m_willImpactBucketNum = 0;
        int m_willImpactStoneNum = 0;
        int m_willImpactDonutNum = 0;
    };

    Pending pending;
    int unitTotal = 0;
    int collectTotal = 0;
    std::vector<EliminateChainObj> chains;
    /// Every piece that the chains of a swap or a cascade claimed.
    UnitList markedUnits;
    // The special pieces that this cycle hits, each once.
    std::vector<engine::Ref<MultiStateUnitSprite>> impactedFlowers;
    std::vector<engine::Ref<BucketUnitSprite>> impactedBuckets;
    std::vector<engine::Ref<StoneUnitSprite>> impactedStones;
    std::vector<engine::Ref<DonutSprite>> impactedDonuts;

    EliminateChainObj& getChain(int index) { return chains[static_cast<std::size_t>(index)]; }

    /// The phase spans a whole move: it opens with either check, and closes when a cascade check finds nothing.
    bool isEliminatePhaseEnd() const { return !m_flags.isInEliminatePhase; }
    void setIsInEliminatePhase(bool value) { m_flags.isInEliminatePhase = value; }
    bool getIsInAutoEliminatePhase() const { return m_flags.isInAutoEliminatePhase; }
    void setIsInAutoEliminatePhase(bool value);
    bool getIsInManualEliminatePhase() const { return m_flags.isInManualEliminatePhase; }
    void setIsInManualEliminatePhase(bool value);
    bool getIsInRemovePhase() const { return m_flags.isInRemovePhase; }
    void setIsInRemovePhase(bool value) { m_flags.isInRemovePhase = value; }
    bool getIsFillEnabled() const { return m_flags.isFillEnabled; }
    void setIsFillEnabled(bool value) { m_flags.isFillEnabled = value; }
    /// So many pieces leave that the refill waits for their flights.
    bool getIsCollectedUnitOverLimit() const { return m_flags.isCollectedUnitOverLimit; }
    void setIsCollectedUnitOverLimit(bool value) { m_flags.isCollectedUnitOverLimit = value; }
    bool getIsKillBossConfigNumAdded() const { return m_flags.isKillBossConfigNumAdded; }
    void setIsKillBossConfigNumAdded(bool value) { m_flags.isKillBossConfigNumAdded = value; }
    /// A piece has left its cell since the last refill.
    bool getIsNeedFillVacanies() const { return m_flags.isNeedFillVacanies; }
    void setIsNeedFillVacanies(bool value) { m_flags.isNeedFillVacanies = value; }
    /// A praise is showing.
    bool getIsCheckingGoodPerfectState() const { return m_flags.isCheckingGoodPerfectState; }
    void setIsCheckingGoodPerfectState(bool value) { m_flags.isCheckingGoodPerfectState = value; }
    /// The board keeps no score of its own here: the level's comes from its goals.
    int getEliminateScore() const { return m_eliminateScore; }
    void setEliminateScore(int score) { m_eliminateScore = score; }

    bool isRemovingUnitsEnd() const;
    bool isHasUnitsRemoved() const;
    /// Donuts are not waited for.
    bool isImpactedSpecialUnitsProcessEnd() const;

    /// The counters and the lists; the flags stay.
    void clearData();

private:
    struct Flags {
        bool isInEliminatePhase = false;
        bool isInAutoEliminatePhase = false;
        bool isInManualEliminatePhase = false;
        bool isInRemovePhase = false;
        bool isFillEnabled = false;
        bool isCollectedUnitOverLimit = false;
        bool isKillBossConfigNumAdded = false;
        bool isNeedFillVacanies = false;
        bool isCheckingGoodPerfectState = false;
    };

    Flags m_flags;
    int m_eliminateScore = 0;
};

/// The swapped pair, from the start of their move until their check.
struct ManualSwapStateObj {
    UnitRef picked;
    UnitRef target;
    int pendingMoves = 0;

    void clearData() { *this = {}; }
};

/// The animations of earth and grass, which run between cycles.
struct BoosterImpactStateObj {
    int pollutions = 0;
    int unpollutions = 0;
    int grassAdditions = 0;
    int grassRemovals = 0;

    bool isPolluteEnd() const { return pollutions <= 0; }
    bool isUnPolluteEnd() const { return unpollutions <= 0; }
    bool isPolluteAndUnPollutedEnd() const { return isPolluteEnd() && isUnPolluteEnd(); }
    bool isBoosterImpactEnd() const { return isPolluteAndUnPollutedEnd() && grassAdditions <= 0 && grassRemovals <= 0; }
};

/// One refill.
class MatrixFillObj {
public:
    int pendingDrops = 0;

    bool getIsFillingMatrix() const { return m_isFillingMatrix; }
    void setIsFillingMatrix(bool value) { m_isFillingMatrix = value; }
    bool getIsFillDropSoundPlayed() const { return m_isFillDropSoundPlayed; }
    void setIsFillDropSoundPlayed(bool value) { m_isFillDropSoundPlayed = value; }
    bool isFillEnd() const { return pendingDrops <= 0; }
    void clearData() { *this = {}; }

private:
    bool m_isFillingMatrix = false;
    bool m_isFillDropSoundPlayed = false;
};

class SuperTimeEliminateStateObj {
public:
    int pendingFlights = 0;
    int movesToSpend = 0;
    /// The pieces chosen in this turn.
    UnitList stepUnits;

    /// A leftover booster is being removed.
    bool getIsEliminatingBooster() const { return m_isEliminatingBooster; }
    void setIsEliminatingBooster(bool value) { m_isEliminatingBooster = value; }
    /// The chosen pieces are being marked or removed.
    bool getIsEliminateSuperUnits() const { return m_isEliminateSuperUnits; }
    void setIsEliminateSuperUnits(bool value) { m_isEliminateSuperUnits = value; }
    /// A turn is running.
    bool getIsInSuperTimeEliminatePhase() const { return m_isInSuperTimeEliminatePhase; }
    void setIsInSuperTimeEliminatePhase(bool value) { m_isInSuperTimeEliminatePhase = value; }
    /// Super time has begun; it lasts to the end of the level.
    bool getIsEnterSuperTimePhase() const { return m_isEnterSuperTimePhase; }
    void setIsEnterSuperTimePhase(bool value) { m_isEnterSuperTimePhase = value; }

private:
    bool m_isEliminatingBooster = false;
    bool m_isEliminateSuperUnits = false;
    bool m_isInSuperTimeEliminatePhase = false;
    bool m_isEnterSuperTimePhase = false;
};

/// The use of a booster, from the footer or on the board.
class IAPBoosterUseHandler {
public:
    int pendingBonusUnits = 0;
    int pendingCollectAllFlights = 0;
    int pendingBoosterRemovals = 0;
    /// The footer's button whose booster was chosen.
    engine::Ref<IAPBooster> currentBooster;
    /// What the firing booster hits.
    UnitList impactedUnits;

    bool getIsWaitingUnitSelectForIAPBoosterUse() const { return m_isWaitingUnitSelect; }
    void setIsWaitingUnitSelectForIAPBoosterUse(bool value) { m_isWaitingUnitSelect = value; }
    /// A booster piece is firing.
    bool getIsUsingIAPBoosterSwap() const { return m_isUsingSwap; }
    void setIsUsingIAPBoosterSwap(bool value) { m_isUsingSwap = value; }
    /// A booster of the footer is acting.
    bool getIsUsingIAPBoosterInMission() const { return m_isUsingInMission; }
    void setIsUsingIAPBoosterInMission(bool value) { m_isUsingInMission = value; }

    bool isWaitingOrUsingIAPBooster() const { return m_isUsingInMission || m_isWaitingUnitSelect; }
    bool isUsingBoosterBonusOne() const { return isUsing(BuyItemType::BonusRewarder); }
    bool isUsingBoosterCollectAll() const { return isUsing(BuyItemType::ColorCollector); }
    bool isUsingBoosterRowCol() const { return isUsing(BuyItemType::RowBooster); }
    bool isUsingBoosterShovel() const { return isUsing(BuyItemType::HandHammer); }
    bool hasPendingFlights() const {
        return pendingBonusUnits > 0 || pendingCollectAllFlights > 0 || pendingBoosterRemovals > 0;
    }

    /// The counters and the list; the flags and the chosen booster stay.
    void clearData();

private:
    bool isUsing(BuyItemType type) const;

    bool m_isWaitingUnitSelect = false;
    bool m_isUsingSwap = false;
    bool m_isUsingInMission = false;
};

/// A collect-all and a bomb, while they turn pieces into bombs.
struct IAPBoosterOverLayHandler {
    int pendingReplacements = 0;
    UnitList newBombs;

    void clearData() { *this = {}; }
};

struct BoardState {
    MatrixEliminateHanlder cycle;
    ManualSwapStateObj swap;
    BoosterImpactStateObj ground;
    MatrixFillObj fill;
    SuperTimeEliminateStateObj superTime;
    IAPBoosterUseHandler boosterUse;
    IAPBoosterOverLayHandler bombPair;
    /// The pieces whose worth a chain has raised, and which the next move lowers again.
    UnitList raisedUnits;
    /// The board is being set up: pieces appear in place and nothing is animated.
    bool isInitializing = true;
    /// From the announcement that there is no move until the reshuffle has ended.
    bool isRebuilding = false;

    /// A check, a refill, a reshuffle, a firing or a turn of super time has the board.
    bool isBusyWithPhase() const;
    bool isNewBoosterCreateEnabled() const { return !superTime.getIsEnterSuperTimePhase() && !isInitializing; }
};
