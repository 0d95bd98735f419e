// The numbers that name kinds of piece. Level files, goals, the board and the tables of pictures and sounds all
// share them, so a code travels as a plain int.
#pragma once

enum class UnitColor { Red = 1, Yellow, Blue, Purple, Green, Brown, Chocolate };

/// How a piece behaves. For all but plain pieces the value is also the piece's code.
enum class UnitSpriteType {
    Normal = 1,
    Flower = 12,
    Egg0 = 14, ///< hatched
    Egg1,
    Egg2,
    Egg3, ///< whole
    Stone = 19,
    Bucket,
    Donut,
    BoosterBomb = 23,
    BoosterThreeLine,
    BoosterAirDrop,
    BoosterRowLine,
    BoosterColLine,
    BoosterCollectAll,
    BoosterComboBomb = 31, ///< a bomb taken into a combination with a line
};

constexpr int toCode(UnitColor color) {
    return static_cast<int>(color);
}
constexpr int toCode(UnitSpriteType type) {
    return static_cast<int>(type);
}

namespace UnitCode {
/// In a level's starting pieces: whatever the refill draws.
inline constexpr int kRandom = 0;
inline constexpr int kChocolate = toCode(UnitColor::Chocolate);
/// Codes up to here are plain pieces, though only the colours are in use.
inline constexpr int kLastPlain = 10;
inline constexpr int kFlower = toCode(UnitSpriteType::Flower);
inline constexpr int kEgg0 = toCode(UnitSpriteType::Egg0);
inline constexpr int kEgg3 = toCode(UnitSpriteType::Egg3);
inline constexpr int kStone = toCode(UnitSpriteType::Stone);
inline constexpr int kBucket = toCode(UnitSpriteType::Bucket);
inline constexpr int kDonut = toCode(UnitSpriteType::Donut);
/// Added to a colour, names a polluted piece of that colour.
inline constexpr int kPollutedOffset = 100;
} // namespace UnitCode

/// What a level may ask for besides the colours.
namespace GoalKind {
inline constexpr int kButter = 11;
inline constexpr int kFlower = UnitCode::kFlower;
inline constexpr int kIce = 13;
inline constexpr int kHatchedEgg = UnitCode::kEgg0;
inline constexpr int kDonut = UnitCode::kDonut;
/// The size of a table indexed by goal kind. Kind 0 is never a goal.
inline constexpr int kCount = 30;
} // namespace GoalKind

constexpr bool isColor(int code) {
    return toCode(UnitColor::Red) <= code && code <= UnitCode::kChocolate;
}
constexpr bool isPollutedColor(int code) {
    return code > 0 && isColor(code - UnitCode::kPollutedOffset);
}

constexpr bool isEgg(int code) {
    return UnitCode::kEgg0 <= code && code <= UnitCode::kEgg3;
}
constexpr bool isEgg(UnitSpriteType type) {
    return isEgg(toCode(type));
}
/// From 0, hatched, to 3, whole.
constexpr int eggState(UnitSpriteType type) {
    return toCode(type) - UnitCode::kEgg0;
}
constexpr UnitSpriteType eggType(int state) {
    return static_cast<UnitSpriteType>(UnitCode::kEgg0 + state);
}

/// The six booster pieces; a bomb that is part of a combination is not among them.
constexpr bool isBooster(int code) {
    return toCode(UnitSpriteType::BoosterBomb) <= code && code <= toCode(UnitSpriteType::BoosterCollectAll);
}
constexpr bool isBooster(UnitSpriteType type) {
    return isBooster(toCode(type));
}
constexpr bool isLineBooster(UnitSpriteType type) {
    return type == UnitSpriteType::BoosterRowLine || type == UnitSpriteType::BoosterColLine;
}

/// Whether the refill can make a piece of this code.
constexpr bool isRefillKind(int code) {
    return (code > 0 && code <= GoalKind::kButter) || isEgg(code) || code == UnitCode::kDonut || isPollutedColor(code);
}

/// The type of the piece that a code names.
constexpr UnitSpriteType typeOfCode(int code) {
    const bool isSpecial = code == UnitCode::kFlower || isEgg(code) || code == UnitCode::kStone ||
                           code == UnitCode::kBucket || code == UnitCode::kDonut || isBooster(code);
    return isSpecial ? static_cast<UnitSpriteType>(code) : UnitSpriteType::Normal;
}
