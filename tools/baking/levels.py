"""Bakes the level drawings of art/levels/ into assets/missions/. The form is described in docs/levels.md."""

import json
from pathlib import Path

from .job import ASSETS, Job
from .level_design import drawing, model, rules
from .level_design.model import GOAL_CODES, PIECE_CODES, POLLUTED_OFFSET, REFILL_CODES

MISSIONS = ASSETS / "missions"

# The bit fields of a tile code, as Classes/Mission/MatrixDataHelper.h reads them.
FILLED_CELL = 0x3
ENTRY = 0x4
ONE_ICE_LAYER = 0x40
GROUND_BITS = {None: 0, "butter": 0x8, "grass": 0x2000, "earth": 0x4000}
FIXTURE_BITS = {"flower": 3 << 4, "box": 3 << 11, "stone": 1 << 18}


def tile_code(cell):
    if cell is None:
        return 0
    return (FILLED_CELL | ENTRY * cell.is_entry | ONE_ICE_LAYER * cell.ice | GROUND_BITS[cell.ground]
            | FIXTURE_BITS.get(cell.piece, 0))


def start_code(cell):
    """Eggs go here, as pieces: the egg bits of a tile code give only the egg that a level starts with."""
    if cell is None:
        return 0
    return PIECE_CODES.get(cell.piece, 0) + POLLUTED_OFFSET * cell.is_polluted


def level_file(level):
    fields = {
        "chapter": level.chapter,
        "level": level.place,
        "gameModeName": "KillBoss" if level.boss else "Classic",
        **({"gameModeConfig": [["hard", level.boss]]} if level.boss else {}),
        "moveLimit": level.moves,
        "Required": [[GOAL_CODES[kind], count] for kind, count in level.goals.items()],
        "scoreTargets": level.stars,
        "numberOfSprites": [REFILL_CODES[kind] for kind in level.refill],
        "weights": list(level.refill.values()),
        "tileMap": [[tile_code(cell) for cell in row] for row in level.rows],
        "spritesMap": [[start_code(cell) for cell in row] for row in level.rows],
    }
    lines = [f' "{key}": {json.dumps(value, separators=(",", ":"))}' for key, value in fields.items()]
    return "{\n" + ",\n".join(lines) + "\n}\n"


def read_checked_levels():
    levels = drawing.read_levels()
    rules.check(levels)
    return levels


def write_levels(levels, folder):
    folder.mkdir(exist_ok=True)
    for level in levels:
        (folder / f"chapter{level.chapter}level{level.place}.txt").write_text(level_file(level))


def jobs():
    code = [Path(module.__file__) for module in (drawing, model, rules)] + [Path(__file__)]
    return [Job("levels", drawing.chapter_files() + code, lambda: write_levels(read_checked_levels(), MISSIONS))]
