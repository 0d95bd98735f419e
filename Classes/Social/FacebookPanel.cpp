/*
 * Ranks the player among friends on the current level, and swaps to a connect view when there is
 * no session. Building starts with the player's cell alone and moves to the full ranking once
 * friends are known; notifications about the user, friends and scores lead back into the same
 * steps. Each redraw replaces the cells, then asks for their photos, which come at once or later
 * by notification. The photo flag for the panel's type decides whether a photo may be applied.
 */
#include "Classes/Social/FacebookPanel.h"

#include "Classes/Player/Context.h"
#include "Classes/Services/ParseCloudHelper.h"
#include "Classes/Services/social/FacebookDelegateLayer.h"
#include "Classes/Social/FacebookUserNode.h"
#include "Classes/Social/Photos.h"
#include "Classes/Widgets/Tap.h"
#include "engine/core/Notifications.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

constexpr std::size_t kCellsPerPage = 3;
/// The cells leave this much of a page's width free.
constexpr float kPageMargin = 20;

// Getter and setter are kept as a pair so that reading and clearing cannot end up on different
// flags.
struct PhotoFlag {
    bool (FacebookDelegateLayer::*get)() const;
    void (FacebookDelegateLayer::*set)(bool);
};

PhotoFlag photoFlag(FacebookPanelType type) {
    using Delegate = FacebookDelegateLayer;
    constexpr PhotoFlag kFlags[] = {
        {&Delegate::getIsFBPhotosAllowUpdateMissionBefore, &Delegate::setIsFBPhotosAllowUpdateMissionBefore},
        {&Delegate::getIsFBPhotosAllowUpdateMissionSuccess, &Delegate::setIsFBPhotosAllowUpdateMissionSuccess},
        {&Delegate::getIsFBPhotosAllowUpdateMissionFail, &Delegate::setIsFBPhotosAllowUpdateMissionFail},
    };
    // The panel types start at 1 and the table at 0, so MissionFail, 3, takes index 2. The rows
    // must follow the order of the enum, and a new type needs a row of its own.
    return kFlags[static_cast<int>(type) - 1];
}

int localScore(const Mission& mission) {
    const int best = Context::getInstance().getMissionHighScoreByID(mission.missionId);
    // A stored best below 1 counts as no record, and the mission's finish score stands in for it.
    return best >= 1 ? best : mission.getFinishScore();
}

} // namespace

// Clears the flag of the type held at this moment, which setPanelType may have changed since init.
FacebookPanel::~FacebookPanel() {
    (FacebookDelegateLayer::getInstance().*photoFlag(m_type).set)(false);
}

bool FacebookPanel::init(FacebookPanelType type) {
    m_type = type;
    m_connectedView = addChild(loadLayout("FaceBookConnected.ExportJson"));
    m_notConnectedView = addChild(loadLayout("FaceBook.ExportJson"));
    setContentSize(m_connectedView->getContentSize());
    m_pageView = m_connectedView->get<PageView>("rank_PageView");
    for (const char* button : {"facebook_connect", "get20"})
        bindTap(*m_notConnectedView->get<Widget>(button), [] { socialPlugin().logIn(); });

    // The views must exist before this, since the handlers draw into them. The calls after it draw
    // what is already known, without waiting for a notification: first the player alone, then the
    // friends if there are any.
    addObservers();
    initTopListWithCurrentUser();
    showStoredFriends();
    updateFBState();
    return true;
}

void FacebookPanel::addObservers() {
    NotificationCenter& center = notifications();
    // These events change only which view is visible; the cells are left as they are.
    for (const auto name : {social::kLogin, social::kLogout, social::kSessionFail})
        m_observers.push_back(center.observe(name, [this] { updateFBState(); }));
    m_observers.push_back(center.observe(social::kUserDetail, [this] { onUserDetails(); }));
    m_observers.push_back(center.observe(social::kFriendsDetail, [this] { showStoredFriends(); }));
    // The friends' scores come after the friend list.
    m_observers.push_back(center.observe(kCloudFriendDataNotification, [this] { showStoredFriends(); }));
    m_observers.push_back(center.observe<FacebookPhotoNode>(
        social::kFriendsPhoto, [this](const FacebookPhotoNode& photo) { onPhoto(photo); }));
}

void FacebookPanel::updateFBState() {
    const bool hasSession = socialPlugin().isSessionActive();
    m_connectedView->setVisible(hasSession);
    m_notConnectedView->setVisible(!hasSession);
    m_notConnectedView->get("get20")->setVisible(Context::getInstance().isFirstLoginGiftOnOffer());
}

void FacebookPanel::onUserDetails() {
    initTopListWithCurrentUser();
    // A fetch answers through the friends notification, which runs showStoredFriends. When none is
    // needed no such answer is due, so the stored list is drawn directly.
    if (FacebookDelegateLayer::getInstance().isNeedFetchFBFriends())
        socialPlugin().fetchFriends();
    else
        showStoredFriends();
}

bool FacebookPanel::initTopListWithCurrentUser() {
    const Mission* mission = Context::getInstance().getCurrentMission();
    const SocialUserRef& player = socialPlugin().getCurrentUser();
    if (!mission || !player)
        return false;
    // The cells shown stay until the friend list answers, unless they were drawn for another account, whose cells may
    // well hold the new player, but as a friend.
    if (m_cells.empty() || m_cells.front()->getAccountId() != player->profileId)
        showCells({{player, localScore(*mission), 1}});
    return true;
}

