/*
 * Checks text coding, JSON reading and the key-value store, mostly for what they do with bad
 * input. The store answers from memory and writes to its SQLite file on a flush, so the tests
 * close and reopen it to see what really reached the disk. Damage is made by overwriting chosen
 * pages while no store has the file open, and a full disk is played by a limit on file size that
 * lasts as long as its object. A damaged file must survive under another name, and its readable
 * values must move to a fresh file.
 */
#include "engine/core/Json.h"
#include "engine/core/StoreFiles.h"
#include "engine/core/Text.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FileSizeLimit.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

TEST(TextTest, Base64MatchesThePublishedVectors) {
    // The last pair holds bytes that are not valid UTF-8 and gives slashes, a character that the
    // other rows do not reach.
    for (const auto& [bytes, text] :
         {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe", "//4="}}) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    // One bad character after a complete group refuses the whole text instead of giving the part
    // before it.
    EXPECT_FALSE(decodeBase64("Zm9v!"));
}

TEST(TextTest, Utf8SurvivesAndMalformedBytesAreReplaced) {
    EXPECT_EQ(decodeUtf8("aé川🙂"), U"aé川🙂");
    EXPECT_EQ(encodeUtf8(U"aé川🙂"), "aé川🙂");
    // In turn: an overlong zero, a lone continuation byte, a surrogate and a sequence cut short.
    // Each becomes one replacement mark, and the z that cuts the last one short is kept.
    EXPECT_EQ(decodeUtf8("\xc0\x80 \x80 \xed\xa0\x80 \xe5z"), U"\ufffd \ufffd \ufffd \ufffdz");
}

TEST(JsonTest, AnyQuestionIsSafe) {
    const std::string text = R"({"b":[1,2.5,"x\"",true,null],"a":4294967296})";
    // The dump must equal the text, so an object keeps its keys in the order they were read, here
    // b before a.
    const Json json = *Json::parse(text);
    EXPECT_EQ(json.dump(), text);
    EXPECT_EQ(json["b"].at(0).asInt(), 1);
    // None of these is an int: 4294967296 is one more than 32 bits can hold, then come an array, a
    // fraction and a path through an element that does not exist. Each gives the fallback, and the
    // missing steps can be chained.
    for (const Json* wrong : {&json["a"], &json["b"], &json["b"].at(1), &json["b"].at(9)["c"].at(0)})
        EXPECT_EQ(wrong->asInt(-1), -1);
    // Nesting this deep must be refused before recursion could use up the stack.
    EXPECT_FALSE(Json::parse(std::string(100000, '[') + std::string(100000, ']')));
    // The five decimal places push the exponent below the least 32-bit int, so adding them up
    // unchecked would overflow.
    EXPECT_FALSE(Json::parse("0.00001e-2147483647"));
}

using StoreTest = EngineTest;

TEST_F(StoreTest, KeepsWhatWasFlushed) {
    // The explicit length carries the string past its zero byte. The quote and the byte 0xff would
    // break a value pasted into SQL or treated as UTF-8.
    const std::string bytes("a\0\xff'; --", 7);
    store().setString("raw", bytes);
    store().setInt("count", -3);
    ASSERT_TRUE(store().flush());
    // Set after the flush and gone after the restart: closing the store does not write what is
    // pending.
    store().setBool("unflushed", true);
    restart();
    EXPECT_EQ(store().getString("raw"), bytes);
    EXPECT_EQ(store().getInt("count"), -3);
    // A value of another type reads as the fallback, not as a converted number.
    EXPECT_EQ(store().getInt("raw", 7), 7);
    EXPECT_FALSE(store().getBool("unflushed"));
}

TEST_F(StoreTest, RefusesASecondGame) {
    // The fixture's own store already holds this file, so a second opening must fail with a
    // message that says why.
    const auto second = KeyValueStore::open(tempFolder() + "/profiles/player.db");
    ASSERT_FALSE(second);
    EXPECT_NE(second.error().find("another running game"), std::string::npos);
}

