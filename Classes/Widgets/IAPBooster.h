// The button of one kind of booster, with the number that the player owns. Changes of that number reach Context.
#pragma once

#include "Classes/Player/BuyItems.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
class Label;
} // namespace engine

class IAPBooster : public engine::Node {
public:
    /// What one BuyItemType::ExtraMoves is worth, here and in the offer at the end of a level.
    static constexpr int kExtraMoves = 5;

    static engine::Ref<IAPBooster> create(BuyItemType type) { return engine::make<IAPBooster>(type); }
    bool init(BuyItemType type);

    BuyItemType getBoosterType() const { return m_type; }
    /// Where Context keeps this kind's counts.
    int getBoosterIndex() const { return toIndex(m_type); }
    /// The moves that BuyItemType::ExtraMoves adds.
    int getAddStepNum() const { return m_addStepNum; }
    void setAddStepNum(int moves) { m_addStepNum = moves; }
    /// What BuyItemType::BonusRewarder adds to each goal piece.
    int getBonusNum() const { return m_bonusNum; }
    void setBonusNum(int bonus) { m_bonusNum = bonus; }

    int getBoosterCount() const { return m_boosterCount; }
    /// Only shows the count; the two below also store it.
    void initBoosterCount(int count);
    void addBoosterCount(int count);
    void useBoosterCount();
    /// The gift of a level that unlocks this kind: its units and `mark`, the record that it was given, are saved in
    /// one transaction, so that no moment of a kill can pay it twice.
    void giveUnlockGift(int count, int mark);

    bool getIsLock() const { return m_isLock; }
    void setLockState(bool isLocked);
    bool getIsSelected() const { return m_isSelected; }
    void setIsSelected(bool isSelected);
    /// The glow is a child, so it stays centred by itself.
    void setBoosterScale(float scale) { setScale(scale); }

    /// Binds the icon, the plus sign and the count badge alike; see bindTap.
    void bindTaps(const std::function<void()>& action, const std::function<bool()>& isAllowed = {});
    engine::Button& getItemButton() const { return *m_itemButton; }

private:
    BuyItemType m_type{};
    int m_boosterCount = 0;
    int m_addStepNum = kExtraMoves;
    int m_bonusNum = 1;
    bool m_isLock = false;
    bool m_isSelected = false;
    engine::Ref<engine::Button> m_itemButton;
    engine::Ref<engine::Button> m_plusButton;
    engine::Ref<engine::Button> m_countBack;
    engine::Ref<engine::Node> m_countPanel;
    engine::Ref<engine::Label> m_countLabel;
    engine::Ref<engine::Node> m_lockSign;
    engine::Ref<engine::Node> m_selectEffect;
};
