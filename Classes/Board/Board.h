// A match board as the play screen sees it. The work is done in rooms (see Room.h); a kind of board chooses their
// tuning, may swap some of them for its own, and says when it is ready for what.
#pragma once

#include "engine/scene/Node.h"

class BoardHost;
class IAPBooster;
class Mission;
class UnitSprite;
struct BoardRooms;
struct BoardTuning;

class Board : public engine::Node {
public:
    Board();
    ~Board() override;

    // Cells. Row 0 is the bottom row.
    int getRows() const;
    int getCols() const;
    /// A cell's centre in the board's own space.
    engine::Vec2 positionOfItem(int row, int col) const;
    /// Null for an empty cell, a hole, or a cell outside the board.
    engine::Ref<UnitSprite> getUnit(int row, int col) const;
    /// With `checkSwap`, a piece that cannot be swapped gives null.
    engine::Ref<UnitSprite> unitOfPoint(engine::Vec2 world, bool checkSwap) const;
    /// False once the piece has left its cell.
    bool holdsUnit(const UnitSprite& unit) const;

    /// The board schedules nothing itself: its screen calls this every frame while isMatrixBoardStable holds.
    void update(float seconds) override;
    /// 1 when the swap stands and costs a move; 0 when it is refused, or played there and back. Either may be null.
    virtual int swapUnits(const engine::Ref<UnitSprite>& picked, const engine::Ref<UnitSprite>& target);

    // Readiness.
    virtual bool isMatrixBoardStable() const = 0;
    virtual bool isMatrixIsEliminating() const = 0;
    virtual bool isMatrixReadyForFill() const = 0;
    virtual bool isMatrixReadyForSelect() const = 0;
    /// For the cascade check, and for a booster of the footer.
    virtual bool isMatrixReadyForAuthCheck() const = 0;
    /// For the grass to lend its numbers.
    virtual bool isMatrixReadyForBoosterCheck() const = 0;
    virtual bool isMatrixReadyForCheckMissionState() const = 0;
    /// There is no move and reshuffling has been given up, or the board has given up coming to rest. Unless the goals
    /// are met, the level is lost.
    bool isDeadlocked() const;

    // Hints.
    bool showHint();
    void clearHint();
    void setIsHintEnabled(bool isEnabled);
    bool getIsHintShowing() const;
    /// Announces that there is no move, then reshuffles.
    void processNoPossibleMove();

    // The boosters of the footer.
    void updateUsingIAPBoosterStateBegin(engine::Ref<IAPBooster> booster);
    void updateUsingIAPBoosterStateEnd();
    IAPBooster* getCurrentUsedIAPBooster() const;
    bool getIsWaitingUnitSelectForIAPBoosterUse() const;
    bool isAllowShovelUnit(const UnitSprite& unit) const;
    /// `tapped` is null for a booster that needs no target.
    void useSelectedIAPBooster(const engine::Ref<UnitSprite>& tapped);

    // Super time.
    /// A booster piece that super time would fire is still on the board.
    bool isHasUnUsedBooster() const;
    void updateStateForSuperTime(bool isOn);
    void beginProcessSuperTime(int movesLeft);

    /// For the kinds of board, tests and automatic players.
    BoardRooms& rooms() const { return *m_rooms; }

protected:
    /// The mission and the host must outlive the board's last frame.
    void setUp(int rows, int cols, Mission& mission, BoardHost& host, const BoardTuning& tuning);
    /// The moment to replace rooms, before any of them is used.
    virtual void furnish(BoardRooms& /*rooms*/) {}

    /// The step of the frame that isMatrixReadyForBoosterCheck allows.
    virtual void lendGrassNumbers();

private:
    void initBoard();

    std::unique_ptr<BoardRooms> m_rooms;
};

using BoardFactory = std::function<engine::Ref<Board>(Mission&, BoardHost&)>;
