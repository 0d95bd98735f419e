"""Spoils the real level drawings, one way at a time, and sees that the baker points at the line."""

import shutil
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from baking import job, levels
from baking.level_design import drawing

# The level, its field or row, what is written there instead, and part of the complaint.
MISTAKES = [
    (6, 3, "    . . . . . . .", "8 cells, not 7"),
    (6, 3, "    . . . bg . . . .", "'bg' is no cell"),
    (6, 1, "    . . R R R . . .", "line of three starts in column 3"),
    (43, 4, "    . . . v v v v v", "no piece can reach column 1"),
    (73, 3, "    . . i . . . . .", "name a colour"),
    (6, "goals", "goals   mauve 3", "'mauve' is none of"),
    (6, "goals", "goals   red 9, butter 99", "99 butter wanted"),
    (6, "goals", "goals   red 9, chick 2", "2 chick wanted"),
    (6, "goals", "goals   butter 2", "never run out"),
    (6, "refill", "refill  red, yellow", "at least 4 colours"),
    # A polluted piece lines up with the plain pieces of its colour, so it brings no colour of its own.
    (6, "refill", "refill  red, polluted-red, yellow, blue", "at least 4 colours"),
    # The game draws from 1 to the sum of the weights, an int that stops at its largest: red takes every draw.
    (6, "refill", "refill  red 2147483647, yellow, blue, green", "at least 4 colours .*before yellow"),
    (6, "refill", "refill  red, yellow 0, blue, green", "'0' is no number from 1 up"),
    (6, "moves", "moves   36", "10 to 35 moves"),
    (6, "stars", "stars   110 150 200", "the first 100"),
    (6, "level", "level 7: Too Soon", "level 6 comes here"),
]
# These are blamed on the level as a whole.
MISPLACED = [
    (6, 1, "    . . . F . . . .", "must come alone"),
    (10, "boss", "", "has a boss"),
    (6, "moves", "", "'moves' is missing"),
]


class LevelBakerTest(unittest.TestCase):
    def check_complaint(self, level, where, text, blamed, reason):
        with tempfile.TemporaryDirectory() as folder, self.subTest(reason):
            root = Path(folder)
            shutil.copytree(job.ART / "levels", root / "levels")
            lines = level.path.read_text().splitlines()
            lines[level.lines[where] - 1] = text
            (root / "levels" / level.path.name).write_text("\n".join(lines))
            with mock.patch.object(job, "ROOT", root), mock.patch.object(drawing, "ART", root):
                with self.assertRaisesRegex(job.BakeError, f"^levels/{level.path.name}:{level.lines[blamed]}: .*{reason}"):
                    levels.read_checked_levels()

    def test_mistakes_name_their_file_and_line(self):
        sound = levels.read_checked_levels()
        for number, where, text, reason in MISTAKES:
            self.check_complaint(sound[number - 1], where, text, where, reason)
        for number, where, text, reason in MISPLACED:
            self.check_complaint(sound[number - 1], where, text, "level", reason)


if __name__ == "__main__":
    unittest.main()