TEST_F(StoreTest, SetsAnUnreadableFileAsideAndSaysSo) {
    const std::string path = tempFolder() + "/broken.db";
    for (const char* aside : {".unreadable", ".unreadable-2"}) {
        // Each round overwrites the file with garbage again. The second finds the first name taken
        // and must choose the next, so that no earlier file is lost.
        std::ofstream(path) << std::string(500, 'x');
        const auto opened = KeyValueStore::open(path);
        ASSERT_TRUE(opened);
        EXPECT_NE((*opened)->getNotice().find(aside), std::string::npos);
        EXPECT_EQ(std::filesystem::file_size(path + aside), 500u);
        (*opened)->setInt("fresh", 1);
        // The store must be usable at once after the bad file has been moved away.
        EXPECT_TRUE((*opened)->flush());
    }
}

TEST_F(StoreTest, KeepsACopyOfAFileWhoseValuesDoNotReadWhole) {
    const std::string path = tempFolder() + "/partly.db";
    for (const std::string copy : {"partly.db.damaged", "partly.db.damaged-2"}) {
        const auto opened = KeyValueStore::open(path);
        ASSERT_TRUE(opened);
        // The notice about a copy belongs to the session that made it, so the second round begins
        // without one.
        EXPECT_EQ((*opened)->getNotice(), "");
        (*opened)->setString("record", copy);
        ASSERT_TRUE((*opened)->flush());
        EXPECT_TRUE((*opened)->keepDamagedCopy());
        // The full stop after the name matters: without it, "partly.db.damaged" would also match a
        // notice about "partly.db.damaged-2".
        EXPECT_THAT((*opened)->getNotice(), HasSubstr("copy of the old file is kept as " + copy + "."));
        EXPECT_EQ(fs::file_size(tempFolder() + "/" + copy), fs::file_size(path));
    }
    EXPECT_FALSE(KeyValueStore::inMemory()->keepDamagedCopy()) << "there is no file to keep";

    const auto opened = KeyValueStore::open(path);
    // The limit begins only after the store is open, so it is the copying that fails and not the
    // opening.
    const FileSizeLimit full(0);
    EXPECT_FALSE((*opened)->keepDamagedCopy());
    EXPECT_THAT((*opened)->getNotice(), HasSubstr("No copy of the old file could be made"));
    EXPECT_FALSE(fs::exists(path + ".damaged-3")) << "nothing is left of a copy that failed";
}

// Reading the table does not need its index, but every write does.
TEST_F(StoreTest, AFileTooDamagedToWriteIsSetAsideAndWrittenAfreshFromMemory) {
    const std::string path = tempFolder() + "/damaged.db";
    {
        const auto written = KeyValueStore::open(path);
        (*written)->setInt("gold", 10);
        (*written)->setString("name", "Ann");
        ASSERT_TRUE((*written)->flush());
    }
    // The index goes bad while the table stays readable, so the store opens without a notice and
    // the damage shows only when it writes.
    damagePage(path, "sqlite_autoindex_settings_1");
    const std::string damagedBytes = bytesOf(path);
    {
        const auto opened = KeyValueStore::open(path);
        ASSERT_TRUE(opened);
        KeyValueStore& damaged = **opened;
        EXPECT_EQ(damaged.getNotice(), "");
        std::vector<std::string> notices;
        int faults = 0;
        damaged.setNoticeHandler([&notices](std::string_view notice) { notices.emplace_back(notice); });
        damaged.setFaultHandler([&faults](StoreFault) { ++faults; });
        {
            // Within this block neither the damaged file nor a fresh one can be written, so the
            // flush fails and the fault handler is called once.
            const FileSizeLimit full(0);
            damaged.setInt("gold", 11);
            EXPECT_FALSE(damaged.flush()) << "no fresh file fits";
        }
        EXPECT_EQ(faults, 1);
        // Comparing inside EXPECT_TRUE keeps a failure from printing both files' raw bytes.
        EXPECT_TRUE(bytesOf(path) == damagedBytes) << "the damaged file keeps its place until a fresh one fits";
        // The first flush replaces the file and gives the one notice; the second writes to the
        // fresh file in the ordinary way and adds neither notice nor fault.
        for (const int gold : {12, 13}) {
            damaged.setInt("gold", gold);
            EXPECT_TRUE(damaged.flush());
        }
        EXPECT_EQ(faults, 1);
        EXPECT_THAT(notices, ElementsAre(HasSubstr("The old file is kept as damaged.db.unreadable.")));
    }
    const auto reopened = KeyValueStore::open(path);
    EXPECT_EQ((*reopened)->getNotice(), "");
    EXPECT_EQ((*reopened)->getInt("gold"), 13);
    // The name was not set again after the damage, so a fresh file must take all the values in
    // memory and not just the changed ones.
    EXPECT_EQ((*reopened)->getString("name"), "Ann");
    EXPECT_TRUE(bytesOf(path + ".unreadable") == damagedBytes);
    // A directory is listed in no fixed order; the set sorts the names for the comparison.
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(tempFolder()))
        if (entry.path().filename().string().starts_with("damaged.db"))
            files.insert(entry.path().filename().string());
    EXPECT_THAT(files, ElementsAre("damaged.db", "damaged.db.lock", "damaged.db.unreadable")) << "nothing else is left";
}

