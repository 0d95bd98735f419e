// Books kept beside the game's own. Each change of coins, lives or progress must have a cause that the ledger saw
// for itself, and a cause serves only once.
#pragma once

#include "Classes/Player/ContextSaveBlob.h"
#include "engine/scene/Node.h"

enum class Cause { Purchase, InviteReward, ItemBought, MovesBought, LevelLost, Waiting, Heart, LevelWon, Cloud };
inline constexpr std::array<std::string_view, 9> kCauseNames{
    "coins bought", "invitation reward",   "item bought", "moves bought",           "level lost",
    "life by time", "heart from a friend", "level won",   "progress from the cloud"};
using CauseCounts = std::array<int, kCauseNames.size()>;

class PlayLayer;

class Ledger {
public:
    /// Opens with what the running game's player has. It carries on across launches.
    explicit Ledger(CauseCounts& counts) : m_counts(counts), m_last(Holdings::read()) {}

    void notePayment(int coins) { m_coinsOwed += coins; }
    void noteCloudLevel(int level) { m_cloudLevel = std::max(m_cloudLevel, level); }
    /// Paid for and not yet credited.
    int getCoinsOwed() const { return m_coinsOwed; }

    /// Call after every frame and input event; `button` is the one that was just released. Throws Stuck.
    void audit(std::string_view button = {});

private:
    struct Holdings {
        static Holdings read();

        std::int64_t time;
        int coins;
        int lives;
        int passedLevels;
        int rewardsClaimed;
        int heartsInMailbox;
        ContextSaveBlob::PerLevel scores;
        std::map<int, int> items;
    };

    /// These take what they can explain out of the difference, by bringing m_last nearer to `now`.
    void explainIncome(const Holdings& now);
    void explainSpending(const Holdings& now, std::string_view button);
    void explainLives(const Holdings& now, std::string_view button);
    void explainProgress(const Holdings& now);
    void count(Cause cause) { ++m_counts[static_cast<std::size_t>(cause)]; }

    CauseCounts& m_counts;
    Holdings m_last;
    int m_coinsOwed = 0;
    int m_cloudLevel = 0;
    /// How far the clock has gone forward with a life missing, less what that has earned.
    std::int64_t m_secondsWaited = 0;
    /// The last play that cost a life or brought progress.
    engine::Weak<PlayLayer> m_settledPlay;
    /// The last offer of moves that was paid for.
    engine::Weak<engine::Node> m_paidOffer;
};
