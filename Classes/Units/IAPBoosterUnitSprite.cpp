/*
 * Sets up booster pieces and keeps their type, label and picture in step. A bought booster arrives
 * with its shop index, while one made on the board derives index and label from its type. The
 * index is what using the booster spends, and a later change of type does not touch it.
 */
#include "Classes/Units/IAPBoosterUnitSprite.h"

#include "Classes/Player/Context.h"
#include "Classes/Units/UnitPictures.h"

using namespace engine;

namespace {

constexpr int kAirDropPieces = 6;

// A combo bomb has no picture of its own and borrows the plain bomb's.
std::string_view boosterPicture(UnitSpriteType type) {
    return unitPicture(toCode(type == UnitSpriteType::BoosterComboBomb ? UnitSpriteType::BoosterBomb : type));
}

IAPBoosterUnitType labelOf(UnitSpriteType type) {
    switch (type) {
    case UnitSpriteType::BoosterThreeLine:
        return IAPBoosterUnitType::ThreeLine;
    case UnitSpriteType::BoosterRowLine:
        return IAPBoosterUnitType::RowLine;
    case UnitSpriteType::BoosterColLine:
        return IAPBoosterUnitType::ColLine;
    case UnitSpriteType::BoosterCollectAll:
        return IAPBoosterUnitType::CollectAll;
    case UnitSpriteType::BoosterComboBomb:
        return IAPBoosterUnitType::ComboBomb;
    default:
        // BoosterBomb has no case of its own and gets its label here.
        return IAPBoosterUnitType::Bomb;
    }
}

} // namespace

Ref<IAPBoosterUnitSprite> IAPBoosterUnitSprite::create(int row, int col, UnitSpriteType type) {
    // The label's number doubles as the index: BoosterRowLine gives 20 for both.
    return create(row, col, static_cast<int>(labelOf(type)), labelOf(type), type);
}

bool IAPBoosterUnitSprite::init(int row, int col, int boosterIndex, IAPBoosterUnitType unitType, UnitSpriteType type) {
    m_boosterIndex = boosterIndex;
    m_unitType = unitType;
    m_createNewUnitNum = type == UnitSpriteType::BoosterAirDrop ? kAirDropPieces : 0;
    initSpecial(row, col, type, boosterPicture(type));
    return true;
}

void IAPBoosterUnitSprite::changeIAPBoosterType(UnitSpriteType type, IAPBoosterUnitType unitType) {
    // The type and the unit index must change together, since the index is the type's code.
    setUnitSpriteType(type);
    setUnitIndex(toCode(type));
    m_unitType = unitType;
    setPicture(boosterPicture(type));
}

void IAPBoosterUnitSprite::useBooster() const {
    Context::getInstance().usePropsPurchased(static_cast<BuyItemType>(m_boosterIndex), 1);
}
