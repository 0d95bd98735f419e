/*
 * Works out which gift of a five-day cycle is due by comparing today's local midnight with the one
 * stamped at the last collection. m_dayNumber names the day collected last and picks the stamp to
 * compare; collecting moves both on together. The JSON methods turn this state into text and back.
 */
#include "Classes/Dialogs/DailyBonus.h"

#include "Classes/Player/ContextSaveBlob.h"
#include "Classes/Services/StringMap.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/WallClock.h"

#include <algorithm>
#include <ctime>
#include <limits>

using namespace engine;

namespace {

constexpr const char* kDayNumberKey = "DailyBNum";

std::string stampKey(int day) {
    return fmt::format("DayB_{}", day);
}

bool isCycleDay(int day) {
    return 1 <= day && day <= DailyBonusContext::kCycleLength;
}

// Two calls on the same local day give the same number, so stamps can be compared for equality.
std::int64_t localMidnight() {
    const std::time_t now = wallClock().seconds();
    std::tm date{};
    localtime_r(&now, &date);
    date.tm_hour = date.tm_min = date.tm_sec = 0;
    date.tm_isdst = -1; // the clocks may have changed since midnight
    return std::mktime(&date);
}

} // namespace

int DailyBonusContext::getWillBonusDayNum() {
    const std::int64_t today = localMidnight();
    // Read before m_dayNumber is used below, because this call also brings the day number back
    // into the cycle.
    const std::int64_t last = lastCollectionTime();
    log::info("Today Time {}", today);
    log::info("Last Collect Day Time {}", last);
    // A gap of exactly kSecondsPerDay leads to the next day: 3 gives 4, and 5 gives 5 % 5 + 1 = 1.
    // A longer gap, which includes the stamp "0", starts again at 1, and a shorter one gives 0.
    if (today - last == kSecondsPerDay)
        return m_dayNumber % kCycleLength + 1;
    return today - last > kSecondsPerDay ? 1 : 0;
}

bool DailyBonusContext::isDailyBonusCollected() {
    return lastCollectionTime() == localMidnight();
}

void DailyBonusContext::collectDailyBonusSuccess(int day) {
    // This also turns away the 0 with which getWillBonusDayNum says that nothing is due.
    if (!isCycleDay(day))
        return;
    m_dayNumber = day;
    m_stamps[day - 1] = std::to_string(localMidnight());
    saveDailyBonusData();
}

std::string DailyBonusContext::toJson() const {
    StringMap fields{{kDayNumberKey, std::to_string(m_dayNumber)}};
    for (int day = 1; day <= kCycleLength; ++day)
        fields[stampKey(day)] = m_stamps[day - 1];
    return toJsonObject(fields);
}

bool DailyBonusContext::convertFriendListJsonStrToVec(std::string_view json, Stamps& stamps) {
    const auto document = Json::parse(json);
    if (!document) {
        log::info("DailyBonusContext::convertJsonStrToVec parse error,error={},content={}", document.error(), json);
        return false;
    }
    if (document->isNull()) {
        log::info("DailyBonusContext::rapidjson::Document is NULL, content={}", json);
        return false;
    }

    // Set only after both failure checks, so a text that cannot be read leaves `stamps` and the
    // day number as they were. Without a day number the result is still true, with every stamp at
    // "0".
    stamps = neverCollected();
    const Json& dayNumber = (*document)[kDayNumberKey];
    if (!dayNumber.isString())
        return true;
    // Text that is no number becomes 0, and the clamp keeps the cast to int from overflowing. A
    // number outside the cycle is accepted here and set to 1 by lastCollectionTime.
    m_dayNumber = static_cast<int>(
        std::clamp<std::int64_t>(parseInteger(dayNumber.asString()).value_or(0), 0, std::numeric_limits<int>::max()));
    for (int day = 1; day <= kCycleLength; ++day) {
        if (const Json& stamp = (*document)[stampKey(day)]; stamp.isString()) {
            stamps[day - 1] = stamp.asString();
            log::info("Stored Daily Bonus value{} = {}", day, stamp.asString());
        }
    }
    log::info("Stored Daily Bonus day num {}", m_dayNumber);
    return true;
}

void DailyBonusContext::saveDailyBonusData() const {
    log::info("Store DailyBonus Info To disk {}", toJson());
}

std::int64_t DailyBonusContext::lastCollectionTime() {
    // The check has to precede the index: day 0 would read the stamp at -1. A stamp that is no
    // number counts as 0, the same as never collected.
    if (!isCycleDay(m_dayNumber))
        m_dayNumber = 1;
    return parseInteger(m_stamps[m_dayNumber - 1]).value_or(0);
}

bool DailyBonusDialog::init() {
    initDialog("DailyBonus.json");
    bindCloseButton("close");
    return true;
}
