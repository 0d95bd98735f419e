#include "Classes/Player/ContextSaveBlob.h"

#include "Classes/Player/CDes32.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <concepts>
#include <limits>
#include <sstream>

using namespace engine;

namespace {

constexpr int kAnyCount = std::numeric_limits<int>::max();

/// The one list of the stored fields, for reading and writing alike. It ends at the first that fails.
template <class Archive, class Record>
bool visitFields(Archive& archive, Record& record) {
    return archive.number(record.lives) && archive.number(record.lifeInfiniteEnd) &&
           archive.number(record.lastLifeChangeTime) && archive.number(record.goldCoin) &&
           archive.number(record.passedMaxMission) && archive.number(record.facebookLoginCoinGived) &&
           archive.number(record.isAdAllowed) && archive.number(record.isFBAccountCollected) &&
           archive.number(record.lastExitGameTime) && archive.table(record.missionGrades) &&
           archive.table(record.missionFailCounter) && archive.table(record.missionSuccessCounter) &&
           archive.table(record.missionBaseEasyP) && archive.table(record.missionCalculatedHardP) &&
           archive.table(record.missionHighScores) && archive.pairs(record.propsPurchased, kBuyItemTypeCount) &&
           archive.table(record.propsActived) && archive.table(record.propGived) &&
           archive.table(record.propsUnlockShowed) && archive.table(record.missionTypes) &&
           archive.pairs(record.guideShowMap, kAnyCount);
}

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
        number(Size);
        for (const int value : values)
            number(value);
        return true;
    }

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

    /// May be short: it may have been saved when the game had fewer levels.
    bool table(ContextSaveBlob::PerLevel& values) { return readTable(values, 0); }
    bool table(ContextSaveBlob::PerItem& values) { return readTable(values, kBuyItemTypeCount); }

    bool pairs(std::map<int, int>& values, int maxCount) {
        int count = 0;
        if (!number(count) || count > maxCount || (count < 0 && maxCount != kAnyCount))
            return false;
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
        return number(count) && minCount <= count && count <= std::ssize(values) &&
               std::all_of(values.begin(), values.begin() + count, [this](int& value) { return number(value); });
    }

    std::istringstream m_stream;
};

void repair(ContextSaveBlob& record, std::int64_t now) {
    const bool isTamperedWith = record.lives > kMaxLives || record.lifeInfiniteEnd > now + kSecondsPerDay ||
                                record.passedMaxMission > Mission::kMissionCount;
    if (isTamperedWith) {
        record.lives = kMaxLives;
        record.lifeInfiniteEnd = record.lastLifeChangeTime = 0;
        record.goldCoin = record.passedMaxMission = 0;
    }
    record.lives = std::max(record.lives, 0);
    record.passedMaxMission = std::max(record.passedMaxMission, 0);
    // A time in the future is honest enough: the device's clock was set back.
    record.lastLifeChangeTime = std::max<std::int64_t>(std::min(record.lastLifeChangeTime, now), 0);
}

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
    const bool isWhole = visitFields(reader, *this);
    repair(*this, now);
    return isWhole;
}

std::string ContextSaveBlob::seal(std::string text) {
    return encodeBase64(scrambled(std::move(text)));
}

std::string ContextSaveBlob::unseal(std::string_view data) {
    return scrambled(decodeBase64(data).value_or(""));
}

ContextSaveBlob::PerLevel ContextSaveBlob::defaultMissionTypes() {
    PerLevel types;
    types.fill(static_cast<int>(MissionMode::Classic));
    for (const int missionId : kBossLevels)
        types[missionId - 1] = static_cast<int>(MissionMode::KillBoss);
    return types;
}
