// The rooms in which the earlier board takes a step or two of its own.
#pragma once

#include "Classes/Board/Buckets.h"
#include "Classes/Board/ChainCheck.h"
#include "Classes/Board/Effects.h"
#include "Classes/Board/PlayerBoosters.h"
#include "Classes/Board/Reshuffle.h"
#include "Classes/Board/SuperTime.h"
#include "Classes/Matrix/MatrixMarks.h"

/// A room that also keeps the marks.
template <class Base>
class Marking : public Base {
public:
    Marking(BoardRooms& rooms, MatrixMarks& marks) : Base(rooms), m_marks(marks) {}

protected:
    MatrixMarks& m_marks;
};

class MatrixChainCheck : public Marking<ChainCheck> {
public:
    using Marking::Marking;

private:
    void updateStateForManualCheckEliminate() override;
    void updateStateForAutoCheck(bool isOn) override;
    /// Types the chains of the whole board first, and then replaces them together.
    bool autoCheckAndRemoveCreateForInitialize() override;
    void removeUnitsForInitialize(const rules::ChainSet& found);
    /// A turn of super time fires its next leftover booster as soon as the last one's cascades end. The line pieces
    /// after the last one are a turn of their own.
    bool isMoveGoingOn() const override;
};

class MatrixReshuffle : public Marking<Reshuffle> {
public:
    using Marking::Marking;

private:
    void rebuildMatrix() override;
};

class MatrixPlayerBoosters : public Marking<PlayerBoosters> {
public:
    using Marking::Marking;

    void useSelectedIAPBoosterEndCallBack() override;

private:
    /// A special piece alone needs no step for polluted chains.
    void removeHammeredUnit() override;
};

/// One turn fires all the leftover boosters and then goes on to its line pieces.
class MatrixSuperTime : public Marking<SuperTime> {
public:
    using Marking::Marking;

    /// Each turn starts afresh, whatever the last one left behind.
    void updateStateForSuperTime(bool isOn) override;
    void beginProcessSuperTime(int movesLeft) override;
    void onCycleEnded() override;

private:
    bool processBoosterOneByOneInSuperTime() override;
};

class MatrixBuckets : public Buckets {
public:
    using Buckets::Buckets;

private:
    /// Never chocolate, however few other pieces there are.
    UnitList chooseTargets() const override;
};

class MatrixEffects : public Effects {
public:
    using Effects::Effects;

private:
    /// On every kind of piece, and without the fade.
    void showHitRing(const UnitSprite& unit) override;
};