// SQLite plays back a journal whose first byte is not zero, and that would undo the fresh file; so such a journal keeps
// the damaged file in place, and only one that holds nothing is removed. SQLite plays back a hot journal as it opens a
// file, so a store never sees one: the files are tested here.
TEST_F(StoreTest, OnlyAJournalThatHoldsNothingMakesWayForAFreshFile) {
    constexpr std::size_t kJournalHeader = 512;
    const std::string kMagic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    const struct {
        std::string_view journal;
        std::string bytes;
        bool swapped;
    } cases[] = {
        {"a journal to play back", kMagic + std::string(kJournalHeader - kMagic.size(), '\0'), false},
        {"an empty journal", "", true},
        {"a journal whose header is zero", std::string(kJournalHeader, '\0'), true},
    };
    const std::string path = tempFolder() + "/damaged.db";
    const std::string journal = path + "-journal";
    for (const auto& beside : cases) {
        SCOPED_TRACE(beside.journal);
        std::ofstream(path) << "damaged";
        std::ofstream(journal, std::ios::binary) << beside.bytes;
        std::ofstream(freshFileFor(path)) << "fresh";
        // The result tests false on success, as an empty error does, so the negation says whether
        // the swap took place.
        EXPECT_EQ(!swapInFreshFile(path), beside.swapped);
        EXPECT_EQ(bytesOf(path), beside.swapped ? "fresh" : "damaged");
        EXPECT_EQ(fs::exists(journal), !beside.swapped) << "a journal to play back stays with its file";
        EXPECT_EQ(fs::exists(path + ".aside"), beside.swapped);
        // Clears the way for the next case, which expects to find this name only if its own swap
        // made it. The other files are overwritten at the start of each round.
        fs::remove(path + ".aside");
    }
}

/// A file of many settings over several leaves of its table, for damage to some of them.
class PartlyReadableStoreTest : public StoreTest {
protected:
    using Keys = std::vector<std::string>;

    static constexpr int kKeys = 40;
    // Lies in the middle of the 40 keys, away from key05 and from both ends, so the cases can
    // damage those leaves without touching it.
    static constexpr std::string_view kVital = "key20";
    static constexpr std::string_view kSavedAfresh = "Your saved game was damaged, so it is saved afresh with all of "
                                                     "your progress. The old file is kept as leaves.db.unreadable.";

    PartlyReadableStoreTest() {
        const auto written = KeyValueStore::open(m_path);
        for (int key = 0; key < kKeys; ++key)
            (*written)->setString(keyOf(key), valueOf(key));
        EXPECT_TRUE((*written)->flush());
        // The undamaged bytes from which every case starts again.
        m_whole = bytesOf(m_path);
    }

