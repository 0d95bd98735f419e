/*
 * Turns the JSON text of a level file into a `LevelDefinition` or an error. `parseLevel` parses
 * the text, compares the chapter and level in it with the expected ones, and only then lets the
 * reader go through the other keys. The reader doesn't stop at a bad value: it notes the first
 * fault, puts 0 or nothing in its place and carries on. The fault must therefore be checked after
 * reading, since only that check keeps a half-filled definition from being returned.
 */
#include "Classes/Mission/LevelDefinition.h"

#include "Classes/Mission/Saturate.h"
#include "engine/core/Json.h"

#include <fmt/core.h>

#include <cctype>

using namespace engine;

namespace {

constexpr int kSize = LevelDefinition::kBoardSize;
constexpr std::string_view kGridShape = "have 8 rows of 8";
/// A boss's extra damage for each hit. The strongest boss has a few hundred points, and within this no play can add
/// the damage up past what an int holds.
constexpr int kMostBossDamage = 1000;

constexpr std::pair<std::string_view, MissionMode> kModeNames[] = {{"Classic", MissionMode::Classic},
                                                                   {"KillBoss", MissionMode::KillBoss},
                                                                   {"Dropdown", MissionMode::Dropdown},
                                                                   {"Timelimit", MissionMode::Timelimit}};

// Ranges of different lengths compare as unequal. The characters are taken as unsigned because
// `std::tolower` is undefined for negative values other than EOF, which a plain char can hold.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

/// Reads the keys of a level file. A missing key is 0 or empty; the first fault is remembered and reading goes on.
class LevelReader {
public:
    explicit LevelReader(const Json& file) : m_file(file) {}

    LevelDefinition read() {
        // Without its cells a level would be a board of holes.
        if (expect(m_file.has("tileMap"), "tileMap", kGridShape))
            m_level.tileMap = readGrid("tileMap");
        if (!m_file["spritesMap"].items().empty())
            m_level.spritesMap = readGrid("spritesMap");
        readMode();
        readGoals();
        // Anything but exactly three entries leaves the default targets of 300, 400 and 500 in
        // place, without a fault.
        if (m_file["scoreTargets"].items().size() == m_level.scoreTargets.size())
            std::ranges::copy(readIntegers("scoreTargets"), m_level.scoreTargets.begin());
        readRefill();
        // The boss settings depend on the mode, so `readMode` has to run earlier. In other modes
        // the key is not looked at.
        if (m_level.missionMode == MissionMode::KillBoss)
            readBossSettings();
        // A file without this key sets the limit to 0; the default of 6 does not survive reading.
        m_level.moveLimit = readInteger("moveLimit");
        // Unlike the other numbers, a seed that is not a whole number becomes 0 without a fault.
        m_level.randomSeed = m_file["randomSeed"].isInt() ? m_file["randomSeed"].asInt() : 0;
        return m_level;
    }

    int readInteger(std::string_view key) { return m_file.has(key) ? toInteger(m_file[key], key) : 0; }
    const std::string& getFault() const { return m_fault; }

private:
    // Hands the condition back so that a caller can both record a fault and skip the value that
    // caused it.
    bool expect(bool holds, std::string_view key, std::string_view requirement) {
        if (!holds && m_fault.empty())
            m_fault = fmt::format("\"{}\" must {}", key, requirement);
        return holds;
    }

    int toInteger(const Json& value, std::string_view key) {
        return expect(value.isInt(), key, "hold whole numbers") ? value.asInt() : 0;
    }

    // A missing key passes as an empty list; only a key that is present with another type is a
    // fault.
    const Json::Array& readList(std::string_view key) {
        expect(!m_file.has(key) || m_file[key].isArray(), key, "be an array");
        return m_file[key].items();
    }

    std::vector<int> readIntegers(std::string_view key) {
        std::vector<int> numbers;
        for (const Json& item : readList(key))
            numbers.push_back(toInteger(item, key));
        return numbers;
    }

