/*
 * Keeps each profile's progress and email in two tables of the network database. The work is
 * handed to m_database as a lambda that runs inside a transaction, and the returned flag tells
 * whether it went through. A save merges the upload with the stored record before replacing it,
 * and mayWrite stands before both kinds of write, while load takes any profile.
 */
#include "desktop/LocalCloud.h"

#include "Classes/Services/ParseCloudHelper.h"
#include "engine/core/Log.h"

#include <SQLiteCpp/VariadicBind.h>

#include <algorithm>

using namespace engine;

namespace {

using Record = LocalCloud::Record;

// The primary keys are what makes REPLACE overwrite a profile's row instead of adding a second.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS cloud_saves(profile TEXT PRIMARY KEY, passed_max INTEGER NOT NULL, game TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS cloud_accounts(profile TEXT PRIMARY KEY, email TEXT NOT NULL);
)";

std::optional<Record> findRecord(SQLite::Database& database, const std::string& profileId) {
    SQLite::Statement query(database, "SELECT passed_max, game FROM cloud_saves WHERE profile = ?");
    query.bind(1, profileId);
    if (!query.executeStep())
        return std::nullopt;
    // Columns count from 0, bound parameters from 1.
    return Record{query.getColumn(0).getInt(), query.getColumn(1).getString()};
}

/// None for a text that cannot be read.
std::vector<int> scoresOf(const Record& record) {
    std::vector<int> scores;
    ParseCloudHelper::convertJsonStrToVec(record.gameJson, scores);
    return scores;
}

// Takes the better score place by place: 300, 0, 500 and 200, 400 give 300, 400, 500. passedMax is
// compared on its own, so the result may mix both records.
Record bestOf(const Record& a, const Record& b) {
    std::vector<int> best = scoresOf(a);
    std::vector<int> other = scoresOf(b);
    // The shorter list is filled up with zeros, so the loop can index `best` for every score in
    // `other`.
    best.resize(std::max(best.size(), other.size()));
    for (std::size_t index = 0; index < other.size(); ++index)
        best[index] = std::max(best[index], other[index]);
    return {std::max(a.passedMax, b.passedMax), toJsonObject(ParseCloudHelper::makeGameMap(best))};
}

} // namespace

LocalCloud::LocalCloud(const std::string& dataFolder, std::string profile)
    : m_profile(std::move(profile)), m_database(dataFolder, kSchema) {}

Result<std::optional<Record>> LocalCloud::load(const std::string& profileId) {
    // Filled from inside the lambda. It stays empty when there is no row, which is a success,
    // while a failed read returns an Error.
    std::optional<Record> record;
    if (!m_database.read([&](SQLite::Database& database) { record = findRecord(database, profileId); }))
        return Error{"the cloud cannot be read"};
    return record;
}

bool LocalCloud::save(const std::string& profileId, const Record& upload) {
    return mayWrite(profileId) && m_database.write([&](SQLite::Database& database) {
        // The old record is read under the write lock, so no other game can change it before the
        // replace. A first save is merged with an empty record.
        const Record best = bestOf(findRecord(database, profileId).value_or(Record{}), upload);
        SQLite::Statement statement(database, "REPLACE INTO cloud_saves VALUES(?, ?, ?)");
        SQLite::bind(statement, profileId, best.passedMax, best.gameJson);
        statement.exec();
    });
}

// Nothing is merged here: the latest email replaces the one before.
bool LocalCloud::saveEmail(const std::string& profileId, const std::string& email) {
    return mayWrite(profileId) && m_database.write([&](SQLite::Database& database) {
        SQLite::Statement statement(database, "REPLACE INTO cloud_accounts VALUES(?, ?)");
        SQLite::bind(statement, profileId, email);
        statement.exec();
    });
}

// Checked before a transaction begins, so a refused write never touches the database.
bool LocalCloud::mayWrite(const std::string& profileId) const {
    if (profileId != m_profile)
        log::warning("The profile {} may not write the cloud record of {}", m_profile, profileId);
    return profileId == m_profile;
}
