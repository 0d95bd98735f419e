// The popups that say one thing and offer a button or three.
#pragma once

#include "Classes/Dialogs/BaseDialog.h"

namespace engine {
class Label;
}
enum class BuyItemType;

/// Asks the player to connect to the social network first. It is reused.
class ReminderDialog : public BaseDialog {
public:
    /// What "ok" does is up to the owner, closing included.
    static engine::Ref<ReminderDialog> create(std::function<void()> onOk) {
        return engine::make<ReminderDialog>(std::move(onOk));
    }
    bool init(std::function<void()> onOk);
};

/// Announces the booster that a level unlocks.
class BoosterUnLockDialog : public BaseDialog {
public:
    static engine::Ref<BoosterUnLockDialog> create() { return engine::make<BoosterUnLockDialog>(); }
    bool init();

    void initBoosterItem(BuyItemType type);
};

/// No life is left: the countdown to the next, and the ways to get one sooner. It is reused.
class LifeNotEnoughDialog : public BaseDialog {
public:
    /// Only the close button closes it; after the other two that is up to the owner.
    static engine::Ref<LifeNotEnoughDialog> create(std::function<void()> onBuy, std::function<void()> onAskFriends) {
        return engine::make<LifeNotEnoughDialog>(std::move(onBuy), std::move(onAskFriends));
    }
    bool init(std::function<void()> onBuy, std::function<void()> onAskFriends);

    /// The owner calls this every frame.
    void updateTime();

private:
    engine::Ref<engine::Label> m_timer;
};

/// Asks for a rating in the store.
class RateDialog : public BaseDialog {
public:
    static engine::Ref<RateDialog> create() { return engine::make<RateDialog>(); }
    bool init();

private:
    void stopAsking();
};

/// Asks for the name of the player's account on the social network.
class CollectFBAccountDialog : public BaseDialog {
public:
    /// False keeps the dialog open.
    using AccountHandler = std::function<bool(const std::string& account)>;

    /// "ok" refuses an empty name; any other is handed over.
    static engine::Ref<CollectFBAccountDialog> create(AccountHandler onAccount) {
        return engine::make<CollectFBAccountDialog>(std::move(onAccount));
    }
    bool init(AccountHandler onAccount);

private:
    void submit(const std::string& account);

    AccountHandler m_onAccount;
};
