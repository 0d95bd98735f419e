// The members, friendships, requests and wall posts in network.db, as one member may see and change them: whatever
// it writes carries its own name, and it reads only the requests that were sent to it.
#pragma once

#include "desktop/NetworkDatabase.h"
#include "platform/SocialPlugin.h"

class SocialNetwork {
public:
    using Names = std::vector<std::string>;

    SocialNetwork(const std::string& dataFolder, std::string member);

    // Each gives false or nothing when the file fails.

    /// Becomes a member, and a friend of everyone whose invitation waits.
    bool join();
    /// Joins again when the file began afresh since this joined, which loses every member; else writes nothing. Does
    /// nothing before the first join.
    bool rejoinIfAfresh();
    /// Both are in the order of the names.
    std::optional<Names> getFriends();
    std::optional<Names> getStrangers();

    /// Reaches all the recipients or none. An invitation may go to any other member, the rest only to friends.
    bool send(const SocialRequest& request);
    /// Those not consumed yet, oldest first.
    std::optional<std::vector<IncomingRequest>> getRequests();
    /// False also when the request is another's, or was so marked already.
    bool setConsumed(std::int64_t requestId, bool consumed);
    bool post(const WallPost& post);

    static SocialUserRef asFriend(const std::string& name);

private:
    std::optional<Names> selectNames(const char* query);

    NetworkDatabase m_database;
    std::string m_member;
    /// Of the file that this last joined.
    std::optional<std::string> m_joinedIdentity;
};
