"""Reads the chapter files of art/levels/, and writes single fields back."""

import re
from dataclasses import replace

from ..job import ART, BakeError
from .model import CHAPTER_LENGTHS, COLOURS, GOAL_CODES, PACES, REFILL_CODES, SIZE, Cell, Level

HOLE = "#"
PIECES = {
    ".": None, "R": "red", "Y": "yellow", "B": "blue", "P": "purple", "G": "green", "N": "brown", "C": "chocolate",
    "1": "egg1", "2": "egg2", "3": "egg3", "F": "flower", "K": "box", "S": "stone", "D": "donut",
    "-": "row-line", "|": "column-line", "*": "bomb", "@": "collect-all", "=": "three-line", "A": "air-drop",
}
GROUNDS = {"b": "butter", "g": "grass", "e": "earth"}
MOST_OF_MARK = {**dict.fromkeys(GROUNDS, 1), "i": 2, "p": 1, "v": 1}
DEFAULT_WEIGHT = 10
FIELD_WIDTH = 8


def read_cell(word):
    if word == HOLE:
        return None
    piece, marks = (PIECES[word[0]], word[1:]) if word[0] in PIECES else (None, word)
    grounds = [GROUNDS[mark] for mark in marks if mark in GROUNDS]
    if len(grounds) > 1 or any(marks.count(mark) > MOST_OF_MARK.get(mark, 0) for mark in marks):
        raise ValueError(f"'{word}' is no cell")
    if "p" in marks and piece not in COLOURS:
        raise ValueError(f"'{word}': only a named colour can be polluted")
    return Cell(piece, grounds[0] if grounds else None, marks.count("i"), "p" in marks, "v" in marks)


def read_row(text):
    row = [read_cell(word) for word in text.split()]
    if len(row) != SIZE:
        raise ValueError(f"a row has {SIZE} cells, not {len(row)}")
    return row


def read_number(text):
    if not text.isdecimal() or int(text) < 1:
        raise ValueError(f"'{text}' is no number from 1 up")
    return int(text)


def read_amounts(text, kinds, default=""):
    """A list such as "red 20, butter 8"."""
    amounts = {}
    for entry in text.split(","):
        kind, _, amount = entry.strip().partition(" ")
        if kind not in kinds:
            raise ValueError(f"'{kind}' is none of {', '.join(kinds)}")
        if kind in amounts:
            raise ValueError(f"'{kind}' is named twice")
        amounts[kind] = read_number(amount.strip() or default)
    return amounts


def read_pace(text):
    if text not in PACES:
        raise ValueError(f"'{text}' is none of {', '.join(PACES)}")
    return text


FIELDS = {
    "idea": str,
    "pace": read_pace,
    "goals": lambda text: read_amounts(text, GOAL_CODES),
    "refill": lambda text: read_amounts(text, REFILL_CODES, str(DEFAULT_WEIGHT)),
    "moves": read_number,
    "stars": lambda text: [read_number(word) for word in text.split()],
    "boss": read_number,
}
OPTIONAL_FIELDS = {"boss"}


def read_line(level, text, line):
    """An indented line is a row of the picture; any other is a field."""
    if text[0].isspace():
        level.lines[len(level.rows)] = line
        level.rows.append(read_row(text))
        return
    name, _, value = text.partition(" ")
    if name not in FIELDS:
        raise ValueError(f"'{name}' is none of {', '.join(FIELDS)}")
    if name in level.lines:
        raise ValueError(f"'{name}' is given twice")
    level.lines[name] = line
    setattr(level, name, FIELDS[name](value.strip()))


def complete(level):
    """Sees that nothing is missing, and makes entries of the board's highest row."""
    for name in FIELDS:
        if name not in level.lines and name not in OPTIONAL_FIELDS:
            raise level.error("level", f"'{name}' is missing")
    if len(level.rows) != SIZE or not level.cells():
        raise level.error("level", f"the picture needs {SIZE} rows, with some cells in them")
    highest = next(row for row in level.rows if any(row))
    highest[:] = [cell and replace(cell, is_entry=True) for cell in highest]


def read_chapter(path, chapter):
    levels = []
    levels_before = sum(CHAPTER_LENGTHS[:chapter - 1])
    for line, text in enumerate(path.read_text().splitlines(), 1):
        if not text.strip() or text.startswith("//"):
            continue
        try:
            if heading := re.fullmatch(r"level (\d+): (.+)", text):
                place = len(levels) + 1
                if int(heading[1]) != levels_before + place:
                    raise ValueError(f"level {levels_before + place} comes here")
                levels.append(Level(path, int(heading[1]), chapter, place, heading[2], lines={"level": line}))
            elif levels:
                read_line(levels[-1], text, line)
            else:
                raise ValueError("a level begins with 'level NUMBER: Title'")
        except ValueError as error:
            raise BakeError(path, error, line) from None
    if len(levels) != CHAPTER_LENGTHS[chapter - 1]:
        raise BakeError(path, f"the chapter has {CHAPTER_LENGTHS[chapter - 1]} levels, not {len(levels)}")
    for level in levels:
        complete(level)
    return levels


def chapter_files():
    return [ART / "levels" / f"chapter{chapter:02}.txt" for chapter in range(1, len(CHAPTER_LENGTHS) + 1)]


def read_levels():
    return [level for chapter, path in enumerate(chapter_files(), 1) for level in read_chapter(path, chapter)]


def write_field(level, name, value):
    """Replaces one line of the level's drawing and leaves the rest as its author wrote it."""
    lines = level.path.read_text().splitlines()
    lines[level.lines[name] - 1] = f"{name:{FIELD_WIDTH}}{value}"
    level.path.write_text("\n".join(lines) + "\n")
