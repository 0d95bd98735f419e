"""Builds a sound effect from its recipe: layers of sampled notes, tones, noise, grains and little voices."""

import zlib

import numpy as np

from . import RATE, studio
from .instruments import sampler
from .notation import Note, hertz_of, key_of, read_lines
from .studio import frames, gain

PEAK_CEILING = -3
TAIL_FLOOR = -45  # decibels below the peak at which a tail is cut
FORMANTS = {
    "a": (850, 1300, 2800), "e": (550, 1950, 2700), "i": (320, 2500, 3200),
    "o": (500, 880, 2700), "u": (340, 760, 2500), "m": (260, 420, 2200),
}


def glide(values, length):
    """Passes through the values at even intervals, in even musical steps."""
    return np.exp(np.interp(np.linspace(0, len(values) - 1, frames(length)), range(len(values)), np.log(values)))


def pitch_curve(words, length, wobble=0, rate=7):
    hertz = glide([hertz_of(word) for word in words], length)
    return hertz * 2 ** (wobble / 12 * np.sin(2 * np.pi * rate * np.arange(len(hertz)) / RATE))


def phase_of(hertz):
    return 2 * np.pi * np.cumsum(hertz) / RATE


def shaped(wave, attack, fall):
    """Rises for `attack` seconds, then dies away to nothing: `fall` 1 is a straight line, 4 a pluck."""
    time = np.arange(len(wave)) / RATE
    rise = np.sin(np.pi / 2 * np.minimum(time / attack, 1)) ** 2
    decay = np.minimum((time[-1] - time) / (time[-1] - attack), 1) ** fall
    return np.repeat((wave * rise * decay)[:, None], 2, axis=1)


def delayed(samples, seconds):
    return np.pad(samples, ((frames(seconds), 0), (0, 0)))


def notes(words, _random, step=0.06, hold=0.3, velocity=96):
    instrument, *steps = words
    played = [
        Note(index * step, hold if index == len(steps) - 1 else step, key_of(name), int(velocity))
        for index, chord in enumerate(steps) if chord != "." for name in chord.split("+")
    ]
    return sampler().play(instrument, played)


def tone(words, _random, length, attack=0.003, fall=2, bright=0, wobble=0, rate=7):
    phase = phase_of(pitch_curve(words, length, wobble, rate))
    return shaped(sum(bright**overtone * np.sin((overtone + 1) * phase) for overtone in range(6)), attack, fall)


def noise(words, random, length, attack=0.002, fall=3, width=0.5):
    """A band of noise round a gliding centre: slow noise, carried up to that pitch."""
    centre = pitch_curve(words, length)
    white = random.standard_normal((len(centre), 2))
    slow = studio.filtered(white, lambda hertz: 1 / (1 + (hertz / (width * centre.mean())) ** 4))
    phase = phase_of(centre)
    return shaped(slow[:, 0] * np.cos(phase) + slow[:, 1] * np.sin(phase), attack, fall)


def grains(words, random, length, count, ring=0.05, grit=0, bend=1):
    """A scatter of tiny sounds that thins out: shards, crumbs (with `grit`) or bubbles (with `bend`)."""
    low, high = map(hertz_of, words)
    scattered = []
    for progress in np.linspace(0, 1, int(count)):
        hertz = low * (high / low) ** random.random()
        path = [str(hertz), str(hertz * bend)]
        grain = noise(path, random, ring, 0.001, width=grit) if grit else tone(path, random, ring, 0.001, fall=4)
        grain = studio.panned(grain / abs(grain).max() * gain(-16 * progress), random.uniform(-0.6, 0.6))
        scattered.append(delayed(grain, length * progress**1.5 * random.uniform(0.85, 1)))
    return studio.mix(scattered)


def voice(words, _random, length, size=1, attack=0.018, fall=0.7, wobble=0.2, rate=8, growl=0):
    """One sung syllable. The overtones pass through the resonances of a mouth that glides between vowels."""
    vowels, *pitches = words
    hertz = pitch_curve(pitches, length, wobble, rate)
    phase = phase_of(hertz)
    formants = [glide(track, length) / size for track in zip(*(FORMANTS[vowel] for vowel in vowels))]
    wave = 0.25 * np.sin(phase)
    for harmonic in range(1, int(7000 / hertz.max())):
        resonance = sum(
            strength / (1 + ((harmonic * hertz - formant) / (90 + 0.08 * formant)) ** 2)
            for formant, strength in zip(formants, (1, 0.8, 0.3))
        )
        wave += resonance / harmonic**0.6 * np.sin(harmonic * phase)
    return shaped(wave * (1 + growl * np.sin(2 * np.pi * 34 * np.arange(len(wave)) / RATE)), attack, fall)


LAYERS = {layer.__name__: layer for layer in (notes, tone, noise, grains, voice)}


def render_layer(line, random, at=0, level=0, pan=0, **options):
    samples = studio.panned(LAYERS[line.keyword](line.words, random, **options), pan)
    return delayed(samples * gain(level - studio.burst_loudness(samples)), at)


def trimmed(samples, longest):
    audible = np.flatnonzero(abs(samples).max(axis=1) > gain(studio.peak(samples) + TAIL_FLOOR))
    samples = samples[: min(audible[-1], frames(longest))]
    return samples * np.sin(np.pi / 2 * np.minimum(np.linspace(3, 0, len(samples)), 1))[:, None] ** 2


def finished(layers, loudness=-16, room=0.2, longest=1):
    samples = trimmed(studio.with_reverb(studio.mix(layers), room, seconds=0.8), longest)
    return samples * gain(min(loudness - studio.burst_loudness(samples), PEAK_CEILING - studio.peak(samples)))


def render(heading, lines):
    random = np.random.default_rng(zlib.crc32(heading.words[0].encode()))
    layers = []
    for line in lines:
        with line.blamed():
            layers.append(render_layer(line, random, **line.options))
    with heading.blamed():
        return finished(layers, **heading.options)


def render_all(path):
    """Gives the name and the samples of each effect in a file of recipes."""
    recipes = []
    for line in read_lines(path):
        with line.blamed():
            if line.keyword == "effect" and len(line.words) == 1:
                recipes.append((line, []))
            elif recipes:
                recipes[-1][1].append(line)
            else:
                raise ValueError("a recipe starts with `effect NAME`")
    return [(heading.words[0], render(heading, lines)) for heading, lines in recipes]
