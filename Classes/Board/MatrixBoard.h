// The game's match board. It is at rest when every piece says that it is stable.
#pragma once

#include "Classes/Board/Board.h"

class MatrixBoard : public Board {
public:
    static engine::Ref<MatrixBoard> create(Mission& mission, BoardHost& host) {
        return engine::make<MatrixBoard>(mission, host);
    }
    bool init(Mission& mission, BoardHost& host);

    bool isMatrixBoardStable() const override;
    bool isMatrixIsEliminating() const override;
    bool isMatrixReadyForFill() const override;
    bool isMatrixReadyForSelect() const override;
    bool isMatrixReadyForAuthCheck() const override;
    bool isMatrixReadyForBoosterCheck() const override;
    bool isMatrixReadyForCheckMissionState() const override;
};
