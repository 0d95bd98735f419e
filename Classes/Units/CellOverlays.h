// What a cell has besides its piece: butter, grass or earth under it, and ice over it.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Armature;
class Sprite;
} // namespace engine

/// Butter and ice have the numbers of their goal kinds.
enum class UnitBoosterType { Butter = 11, Ice = 13, Grass = 21, Earth = 22 };
enum class CoverBoosterType { Ice = 13 };

class CellOverlay : public engine::Node {
public:
    int getRow() const { return m_row; }
    int getCol() const { return m_col; }
    /// The number of its UnitBoosterType or CoverBoosterType.
    int getBoosterType() const { return static_cast<int>(m_type); }
    /// The layers that are left.
    int getBoosterCount() const { return m_boosterCount; }
    void setBoosterCount(int layers) { m_boosterCount = layers; }
    bool getIsStable() const { return m_isStable; }
    void setIsStable(bool value) { m_isStable = value; }
    bool getIsNeedRemove() const { return m_isNeedRemove; }
    void setIsNeedRemove(bool value) { m_isNeedRemove = value; }
    /// The goal units that collecting it gives.
    static constexpr int getCollectNumEverytime() { return 1; }

    /// Shows the ice that a break has left.
    void iceBreakEndCallback();

protected:
    void initOverlay(int row, int col, UnitBoosterType type, int layers);
    engine::Sprite& getImage() const { return *m_image; }

private:
    int m_row = 0;
    int m_col = 0;
    UnitBoosterType m_type = UnitBoosterType::Butter;
    int m_boosterCount = 1;
    bool m_isStable = false;
    bool m_isNeedRemove = false;
    engine::Ref<engine::Sprite> m_image;
};

/// Lies under the piece.
class UnitBooster : public CellOverlay {
public:
    static engine::Ref<UnitBooster> create(int row, int col, UnitBoosterType type, int count = 1) {
        return engine::make<UnitBooster>(row, col, type, count);
    }
    bool init(int row, int col, UnitBoosterType type, int count);

private:
    void initBoosterArmature();
};

/// Lies over the piece.
class CoverBooster : public CellOverlay {
public:
    static engine::Ref<CoverBooster> create(int row, int col, CoverBoosterType type, int count) {
        return engine::make<CoverBooster>(row, col, type, count);
    }
    bool init(int row, int col, CoverBoosterType type, int count);

    bool isCollectable() const { return getBoosterCount() <= 0; }
    /// Never null.
    engine::Armature* getIceArmature();
    /// Shatters the layer that the board has just taken off the count.
    bool playIceBreakAction();

private:
    engine::Ref<engine::Armature> m_iceArmature;
};