void FacebookPanel::showStoredFriends() {
    updateFriendsInfo(FacebookDelegateLayer::getInstance().getFriends());
}

void FacebookPanel::updateFriendsInfo(const SocialUsers& friends) {
    const Mission* mission = Context::getInstance().getCurrentMission();
    // With nothing to rank, the cells already shown stay, and no ready notification is posted.
    if (friends.empty() || !mission || !socialPlugin().isConnected())
        return;

    const auto cloudStanding = [mission](const SocialUserRef& user) {
        return Standing{user, ParseCloudHelper::getInstance().getUserHighScore(user->profileId, mission->missionId)};
    };
    Standing player{socialPlugin().getCurrentUser(), localScore(*mission)};
    // Without a local score of at least 1 the player's cloud score is used, as for friends: a
    // local 0 and a cloud 1200 rank as 1200. A positive local score wins even if the cloud holds a
    // higher one.
    if (player.score < 1)
        player = cloudStanding(player.user);
    std::vector<Standing> others;
    // Null entries are skipped here because cloudStanding dereferences the user.
    for (const SocialUserRef& user : friends)
        if (user)
            others.push_back(cloudStanding(user));

    const TopList list = TopList::rank(player, std::move(others));
    m_mine = list.player;
    m_beaten = list.beaten;
    showCells(list.shown);
    // The standings and this flag are set before posting, so that an observer can read the rank,
    // score and beaten friend straight away.
    m_isBeatInfoReady = true;
    notifications().post(social::kBeatInfoReady);
}

void FacebookPanel::showCells(const std::vector<Standing>& standings) {
    // The exchange empties m_cells before the new cells are added. addUserNodeToList derives page
    // and slot from its size and looks for duplicates in it, so leftovers would shift or block the
    // new ones.
    for (const auto& cell : std::exchange(m_cells, {}))
        cell->removeFromParent();
    m_connectedView->get("alone_note")->setVisible(standings.size() == 1);
    const auto& pages = m_pageView->getPages();
    // A page gets its arrow when there are more standings than it and the pages before it can
    // hold. With 4 standings the first page shows one, as 4 > 3, and the second does not, as 4 is
    // not above 6. The last page is not touched.
    for (std::size_t next = 1; next < pages.size(); ++next)
        pages[next - 1]->get("next_page")->setVisible(standings.size() > next * kCellsPerPage);

    for (const Standing& standing : standings) {
        const SocialUser& user = *standing.user;
        const std::string& name = user.isFriend ? user.name : user.firstName;
        const auto cell = FacebookUserNode::create(user.profileId, name, standing.score, standing.rank);
        // The cell is placed before its photo is asked for, so that onPhoto can find it when the
        // picture comes later.
        addUserNodeToList(cell);
        if (const auto photo = askForPhoto(standing.user, name, &FacebookDelegateLayer::getFriendsPhotoCallBack,
                                           {cell->getPhotoWidth(), cell->getPhotoHeight()}))
            updateFriendPhoto(*photo, *cell);
    }
}

void FacebookPanel::addUserNodeToList(const Ref<FacebookUserNode>& cell) {
    // The page follows from the number of cells so far: the fifth cell finds 4, and 4 / 3 gives
    // page index 1.
    const std::size_t page = m_cells.size() / kCellsPerPage;
    // A profile already shown, or a cell beyond the last page, is dropped without notice.
    if (findCell(cell->getProfileID()) || page >= m_pageView->getPages().size())
        return;
    Panel& holder = *m_pageView->getPages()[page];
    const Size size = holder.getContentSize();
    const float slotWidth = (size.width - kPageMargin) / kCellsPerPage;
    // Centres the cell in its slot. On a page 500 wide a slot is (500 - 20) / 3 = 160, so the
    // fifth cell, in slot 1, stands at 1.5 * 160 = 240. The margin is left over at the right edge.
    cell->setPosition({(static_cast<float>(m_cells.size() % kCellsPerPage) + 0.5f) * slotWidth, size.height / 2});
    m_cells.push_back(holder.addChild(cell));
}

FacebookUserNode* FacebookPanel::findCell(const std::string& profileId) const {
    for (const auto& cell : m_cells)
        if (cell->getProfileID() == profileId)
            return cell.get();
    return nullptr;
}

bool FacebookPanel::isPhotoUpdateAllowed() const {
    return (FacebookDelegateLayer::getInstance().*photoFlag(m_type).get)();
}

void FacebookPanel::onPhoto(const FacebookPhotoNode& photo) {
    // A photo for a profile without a cell here is ignored, since the notification is not limited
    // to this panel's users.
    if (FacebookUserNode* cell = findCell(photo.getProfileId()))
        updateFriendPhoto(photo.getPicture(), *cell);
}

void FacebookPanel::updateFriendPhoto(const Picture& photo, FacebookUserNode& cell) const {
    // A photo that comes while the flag is off is not kept for later.
    if (isPhotoUpdateAllowed())
        cell.updatePhoto(photo);
}
