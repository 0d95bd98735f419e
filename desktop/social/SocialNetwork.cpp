/*
 * Carries out each operation as one transaction on the shared network file, on behalf of the
 * member given at construction. Invitations are stored as requests: join turns the waiting ones
 * into friendships and marks them consumed. Work may run a second time on a fresh file, so its
 * results are cleared or assigned anew inside it. join also remembers the file's identity, by
 * which rejoinIfAfresh notices that the member has to be entered again.
 */
#include "desktop/social/SocialNetwork.h"

#include "Classes/Services/StringMap.h"
#include "engine/core/WallClock.h"

#include <SQLiteCpp/VariadicBind.h>

using namespace engine;

namespace {

// The requests table stores a type as its enum number, so renumbering the enum would change the
// meaning of saved rows.
constexpr int kInvite = static_cast<int>(SocialRequestType::Invite);

// Tables that exist are left as they are, so a column added here does not reach an older file. A
// friendship takes two rows, one for each direction. AUTOINCREMENT never gives an id twice within
// a file, so the order of ids is the order of sending, and an id that a game still holds cannot
// come to mean a newer request.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS members (name TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS friendships (member TEXT NOT NULL, friend TEXT NOT NULL, PRIMARY KEY (member, friend));
    CREATE TABLE IF NOT EXISTS requests (id INTEGER PRIMARY KEY AUTOINCREMENT, sender TEXT NOT NULL,
        receiver TEXT NOT NULL, kind INTEGER NOT NULL, message TEXT NOT NULL, data TEXT NOT NULL,
        consumed INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS requests_by_receiver ON requests (receiver, consumed);
    CREATE TABLE IF NOT EXISTS wall_posts (author TEXT NOT NULL, time INTEGER NOT NULL, heading TEXT NOT NULL,
        caption TEXT NOT NULL, message TEXT NOT NULL, description TEXT NOT NULL, picture_link TEXT NOT NULL,
        page_link TEXT NOT NULL);
)";

/// Gives the number of rows changed.
template <class... Values>
int execute(SQLite::Database& database, const char* sql, const Values&... values) {
    SQLite::Statement statement(database, sql);
    // The first value goes to parameter 1, the second to parameter 2 and so on; a numbered
    // parameter that the SQL repeats still takes one value.
    SQLite::bind(statement, values...);
    return statement.exec();
}

template <class... Values>
bool exists(SQLite::Database& database, const char* sql, const Values&... values) {
    SQLite::Statement query(database, sql);
    SQLite::bind(query, values...);
    // Only whether there is a first row matters, not what it holds.
    return query.executeStep();
}

} // namespace

SocialNetwork::SocialNetwork(const std::string& dataFolder, std::string member)
    : m_database(dataFolder, kSchema), m_member(std::move(member)) {}

SocialUserRef SocialNetwork::asFriend(const std::string& name) {
    return std::make_shared<SocialUser>(SocialUser{.profileId = name, .name = name, .isFriend = true});
}

bool SocialNetwork::join() {
    std::string identity;
    const bool hasJoined = m_database.write([&](SQLite::Database& database) {
        // The name is the primary key, so joining again leaves the existing row alone.
        execute(database, "INSERT OR IGNORE INTO members VALUES (?)", m_member);
        // If ann invited bob, bob's join writes both (bob, ann) and (ann, bob). This has to come
        // before the update below, after which the invitations no longer count as waiting.
        execute(database,
                "WITH inviters AS (SELECT sender FROM requests WHERE receiver = ?1 AND kind = ?2 AND NOT consumed) "
                "INSERT OR IGNORE INTO friendships "
                "SELECT ?1, sender FROM inviters UNION SELECT sender, ?1 FROM inviters",
                m_member, kInvite);
        execute(database, "UPDATE requests SET consumed = 1 WHERE receiver = ? AND kind = ? AND NOT consumed", m_member,
                kInvite);
        // Read in the same transaction as the inserts, so it belongs to the very file that the
        // member was entered in.
        identity = NetworkDatabase::identityOf(database);
    });
    // Kept only once the transaction succeeded. After a failed rejoin the old identity stays, so
    // the next call sees the difference again and retries.
    if (hasJoined)
        m_joinedIdentity = identity;
    return hasJoined;
}

bool SocialNetwork::rejoinIfAfresh() {
    if (!m_joinedIdentity)
        return true;
    bool isAfresh = false;
    const bool isRead = m_database.read([this, &isAfresh](SQLite::Database& database) {
        isAfresh = NetworkDatabase::identityOf(database) != *m_joinedIdentity;
    });
    return isRead && (!isAfresh || join());
}

