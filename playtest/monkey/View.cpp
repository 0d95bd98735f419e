/*
 * Turns the engine's node tree into what a player sees: the set of known screens and the buttons
 * within reach. The constructor walks the nodes once, matching them against kScreens and gathering
 * buttons until it has passed a popup. A screen's place in kScreens is its bit in ScreenSet and
 * its index in getScreenName(), so the monkey's report lists the screens in the table's order.
 */
#include "playtest/monkey/View.h"

#include "Classes/App/FirstpageLayer.h"
#include "Classes/App/SplashScreenLayer.h"
#include "Classes/Dialogs/GameSettingLayer.h"
#include "Classes/Dialogs/LoseLifePanel.h"
#include "Classes/Dialogs/SmallDialogs.h"
#include "Classes/Map/BeforeMissionLayer.h"
#include "Classes/Map/MapLayer.h"
#include "Classes/Play/MissionRequirePanel.h"
#include "Classes/Play/PlayLayer.h"
#include "Classes/Play/results/MissionCompleteLayer.h"
#include "Classes/Play/results/MissionFailedLayer.h"
#include "Classes/Play/results/MissionFailedPanel.h"
#include "Classes/Play/tutorial/IntroduceLayer.h"
#include "Classes/Shop/BuyGoldCoinPanel.h"
#include "Classes/Shop/BuyItemPanels.h"
#include "Classes/Shop/CoinResultDialogs.h"
#include "Classes/Social/BeatFriendDialog.h"
#include "Classes/Social/FBInviteFriendDialog.h"
#include "Classes/Social/FriendRankDialog.h"
#include "Classes/Social/MailDialog.h"
#include "Classes/Widgets/IAPBoosterPanel.h"
#include "desktop/social/MemberChooser.h"

#include <algorithm>

using namespace engine;

namespace {

/// Known by its class, or else by the name of a node in it.
struct Screen {
    std::string_view name;
    // Null for a screen known by a node's name; then nodeName must be set.
    const std::type_info* type;
    std::string_view nodeName{};
};

constexpr Screen kScreens[]{
    {"splash", &typeid(SplashScreenLayer)},
    {"title", &typeid(FirstpageLayer)},
    {"loading banner", &typeid(LoaddingLayerNew)},
    {"spinner", &typeid(LoadingLayer)},
    {"message box", nullptr, "message_ok"},
    {"settings", nullptr, "rate"},
    {"map", &typeid(MapLayer)},
    {"map settings", nullptr, "main_menu"},
    {"no lives", &typeid(LifeNotEnoughDialog)},
    {"rating request", &typeid(RateDialog)},
    {"new booster", &typeid(BoosterUnLockDialog)},
    {"before a level", &typeid(BeforeMissionLayer)},
    {"play", &typeid(PlayLayer)},
    {"goals", &typeid(MissionRequirePanel)},
    {"tutorial", &typeid(IntroduceLayer)},
    {"booster in hand", &typeid(IAPBoosterPanel)},
    {"pause", nullptr, "quit_level"},
    {"quit level", &typeid(LoseLifePanel)},
    {"out of moves", &typeid(MissionFailedPanel)},
    {"lost", &typeid(MissionFailedLayer)},
    {"won", &typeid(MissionCompleteLayer)},
    {"buy item", &typeid(BuyItemDialogPanel)},
    {"item bought", &typeid(BuyItemSuccessPanel)},
    {"coin shop", &typeid(BuyGoldCoinPanel)},
    {"test store", nullptr, "message_accept"},
    {"coins bought", &typeid(BuyGoldCoinSuccessDialog)},
    {"purchase failed", &typeid(BuyGoldCoinFailDialog)},
    {"connect reminder", &typeid(ReminderDialog)},
    {"mailbox", &typeid(MailDialog)},
    {"ranking", &typeid(FriendRankDialog)},
    {"invitations", &typeid(FBInviteFriendDialog)},
    {"member chooser", &typeid(MemberChooser)},
    {"friend overtaken", &typeid(BeatFriendDialog)},
};
static_assert(std::size(kScreens) == kScreenCount);

// Matches the exact class: a node of a derived class does not count as its base.
bool isInstance(const Node& node, const Screen& screen) {
    // The game is one program, so each class has one type_info, and comparing addresses is much the faster.
    return screen.type ? &typeid(node) == screen.type : node.getName() == screen.nodeName;
}

bool isButton(const Widget& widget) {
    // Judged by the centre, where anyButton() aims, so a button partly outside the window still
    // counts if its centre is inside.
    return widget.isTouchEnabled() && Rect{{}, windowSize()}.contains(widget.getWorldBox().center());
}

} // namespace

std::string_view getScreenName(std::size_t screen) {
    return kScreens[screen].name;
}

View::View(const Robot& robot) {
    // Children come before their parent, so whatever follows a popup lies behind it.
    for (const auto& node : robot.findAll()) {
        // Screens behind a popup count too, so this comes before the popup test.
        for (std::size_t screen = 0; screen < kScreenCount; ++screen)
            if (isInstance(*node, kScreens[screen]))
                screens.set(screen);
        if (hasPopup)
            continue;
        if (auto widget = std::dynamic_pointer_cast<Widget>(node); widget && isButton(*widget))
            buttons.push_back(std::move(widget));
        // The popup's own buttons are below it in the tree and come earlier than it, so they are
        // in the list before hasPopup is set.
        hasPopup = dynamic_cast<BaseDialog*>(node.get()) || dynamic_cast<WaitOverlay*>(node.get());
    }
    // Whatever holds the input root in place of the scene counts as a popup as well, even if it is
    // neither of the two classes above.
    hasPopup = hasPopup || director().getInputRoot() != director().getRunningScene();
}

bool View::shows(std::string_view screenName) const {
    // The name must stand in the table. "map" gives bit 6; an unknown name gives index 33, and
    // test() then throws std::out_of_range.
    return screens.test(std::ranges::find(kScreens, screenName, &Screen::name) - kScreens);
}

std::string View::describe() const {
    std::string names;
    // Follows the table's order, not the order on screen, as in "map, mailbox"; with no known
    // screen up the string is empty.
    for (std::size_t screen = 0; screen < kScreenCount; ++screen)
        if (screens[screen])
            names.append(names.empty() ? "" : ", ").append(kScreens[screen].name);
    return names;
}

// Searches the running scene's direct children and not the input root, so a message box in front
// does not hide the level.
Ref<PlayLayer> findPlayScreen() {
    for (const auto& layer : director().getRunningScene()->getChildren())
        if (auto screen = std::dynamic_pointer_cast<PlayLayer>(layer))
            return screen;
    return nullptr;
}