    // Two digits make the order of the keys as text the same as their order as numbers, so key00
    // and key39 are the outermost.
    static std::string keyOf(int key) { return fmt::format("key{:02}", key); }
    /// Long enough that a leaf holds only about a dozen.
    static std::string valueOf(int key) { return fmt::format("{}{}", key, std::string(300, 'v')); }
    /// The keys that have the value they were given, and those that have any other, as "wrong: KEY".
    static Keys keysIn(const KeyValueStore& store) {
        Keys keys;
        for (int key = 0; key < kKeys; ++key)
            if (store.has(keyOf(key)))
                keys.push_back(store.getString(keyOf(key)) == valueOf(key) ? keyOf(key) : "wrong: " + keyOf(key));
        return keys;
    }

    /// Puts the whole file back and overwrites each leaf that holds one of the keys; gives the keys on other leaves.
    Keys damageLeavesHolding(const Keys& keys) {
        std::ofstream(m_path, std::ios::binary) << m_whole;
        // An earlier case may have left its file under this name, and the store would then choose
        // a numbered one that the tests do not expect.
        fs::remove(m_path + ".unreadable");
        // A set, since several keys may share a leaf, which then needs overwriting only once.
        std::set<int> leaves;
        for (const std::string& key : keys)
            leaves.insert(leafHolding(m_path, key));
        // Must be worked out before the overwriting below, because finding a key's leaf needs the
        // file still whole.
        Keys others;
        for (int key = 0; key < kKeys; ++key)
            if (!leaves.contains(leafHolding(m_path, keyOf(key))))
                others.push_back(keyOf(key));
        for (const int leaf : leaves)
            overwritePage(m_path, leaf);
        m_damaged = bytesOf(m_path);
        EXPECT_FALSE(others.empty()) << "some leaves are whole";
        return others;
    }

    const std::string m_path = tempFolder() + "/leaves.db";
    std::string m_whole;
    std::string m_damaged;
};

// What a damaged file is worth keeping for is its vital value: without that, the rest is a new game's to lose.
TEST_F(PartlyReadableStoreTest, KeepsEveryValueThatStillReadsWhereTheVitalOneDoes) {
    // An empty vital key means that none is vital. The third and fourth cases damage the same leaf
    // and differ only in that, so they show that the vital key alone decides between keeping the
    // rest and starting anew.
    const struct {
        std::string_view damage;
        Keys keysOnDamagedLeaves;
        std::string_view vitalKey;
        bool isKept;
    } cases[] = {
        {"a leaf of other keys", {keyOf(5)}, kVital, true},
        {"the leaves at both ends, past which only the index leads", {keyOf(0), keyOf(kKeys - 1)}, kVital, true},
        {"the vital key's leaf", {std::string(kVital)}, kVital, false},
        {"a leaf, where no key is vital", {std::string(kVital)}, {}, true},
    };
    for (const auto& wrong : cases) {
        SCOPED_TRACE(wrong.damage);
        const Keys others = damageLeavesHolding(wrong.keysOnDamagedLeaves);
        const Keys kept = wrong.isKept ? others : Keys();
        {
            const auto opened = KeyValueStore::open(m_path, wrong.vitalKey);
            ASSERT_TRUE(opened);
            EXPECT_EQ(keysIn(**opened), kept);
            // What is kept is written afresh at the first flush; what is not was set aside as the store opened.
            std::vector<std::string> told{(*opened)->getNotice()};
            (*opened)->setNoticeHandler([&told](std::string_view notice) { told.emplace_back(notice); });
            // Nothing was changed in this session, yet the flush must still write the rescued
            // values to a fresh file.
            EXPECT_TRUE((*opened)->flush());
            const std::vector<std::string> truth =
                wrong.isKept ? std::vector<std::string>{"", std::string(kSavedAfresh)}
                             : std::vector<std::string>{"Your saved game could not be read, so a new one begins. The "
                                                        "old file is kept as leaves.db.unreadable."};
            // For a kept file the notice is empty at opening and the second entry arrives with the
            // flush. Otherwise opening gives the only notice, and the flush adds none.
            EXPECT_EQ(told, truth);
        }
        EXPECT_TRUE(bytesOf(m_path + ".unreadable") == m_damaged) << "the damaged file is kept as it was found";
        // The second opening shows that the rescue is complete: the same keys, now without a
        // notice.
        const auto reopened = KeyValueStore::open(m_path, wrong.vitalKey);
        EXPECT_EQ((*reopened)->getNotice(), "");
        EXPECT_EQ(keysIn(**reopened), kept);
    }
}