std::optional<SocialNetwork::Names> SocialNetwork::getFriends() {
    return selectNames("SELECT friend FROM friendships WHERE member = ? ORDER BY friend");
}

std::optional<SocialNetwork::Names> SocialNetwork::getStrangers() {
    // Both places use ?1, so the single bind in selectNames fills them.
    return selectNames("SELECT name FROM members WHERE name != ?1 "
                       "AND name NOT IN (SELECT friend FROM friendships WHERE member = ?1) ORDER BY name");
}

// The query must take the member as its only parameter and give the name in its first column.
std::optional<SocialNetwork::Names> SocialNetwork::selectNames(const char* query) {
    Names names;
    const bool isRead = m_database.read([&](SQLite::Database& database) {
        names.clear();
        SQLite::Statement rows(database, query);
        rows.bind(1, m_member);
        while (rows.executeStep())
            names.push_back(rows.getColumn(0).getString());
    });
    // An empty list means that there is nobody; nullopt means that the file could not be read.
    return isRead ? std::optional(std::move(names)) : std::nullopt;
}

bool SocialNetwork::send(const SocialRequest& request) {
    // Both queries take the sender first and the receiver second. In the one for invitations, the
    // first condition keeps members from inviting themselves.
    const char* reachable = request.type == SocialRequestType::Invite
                                ? "SELECT 1 FROM members WHERE name != ? AND name = ?"
                                : "SELECT 1 FROM friendships WHERE member = ? AND friend = ?";
    bool reachesAll = true;
    const bool isWritten = m_database.write([&](SQLite::Database& database) {
        reachesAll = true;
        for (const std::string& receiver : request.recipients)
            reachesAll = reachesAll && exists(database, reachable, m_member, receiver);
        // Returning here still counts as a successful transaction, which is why the result below
        // also needs reachesAll. If ann can be reached and bob cannot, ann receives nothing
        // either, as no insert has run yet.
        if (!reachesAll)
            return;
        for (const std::string& receiver : request.recipients)
            execute(database, "INSERT INTO requests (sender, receiver, kind, message, data) VALUES (?, ?, ?, ?, ?)",
                    m_member, receiver, static_cast<int>(request.type), request.message, toJsonObject(request.data));
    });
    return isWritten && reachesAll;
}

std::optional<std::vector<IncomingRequest>> SocialNetwork::getRequests() {
    std::vector<IncomingRequest> requests;
    const bool isRead = m_database.read([&](SQLite::Database& database) {
        requests.clear();
        SQLite::Statement rows(database, "SELECT id, kind, sender, message, data FROM requests "
                                         "WHERE receiver = ? AND consumed = 0 ORDER BY id");
        rows.bind(1, m_member);
        while (rows.executeStep()) {
            // A request whose data cannot be parsed is still delivered, with an empty map.
            const auto data = parseJsonObject(rows.getColumn("data").getString());
            requests.push_back({.id = rows.getColumn("id").getInt64(),
                                .type = static_cast<SocialRequestType>(rows.getColumn("kind").getInt()),
                                .sender = asFriend(rows.getColumn("sender").getString()),
                                .receiverId = m_member,
                                .message = rows.getColumn("message").getString(),
                                .data = data ? *data : StringMap{}});
        }
    });
    return isRead ? std::optional(std::move(requests)) : std::nullopt;
}

bool SocialNetwork::setConsumed(std::int64_t requestId, bool consumed) {
    int changed = 0;
    const bool isWritten = m_database.write([&](SQLite::Database& database) {
        // A row already in the wanted state does not match and counts as 0 changes. When two games
        // consume the same request, only one of them gets true.
        changed =
            execute(database, "UPDATE requests SET consumed = ?1 WHERE id = ?2 AND receiver = ?3 AND consumed != ?1",
                    int{consumed}, requestId, m_member);
    });
    return isWritten && changed > 0;
}

bool SocialNetwork::post(const WallPost& post) {
    return m_database.write([&](SQLite::Database& database) {
        // The insert names no columns, so the values must keep the order of the wall_posts table
        // in the schema.
        execute(database, "INSERT INTO wall_posts VALUES (?, ?, ?, ?, ?, ?, ?, ?)", m_member, wallClock().seconds(),
                post.heading, post.caption, post.message, post.description, post.pictureLink, post.pageLink);
    });
}
