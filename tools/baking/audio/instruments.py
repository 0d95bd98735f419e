"""Plays notes on the sampled instruments of the General MIDI bank, through FluidSynth's library."""

import ctypes
import ctypes.util
from functools import cache

import numpy as np

from . import RATE

BANK_FILE = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
DRUM_BANK = 128
BLOCK = 64  # FluidSynth starts and stops notes only between blocks of this many frames
RING_SECONDS = 3
PROGRAMS = {
    "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "accordion": 21, "guitar": 24, "bass": 32, "tremolo": 44, "pizzicato": 45, "harp": 46, "timpani": 47,
    "strings": 48, "trumpet": 56, "trombone": 57, "tuba": 58, "horns": 60, "brass": 61, "oboe": 68, "bassoon": 70,
    "clarinet": 71, "flute": 73, "ocarina": 79, "kalimba": 108, "steeldrum": 114,
}


class Sampler:
    def __init__(self):
        self._fluid = fluid = ctypes.CDLL(ctypes.util.find_library("fluidsynth"))
        fluid.new_fluid_settings.restype = fluid.new_fluid_synth.restype = ctypes.c_void_p
        settings = ctypes.c_void_p(fluid.new_fluid_settings())
        fluid.fluid_settings_setnum(settings, b"synth.sample-rate", ctypes.c_double(RATE))
        for name, value in (("reverb.active", 0), ("chorus.active", 0), ("dynamic-sample-loading", 1)):
            fluid.fluid_settings_setint(settings, f"synth.{name}".encode(), value)
        self._synth = ctypes.c_void_p(fluid.new_fluid_synth(settings))
        self._font = fluid.fluid_synth_sfload(self._synth, BANK_FILE.encode(), 0)
        if self._font < 0:
            raise ValueError(f"cannot load the instrument bank {BANK_FILE}")

    def play(self, instrument, notes):
        bank, program = (DRUM_BANK, 0) if instrument == "drums" else (0, PROGRAMS[instrument])
        self._fluid.fluid_synth_all_sounds_off(self._synth, 0)
        self._fluid.fluid_synth_program_select(self._synth, 0, self._font, bank, program)
        # Velocity 0 releases a key, and sorts before a new stroke of it at the same moment.
        events = [(note.start, note.velocity, note.key) for note in notes]
        events += [(note.start + note.length, 0, note.key) for note in notes]
        pieces, now = [], 0
        for block, velocity, key in sorted((round(time * RATE / BLOCK), *rest) for time, *rest in events):
            pieces.append(self._render(block - now))
            now = block
            self._fluid.fluid_synth_noteon(self._synth, 0, key, velocity)
        samples = np.concatenate([*pieces, self._render(RING_SECONDS * RATE // BLOCK)]).astype(float)
        if abs(samples).max() < 1e-5:
            raise ValueError(f"these notes are outside the range of the {instrument}")
        return samples

    def _render(self, blocks):
        samples = np.zeros((blocks * BLOCK, 2), np.float32)
        address = ctypes.c_void_p(samples.ctypes.data)
        self._fluid.fluid_synth_write_float(self._synth, len(samples), address, 0, 2, address, 1, 2)
        return samples


@cache
def sampler():
    return Sampler()
