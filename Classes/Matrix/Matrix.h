// The earlier match board, which no screen of the game opens. It is a Board with another tuning and a few rooms of its
// own; this folder holds only what differs from MatrixBoard.
//
// It does not ask its pieces whether they are stable. It is at rest when none of them has an action running.
#pragma once

#include "Classes/Board/Board.h"
#include "Classes/Matrix/MatrixMarks.h"
#include "engine/scene/Armature.h"

class Matrix : public Board {
public:
    /// Null unless rows and cols are from 1 to 8.
    static engine::Ref<Matrix> create(int rows, int cols, Mission& mission, BoardHost& host) {
        return engine::make<Matrix>(rows, cols, mission, host);
    }
    /// A BoardFactory: the board for the whole level.
    static engine::Ref<Board> createForLevel(Mission& mission, BoardHost& host);
    bool init(int rows, int cols, Mission& mission, BoardHost& host);

    int swapUnits(const engine::Ref<UnitSprite>& picked, const engine::Ref<UnitSprite>& target) override;

    bool getHintEnabled() const;
    /// Unlike setIsHintEnabled, leaves a hint that is showing.
    void setHintEnabled(bool isEnabled);

    /// Ends a piece's change of mood: its look, and the count that the ground waits for. Nothing binds it.
    void boosterUnitAfterSwapEvent(engine::Armature& animation, engine::MovementEvent event,
                                   const std::string& movement, UnitSprite& unit);

    bool isAnimationing() const;
    bool isMatrixReadyForSwap() const;
    bool isMatrixBoardStable() const override { return !isAnimationing(); }
    bool isMatrixIsEliminating() const override;
    bool isMatrixReadyForFill() const override;
    bool isMatrixReadyForSelect() const override;
    bool isMatrixReadyForAuthCheck() const override;
    bool isMatrixReadyForBoosterCheck() const override;
    bool isMatrixReadyForCheckMissionState() const override;

private:
    void furnish(BoardRooms& rooms) override;
    void lendGrassNumbers() override;
    bool isSwapping() const;
    bool isBetweenMoves() const;

    MatrixMarks m_marks;
};
