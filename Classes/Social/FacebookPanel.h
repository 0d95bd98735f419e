// The strip on the pre-level and result screens that ranks the player and the friends by their best scores on the
// current level, or offers to connect. It is 520 x 190 and stands on its lower-left corner.
#pragma once

#include "Classes/Social/TopList.h"
#include "engine/scene/Node.h"

namespace engine {
class PageView;
class Widget;
} // namespace engine

class FacebookPhotoNode;
class FacebookUserNode;

namespace social {
/// Posted after every build with friends. The first build happens inside `FacebookPanel::create`, so an owner also
/// asks `isBeatInfoReady` once it has the panel.
inline constexpr std::string_view kBeatInfoReady = "Notification_BeatInfo_Ready";
} // namespace social

/// Which screen owns the panel, and so which of the delegate's photo flags it obeys.
enum class FacebookPanelType { MissionBefore = 1, MissionSuccess = 2, MissionFail = 3 };

class FacebookPanel : public engine::Node {
public:
    static engine::Ref<FacebookPanel> create(FacebookPanelType type) { return engine::make<FacebookPanel>(type); }
    ~FacebookPanel() override;
    bool init(FacebookPanelType type);

    void removeObservers() { m_observers.clear(); }

    /// Shows the player's cell alone unless the cells shown were drawn for this player. False without a level or user.
    bool initTopListWithCurrentUser();
    void updateFriendsInfo(const SocialUsers& friends);
    void updateFBState();
    bool isPhotoUpdateAllowed() const;

    bool isBeatInfoReady() const { return m_isBeatInfoReady; }
    int getMyRank() const { return m_mine.rank; }
    int getMyScore() const { return m_mine.score; }
    int getBeatFriendRank() const { return m_beaten.rank; }
    int getBeatFriendScore() const { return m_beaten.score; }
    const SocialUserRef& getBeatFriendUser() const { return m_beaten.user; }

    FacebookPanelType getPanelType() const { return m_type; }
    void setPanelType(FacebookPanelType type) { m_type = type; }

protected:
    void onEnterTransitionDidFinish() override { updateFBState(); }

private:
    void addObservers();
    void onUserDetails();
    void onPhoto(const FacebookPhotoNode& photo);
    void showStoredFriends();
    void showCells(const std::vector<Standing>& standings);
    void addUserNodeToList(const engine::Ref<FacebookUserNode>& cell);
    FacebookUserNode* findCell(const std::string& profileId) const;
    void updateFriendPhoto(const engine::Picture& photo, FacebookUserNode& cell) const;

    FacebookPanelType m_type = FacebookPanelType::MissionBefore;
    engine::Ref<engine::Widget> m_connectedView;
    engine::Ref<engine::Widget> m_notConnectedView;
    engine::Ref<engine::PageView> m_pageView;
    std::vector<engine::Ref<FacebookUserNode>> m_cells;
    std::vector<engine::Subscription> m_observers;
    Standing m_mine;
    Standing m_beaten;
    bool m_isBeatInfoReady = false;
};
