"""What a level is made of, and the numbers the game knows those things by."""

from dataclasses import dataclass, field
from itertools import accumulate
from pathlib import Path

from ..job import BakeError

SIZE = 8
CHAPTER_LENGTHS = [10, 10] + [15] * 12
MOVE_RANGE = range(10, 36)
FIRST_STAR = 100
PACES = ("lesson", "easy", "fair", "hard")
LARGEST_GAME_INT = 2**31 - 1  # where the game's sums of counts from files stop growing

COLOURS = {"red": 1, "yellow": 2, "blue": 3, "purple": 4, "green": 5, "brown": 6, "chocolate": 7}
EGGS = {"egg1": 15, "egg2": 16, "egg3": 17}  # by the matches it takes to hatch one
BOOSTERS = {"bomb": 23, "three-line": 24, "air-drop": 25, "row-line": 26, "column-line": 27, "collect-all": 28}
FIXTURES = ("flower", "box", "stone")  # pieces that never move
POLLUTED_OFFSET = 100
POLLUTED = {f"polluted-{name}": code + POLLUTED_OFFSET for name, code in COLOURS.items()}

PIECE_CODES = {**COLOURS, **EGGS, **BOOSTERS, "donut": 21}
REFILL_CODES = {**COLOURS, **POLLUTED, **EGGS, "donut": 21}
GOAL_CODES = {**COLOURS, "butter": 11, "flower": 12, "ice": 13, "chick": 14, "donut": 21}


@dataclass(frozen=True)
class Cell:
    piece: str | None  # None: whatever the refill brings
    ground: str | None
    ice: int
    is_polluted: bool
    is_entry: bool


@dataclass
class Level:
    path: Path
    number: int
    chapter: int
    place: int  # within the chapter, from 1
    title: str
    idea: str = ""
    pace: str = ""
    goals: dict[str, int] = field(default_factory=dict)
    refill: dict[str, int] = field(default_factory=dict)  # weights
    moves: int = 0
    stars: list[int] = field(default_factory=list)
    boss: int = 0  # the extra damage of each hit; 0 where there is no boss
    rows: list[list[Cell | None]] = field(default_factory=list)  # from the top; None is a hole
    lines: dict[str | int, int] = field(default_factory=dict)  # where each field and each row stands in the file

    def cells(self):
        """The board's cells by (row, column), from the top."""
        return {(r, c): cell for r, row in enumerate(self.rows) for c, cell in enumerate(row) if cell}

    def falling_kinds(self):
        """The refill kinds that can ever come in. The game draws a number from 1 to the sum of the weights, which
        stops growing at its largest int, and walks the weights in order: a kind whose weights before it already
        reach that sum is never drawn."""
        total = min(sum(self.refill.values()), LARGEST_GAME_INT)
        before = accumulate(self.refill.values(), initial=0)
        return {kind for kind, taken in zip(self.refill, before) if taken < total}

    def outline(self):
        return frozenset(self.cells())

    def stock(self):
        """How many the board holds of each goal that play cannot bring more of."""
        cells = self.cells().values()
        return {"butter": sum(cell.ground == "butter" for cell in cells),
                "flower": sum(cell.piece == "flower" for cell in cells),
                "ice": sum(cell.ice > 0 for cell in cells)}

    def error(self, where, reason):
        """A mistake in the named field or the numbered row."""
        return BakeError(self.path, f"level {self.number}: {reason}", self.lines[where])