// Damage to the rest of a value too big for its leaf takes no other value with it, and a write into that file could
// go through and leave it to be found damaged again at the next launch.
TEST_F(PartlyReadableStoreTest, TakesNoChangeIntoTheDamagedFileAndStaysWhileNoFreshFileFits) {
    Keys every;
    {
        const auto written = KeyValueStore::open(m_path);
        every = keysIn(**written);
        (*written)->setString("large", std::string(10'000, 'x'));
        ASSERT_TRUE((*written)->flush());
    }
    // Ten thousand bytes do not fit one page of SQLite's usual 4096, so the value continues on
    // overflow pages. Overwriting one of them spoils "large" but leaves the leaves with the other
    // keys whole.
    overwritePage(m_path, overflowPageOf(m_path));
    const std::string damagedBytes = bytesOf(m_path);
    {
        const auto opened = KeyValueStore::open(m_path, kVital);
        ASSERT_TRUE(opened);
        KeyValueStore& damaged = **opened;
        EXPECT_EQ(damaged.getNotice(), "") << "nothing is saved afresh yet";
        EXPECT_EQ(keysIn(damaged), every);
        // A value that cannot be read in full counts as missing and is not handed out in part.
        EXPECT_FALSE(damaged.has("large"));
        std::vector<std::string> notices;
        damaged.setNoticeHandler([&notices](std::string_view notice) { notices.emplace_back(notice); });
        damaged.setInt("later", 1);
        {
            const FileSizeLimit full(0);
            EXPECT_FALSE(damaged.flush());
        }
        EXPECT_TRUE(bytesOf(m_path) == damagedBytes) << "the damaged file keeps its place until a fresh one fits";
        // The limit has ended with its block, and the same pending change goes through without
        // being set again. The single notice below shows that the failed attempt did not announce
        // a fresh file.
        EXPECT_TRUE(damaged.flush());
        EXPECT_THAT(notices, ElementsAre(kSavedAfresh));
    }
    EXPECT_TRUE(bytesOf(m_path + ".unreadable") == damagedBytes) << "no change went into the damaged file";
    const auto reopened = KeyValueStore::open(m_path, kVital);
    EXPECT_EQ((*reopened)->getNotice(), "");
    EXPECT_EQ(keysIn(**reopened), every);
    EXPECT_EQ((*reopened)->getInt("later"), 1);
}

TEST_F(StoreTest, AFullDiskLeavesTheLastGoodStateAndTheNextFlushTriesAgain) {
    const auto flushOnAFullDisk = [] {
        int faults = 0;
        store().setFaultHandler([&faults](StoreFault) { ++faults; });
        // Leaves room for small writes but not for the 100,000 bytes below, so the flush fails
        // because of the large value.
        const FileSizeLimit full(20'000);
        store().setInt("gold", store().getInt("gold") + 1);
        store().setString("large", std::string(100'000, 'x'));
        EXPECT_FALSE(store().flush());
        EXPECT_EQ(faults, 1) << "the handler hears of it";
        // The handler refers to a local counter, so it must be taken off before the lambda
        // returns.
        store().setFaultHandler({});
    };
    store().setInt("gold", 10);
    store().flush();
    flushOnAFullDisk();
    restart();
    // The failed flush wrote neither value: gold is 10 again and not the 11 that was set along
    // with the large string.
    EXPECT_EQ(store().getInt("gold"), 10);

    flushOnAFullDisk();
    // Gold became 11 in memory once more, and the limit ended with the lambda. This flush sets
    // nothing itself, so it succeeds only by writing what the failed one left pending.
    EXPECT_TRUE(store().flush());
    restart();
    EXPECT_EQ(store().getInt("gold"), 11);
}

} // namespace