    LevelDefinition::Grid readGrid(std::string_view key) {
        LevelDefinition::Grid grid{};
        // Grid row 0 is the bottom of the board, so it comes from entry 7 of the file's list, and
        // grid row 7 from entry 0.
        for (int row = 0; row < kSize; ++row) {
            // The file shows the board as the player sees it, top row first.
            const Json& line = m_file[key].at(kSize - 1 - row);
            // A short row is a fault, while entries past the eighth are ignored.
            if (expect(line.items().size() >= kSize, key, kGridShape))
                for (int col = 0; col < kSize; ++col)
                    grid[row][col] = toInteger(line.at(col), key);
        }
        return grid;
    }

    void readMode() {
        const Json& value = m_file["gameModeName"];
        expect(value.isNull() || value.isString(), "gameModeName", "be a string");
        // A missing or unknown name matches nothing and leaves the mode at Classic.
        for (const auto& [name, mode] : kModeNames)
            if (equalsIgnoringCase(value.asString(), name))
                m_level.missionMode = mode;
    }

    void readGoals() {
        for (const Json& pair : readList("Required"))
            if (expect(pair.items().size() == 2, "Required", "hold pairs of kind and count"))
                m_level.addGoal(toInteger(pair.at(0), "Required"), toInteger(pair.at(1), "Required"));
    }

    void readRefill() {
        m_level.dropKinds = readIntegers("numberOfSprites");
        m_level.dropKindCount = static_cast<int>(m_level.dropKinds.size());
        expect(std::ranges::all_of(m_level.dropKinds, isRefillKind), "numberOfSprites", "name pieces that can drop");

        // Each kind starts with weight 0. A list in the file replaces all of these, whatever its
        // length.
        m_level.weights.assign(m_level.dropKinds.size(), 0);
        if (!m_file["weights"].items().empty())
            m_level.weights = readIntegers("weights");
    }

    void readBossSettings() {
        constexpr std::string_view key = "gameModeConfig";
        for (const Json& pair : readList(key))
            if (expect(pair.items().size() == 2 && pair.at(0).isString(), key, "hold pairs of name and value")) {
                const int damage = toInteger(pair.at(1), key);
                // The formatted text is a temporary that lives until this call ends, which is long
                // enough because `expect` copies it into the fault. A value out of range is still
                // stored below, but the fault makes `parseLevel` reject the level.
                expect(0 <= damage && damage <= kMostBossDamage, key,
                       fmt::format("hold values from 0 to {}", kMostBossDamage));
                m_level.gameModeConfig[pair.at(0).asString()] = damage;
            }
    }

    // Only a reference, so the parsed file must outlive the reader.
    const Json& m_file;
    LevelDefinition m_level;
    std::string m_fault;
};

} // namespace

void LevelDefinition::addGoal(int kind, int count) {
    // The kind is used as an array index below, so this test also keeps the write within bounds.
    // Kind 0 is refused too.
    if (kind < 1 || kind >= GoalKind::kCount)
        return;
    requiredUnitNums[kind] = count;
    // Adding kind 3 with 5 and then with 7 leaves 7 required of that kind but 12 in the total.
    totalRequireUnitNum = saturatedSum(totalRequireUnitNum, count);
}

Result<LevelDefinition> parseLevel(std::string_view text, ChapterLevel expected, std::string_view path) {
    const auto file = Json::parse(text);
    if (!file)
        return Error{fmt::format("LoadMission parse error,error={},filepath={}", file.error(), path)};
    if (file->isNull())
        return Error{fmt::format("rapidjson::Document is NULL, filepath={}", path)};

    LevelReader reader(*file);
    // A chapter that is missing or not a whole number reads as 0, so it is reported as a mismatch
    // with any real chapter, which counts from 1.
    if (const int chapter = reader.readInteger("chapter"); chapter != expected.chapter)
        return Error{
            fmt::format("LoadMission chapter not match,chapter={},chapter_infile={}", expected.chapter, chapter)};
    if (const int level = reader.readInteger("level"); level != expected.level)
        return Error{fmt::format("LoadMission level not match,level={},level_infile={}", expected.level, level)};

    LevelDefinition definition = reader.read();
    if (!reader.getFault().empty())
        return Error{fmt::format("{}: {}", path, reader.getFault())};
    return definition;
}
