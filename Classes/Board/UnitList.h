// Lists of pieces.
#pragma once

#include "engine/scene/Node.h"

#include <algorithm>

// Lists of references to pieces, in which a piece is recognised by its address, so two that look
// alike remain two entries.
class UnitSprite;

using UnitRef = engine::Ref<UnitSprite>;
using UnitList = std::vector<UnitRef>;

template <class Unit>
bool isVectorContainUnit(const std::vector<engine::Ref<Unit>>& list, const Unit& unit) {
    return std::ranges::any_of(list, [&](const auto& entry) { return entry.get() == &unit; });
}

// Entries keep the order in which they were first added, and adding one again changes nothing.
template <class Unit>
void addOnce(std::vector<engine::Ref<Unit>>& list, Unit& unit) {
    if (!isVectorContainUnit(list, unit))
        list.push_back(engine::refTo(unit));
}

/// Gives how often it was in the list.
inline std::size_t eraseUnit(UnitList& list, const UnitSprite& unit) {
    return std::erase_if(list, [&](const UnitRef& entry) { return entry.get() == &unit; });
}
