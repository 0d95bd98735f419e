/*
 * Turns the player's record into one line of text and back, and guards its values on the way in.
 * Writing and reading both walk the single field list in visitFields, with a Writer or a Reader as
 * the archive, so the two cannot drift apart. To store a record, toText comes first and seal
 * second; to load one, unseal comes before readText. Reading always ends in repair, which brings
 * lives, progress and times within their limits even when the text was cut short.
 */
#include "Classes/Player/ContextSaveBlob.h"

#include "Classes/Player/CDes32.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <concepts>
#include <limits>
#include <sstream>

using namespace engine;

namespace {

// Stands for "no limit" in pairs. A map read with it may also carry a negative count, which is
// taken as empty.
constexpr int kAnyCount = std::numeric_limits<int>::max();

/// The one list of the stored fields, for reading and writing alike. It ends at the first that fails.
template <class Archive, class Record>
bool visitFields(Archive& archive, Record& record) {
    // The text holds bare numbers without names, so this order is the save format. Moving a field,
    // or inserting one in the middle, would make existing saves fill the wrong members.
    return archive.number(record.m_lives) && archive.number(record.m_lifeInfiniteEnd) &&
           archive.number(record.m_lastLifeChangeTime) && archive.number(record.m_goldCoin) &&
           archive.number(record.m_passedMaxMission) && archive.number(record.m_facebookLoginCoinGived) &&
           archive.number(record.m_isAdAllowed) && archive.number(record.m_isFBAccountCollected) &&
           archive.number(record.m_lastExitGameTime) && archive.table(record.m_missionGrades) &&
           archive.table(record.m_missionFailCounter) && archive.table(record.m_missionSuccessCounter) &&
           archive.table(record.m_missionBaseEasyP) && archive.table(record.m_missionCalculatedHardP) &&
           archive.table(record.m_missionHighScores) && archive.pairs(record.m_propsPurchased, kBuyItemTypeCount) &&
           archive.table(record.m_propsActived) && archive.table(record.m_propGived) &&
           archive.table(record.m_propsUnlockShowed) && archive.table(record.m_missionTypes) &&
           archive.pairs(record.m_guideShowMap, kAnyCount);
}

// Its operations return true throughout, so the && chain in visitFields runs to the last field.
class Writer {
public:
    bool number(std::int64_t value) {
        if (!m_text.empty())
            m_text += ' ';
        m_text += std::to_string(value);
        return true;
    }

    template <std::size_t Size>
    bool table(const std::array<int, Size>& values) {
        // The length goes first, so that a game with a longer table can still read this one.
        number(Size);
        for (const int value : values)
            number(value);
        return true;
    }

    // The limit matters only for reading; it is accepted here so that visitFields can call both
    // archives alike.
    bool pairs(const std::map<int, int>& values, int /*maxCount*/) {
        number(std::ssize(values));
        for (const auto& [key, value] : values) {
            number(key);
            number(value);
        }
        return true;
    }

    std::string takeText() { return std::move(m_text); }

private:
    std::string m_text;
};

class Reader {
public:
    explicit Reader(std::string_view text) : m_stream(std::string(text)) {}

    /// Leaves the value alone on failure, which a stream by itself does not.
    template <std::integral T>
    bool number(T& value) {
        T read{};
        if (!(m_stream >> read))
            return false;
        value = read;
        return true;
    }
    /// Any number but 0 is true.
    bool number(bool& flag) {
        // Read as a number because a stream accepts only 0 and 1 for a bool and would fail on
        // anything else.
        std::int64_t read = 0;
        if (!number(read))
            return false;
        flag = read != 0;
        return true;
    }

    /// May be short: it may have been saved when the game had fewer levels.
    bool table(ContextSaveBlob::PerLevel& values) { return readTable(values, 0); }
    // Unlike a level table, an item table with fewer entries than there are item types fails the
    // read.
    bool table(ContextSaveBlob::PerItem& values) { return readTable(values, kBuyItemTypeCount); }

    bool pairs(std::map<int, int>& values, int maxCount) {
        int count = 0;
        if (!number(count) || count > maxCount || (count < 0 && maxCount != kAnyCount))
            return false;
        // The map is not cleared first: entries already there stay unless the text has the same
        // key, and the last of repeated keys wins. A count larger than the text can fill ends at
        // the first number missing.
        for (int key = 0, value = 0; count > 0; --count) {
            if (!number(key) || !number(value))
                return false;
            values[key] = value;
        }
        return true;
    }

private:
    template <std::size_t Size>
    bool readTable(std::array<int, Size>& values, int minCount) {
        int count = 0;
        // The count must be checked against the array before it is used to form the end of the
        // range. Entries beyond it keep the values they had: a table saved with 10 levels fills
        // the first 10 and leaves the rest.
        return number(count) && minCount <= count && count <= std::ssize(values) &&
               std::all_of(values.begin(), values.begin() + count, [this](int& value) { return number(value); });
    }

    std::istringstream m_stream;
};

void repair(ContextSaveBlob& record, std::int64_t now) {
    // One value over its limit is enough to reset them all; a value exactly at its limit passes.
    // Gold and progress fall to 0, while the tables of results and items are left as read.
    const bool isTamperedWith = record.m_lives > kMaxLives || record.m_lifeInfiniteEnd > now + kSecondsPerDay ||
                                record.m_passedMaxMission > Mission::kMissionCount;
    if (isTamperedWith) {
        record.m_lives = kMaxLives;
        record.m_lifeInfiniteEnd = record.m_lastLifeChangeTime = 0;
        record.m_goldCoin = record.m_passedMaxMission = 0;
    }
    record.m_lives = std::max(record.m_lives, 0);
    record.m_passedMaxMission = std::max(record.m_passedMaxMission, 0);
    // A time in the future is honest enough: the device's clock was set back.
    record.m_lastLifeChangeTime = std::max<std::int64_t>(std::min(record.m_lastLifeChangeTime, now), 0);
}

// One function serves both directions, so seal and unseal match only as long as Encrypt undoes
// itself when applied a second time. It works in place on its own copy and keeps the length.
std::string scrambled(std::string bytes) {
    vask::CDes32::getInstanceDevice().Encrypt(bytes.data(), bytes.data(), bytes.size());
    return bytes;
}

} // namespace

std::string ContextSaveBlob::toText() const {
    Writer writer;
    visitFields(writer, *this);
    return writer.takeText();
}

bool ContextSaveBlob::readText(std::string_view text, std::int64_t now) {
    Reader reader(text);
    // What was read before a failure stays in the record. The result tells the caller whether the
    // text was complete, and repair runs either way.
    const bool isWhole = visitFields(reader, *this);
    repair(*this, now);
    return isWhole;
}

std::string ContextSaveBlob::seal(std::string text) {
    // Scrambled bytes can have any value, so Base64 comes last to give plain text. unseal
    // therefore has to decode before it unscrambles.
    return encodeBase64(scrambled(std::move(text)));
}

std::string ContextSaveBlob::unseal(std::string_view data) {
    return scrambled(decodeBase64(data).value_or(""));
}

ContextSaveBlob::PerLevel ContextSaveBlob::defaultMissionTypes() {
    PerLevel types;
    types.fill(static_cast<int>(MissionMode::Classic));
    // The boss list holds level ids from 1, hence the step down to a slot. The ids are not checked
    // here, so each must name a level that exists.
    for (const int missionId : kBossLevels)
        types[missionId - 1] = static_cast<int>(MissionMode::KillBoss);
    return types;
}
