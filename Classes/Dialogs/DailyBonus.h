// A gift for each of five days in a row. No screen offers it yet, and its state is not saved.
#pragma once

#include "Classes/Dialogs/BaseDialog.h"
#include "engine/core/Services.h"

class DailyBonusContext : public engine::Singleton<DailyBonusContext> {
public:
    static constexpr int kCycleLength = 5;

    /// For each day of the cycle, the epoch second of the local midnight before it was collected; "0" for never.
    using Stamps = std::vector<std::string>;

    DailyBonusContext() { refreshDailyBonusData(); }

    /// The day of the cycle that can be collected today, from 1; 0 for none.
    int getWillBonusDayNum();
    bool isDailyBonusCollected();
    void collectDailyBonusSuccess(int day);

    std::string toJson() const;
    /// Reads what toJson wrote: the stamps into `stamps`, and the day number into this object.
    bool convertFriendListJsonStrToVec(std::string_view json, Stamps& stamps);

private:
    static Stamps neverCollected() { return Stamps(kCycleLength, "0"); }

    /// There is nothing to load until saveDailyBonusData stores something.
    void refreshDailyBonusData() {}
    void saveDailyBonusData() const;
    /// Starts a new cycle if the day number is out of range.
    std::int64_t lastCollectionTime();

    int m_dayNumber = 1;
    Stamps m_stamps = neverCollected();
};

class DailyBonusDialog : public BaseDialog {
public:
    static engine::Ref<DailyBonusDialog> create() { return engine::make<DailyBonusDialog>(); }
    bool init();
};
