// A booster that stands on the board as a piece.
#pragma once

#include "Classes/Units/UnitSprite.h"

/// Kept on the piece as a label only: the board goes by its UnitSpriteType.
enum class IAPBoosterUnitType {
    RowLine = 20,
    ColLine = 21,
    Bomb = 22,
    CollectAll = 23,
    AirDrop = 24,
    ThreeLine = 25,
    ComboBomb = 31,
};

class IAPBoosterUnitSprite : public UnitSprite {
public:
    static engine::Ref<IAPBoosterUnitSprite> create(int row, int col, int boosterIndex, IAPBoosterUnitType unitType,
                                                    UnitSpriteType type) {
        return engine::make<IAPBoosterUnitSprite>(row, col, boosterIndex, unitType, type);
    }
    /// One that a chain or the level file makes: its index and label follow from the type.
    static engine::Ref<IAPBoosterUnitSprite> create(int row, int col, UnitSpriteType type);
    bool init(int row, int col, int boosterIndex, IAPBoosterUnitType unitType, UnitSpriteType type);

    /// The BuyItemType of one that was bought before the level.
    int getIAPBoosterIndex() const { return m_boosterIndex; }
    IAPBoosterUnitType getIAPBoosterUnitType() const { return m_unitType; }
    /// The pieces that an air-drop brings; 0 for the other boosters.
    int getCreateNewUnitNum() const { return m_createNewUnitNum; }

    void changeIAPBoosterType(UnitSpriteType type, IAPBoosterUnitType unitType);
    /// Takes it from the boosters that the player owns.
    void useBooster() const;

private:
    int m_boosterIndex = 0;
    IAPBoosterUnitType m_unitType = IAPBoosterUnitType::Bomb;
    int m_createNewUnitNum = 0;
};
