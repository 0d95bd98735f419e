"""What scores and effect recipes share: their lines of words and options, and the names of notes and drums."""

import re
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path

from ..job import BakeError

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "lowtom": 45, "hightom": 48, "crash": 49,
    "tambourine": 54, "splash": 55, "bongo": 60, "lowbongo": 61, "conga": 63, "lowconga": 64, "tick": 76, "tock": 77,
    "triangle": 81, "shake": 82,
}


@dataclass
class Note:
    start: float  # seconds
    length: float
    key: int  # MIDI numbering: C4 is 60
    velocity: int = 88


@dataclass
class Line:
    """`keyword word word name=number`, and where it was written."""

    path: Path
    number: int
    keyword: str
    words: list[str]
    options: dict[str, float]

    @contextmanager
    def blamed(self):
        """Reports an unknown name, a bad value or a wrong option as a mistake on this line."""
        try:
            yield
        except KeyError as error:
            raise BakeError(self.path, f"unknown name {error}", self.number) from error
        except (ValueError, TypeError) as error:
            raise BakeError(self.path, error, self.number) from error


def read_lines(path):
    for number, text in enumerate(path.read_text().splitlines(), 1):
        if tokens := re.sub(r"(^|\s)#.*", "", text).split():
            line = Line(path, number, tokens[0], [token for token in tokens[1:] if "=" not in token], {})
            with line.blamed():
                pairs = (token.split("=") for token in tokens[1:] if "=" in token)
                line.options = {name: float(value) for name, value in pairs}
            yield line


def pitch_class(name):
    return (SEMITONES[name[0]] + ACCIDENTALS[name[1:]]) % 12


def key_of(name):
    """The MIDI key of a note such as F#4, or of a drum."""
    if re.fullmatch(r"[A-G][#b]?\d", name):
        return 12 * (int(name[-1]) + 1) + SEMITONES[name[0]] + ACCIDENTALS[name[1:-1]]
    return DRUMS[name]


def hertz_of(word):
    """A frequency, written as a number or as a note."""
    return float(word) if word[0].isdigit() else 440 * 2 ** ((key_of(word) - 69) / 12)
