"""Reads a score and spells it out as notes for each track."""

import re
from dataclasses import dataclass, field
from itertools import groupby

from ..job import BakeError
from .notation import Note, key_of, pitch_class, read_lines

CHORD_SHAPES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "sus": (0, 5, 7), "dim": (0, 3, 6),
}
LADDER = "abcdef"
VELOCITIES = {"": 84, "!": 104, "?": 60}
DOWNBEAT_ACCENT = 8
LEGATO = 0.94


class Chord:
    def __init__(self, name):
        if not (match := re.fullmatch(r"([A-G][#b]?)(\w*)(?:/([A-G][#b]?))?", name)):
            raise ValueError(f"{name} is not a chord")
        root = pitch_class(match[1])
        self.classes = [(root + interval) % 12 for interval in CHORD_SHAPES[match[2]]]
        self.bass = pitch_class(match[3]) if match[3] else root

    def keys(self, symbol, lowest):
        """The keys that a symbol stands for under this chord, for a track that plays from `lowest` up."""
        ladder = [key for key in range(lowest, lowest + 24) if key % 12 in self.classes]
        if symbol == "*":
            return ladder[: len(self.classes)]
        if symbol in LADDER:
            return [ladder[LADDER.index(symbol)]]
        wanted = {"1": self.bass, "3": self.classes[1], "5": self.classes[2]}[symbol]
        return [lowest + (wanted - lowest) % 12]


@dataclass
class Track:
    instrument: str
    lowest: int
    level: float = 0
    pan: float = 0
    octave: float = 0
    notes: list[Note] = field(default_factory=list)

    def keys(self, symbol, chord):
        keys = chord.keys(symbol, self.lowest) if len(symbol) == 1 else map(key_of, symbol.split("+"))
        return [key + 12 * int(self.octave) for key in keys]


@dataclass
class Timing:
    tempo: float
    beats: float = 4
    swing: float = 0.5  # where in a beat its second half starts

    def seconds(self, bars):
        beat, part = divmod(bars * self.beats, 1)
        swung = 2 * part * self.swing if part < 0.5 else 1 - 2 * (1 - part) * (1 - self.swing)
        return (beat + swung) * 60 / self.tempo


def bars_of(lines):
    """Each bar's words, with the line that holds them."""
    return [
        (line, list(words)) for line in lines
        for is_barline, words in groupby(line.words, lambda word: word == "|") if not is_barline
    ]


def steps_of(words):
    """Each symbol of a bar with its start and length, as fractions of the bar."""
    for index, word in enumerate(words):
        symbols = word.split(",")
        for part, symbol in enumerate(symbols):
            yield symbol, (index + part / len(symbols)) / len(words), 1 / len(symbols) / len(words)


class Score:
    def __init__(self, path):
        self.tracks = {}
        self._timing = None
        self._sections = {}
        self._open_section = None
        self._bars = 0
        statements = {"time": self._time, "track": self._track, "section": self._section, "play": self._play}
        for line in read_lines(path):
            with line.blamed():
                if line.keyword in statements:
                    statements[line.keyword](*line.words, **line.options)
                else:
                    self._add_bars(line)
        if not self._bars:
            raise BakeError(path, "nothing is played")

    def seconds(self):
        return self._timing.seconds(self._bars)

    def _time(self, **options):
        self._timing = Timing(**options)

    def _track(self, name, instrument, lowest="C4", **options):
        self.tracks[name] = Track(instrument, key_of(lowest), **options)

    def _section(self, name, *bases):
        self._open_section = {}
        self._sections[name] = [layer for base in bases for layer in self._sections[base]] + [self._open_section]

    def _add_bars(self, line):
        names = line.keyword.split("+")
        if self._open_section is None or not set(names) <= {"chords", *self.tracks}:
            raise ValueError(f"{line.keyword} is not a track of a section")
        for name in names:
            self._open_section.setdefault(name, []).append(line)

    def _play(self, *sections):
        if not self._timing:
            raise ValueError("the time is not set")
        for section in sections:
            parts = {name: bars_of(lines) for layer in self._sections[section] for name, lines in layer.items()}
            harmony = []
            for line, words in parts.pop("chords"):
                with line.blamed():
                    harmony.append([Chord(word) for word in words])
            for name, bars in parts.items():
                if not bars or len(harmony) % len(bars):
                    raise ValueError(f"{name} has {len(bars)} bars, which do not fit the {len(harmony)} of {section}")
                self._perform(self.tracks[name], bars * (len(harmony) // len(bars)), harmony)
            self._bars += len(harmony)

    def _perform(self, track, bars, harmony):
        sounding = []
        for bar, ((line, words), chords) in enumerate(zip(bars, harmony), self._bars):
            for symbol, start, length in steps_of(words):
                begin, end = self._timing.seconds(bar + start), self._timing.seconds(bar + start + length * LEGATO)
                if symbol == ".":
                    sounding = []
                elif symbol != "-":
                    name = symbol.rstrip("!?")
                    with line.blamed():
                        velocity = VELOCITIES[symbol[len(name) :]] + (DOWNBEAT_ACCENT if start == 0 else 0)
                        keys = track.keys(name, chords[int(start * len(chords))])
                    sounding = [Note(begin, 0, key, velocity) for key in keys]
                    track.notes += sounding
                for note in sounding:
                    note.length = end - note.start
