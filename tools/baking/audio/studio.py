"""Mixing, reverb, loudness meters and the MP3 encoder."""

import subprocess
import tempfile
import wave

import numpy as np

from . import RATE

# The two biquads of the K-weighting in ITU-R BS.1770, which gives them for 48 kHz.
K_WEIGHTING_RATE = 48000
K_WEIGHTING = (
    ((1.53512486, -2.69169619, 1.19839281), (1, -1.69065929, 0.73248077)),
    ((1, -2, 1), (1, -1.99004745, 0.99007225)),
)


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def peak(samples):
    return 20 * np.log10(abs(samples).max())


def padded(samples, length):
    return np.pad(samples, ((0, max(0, length - len(samples))), (0, 0)))


def mix(layers):
    length = max(map(len, layers))
    return sum(padded(layer, length) for layer in layers)


def panned(samples, pan):
    """Draws a sound's own stereo picture in, then places it between -1 (left) and 1 (right)."""
    narrowed = 0.4 * samples + 0.6 * samples.mean(axis=1, keepdims=True)
    return narrowed * np.sqrt([1 - pan, 1 + pan])


def wrapped(samples, length):
    """Folds whatever rings on past `length` round to the start, which makes a seamless loop."""
    laps = -(-len(samples) // length)
    return padded(samples, laps * length).reshape(laps, length, 2).sum(axis=0)


def filtered(samples, response):
    """Applies `response`, a function from hertz to gain, with room for the filter to ring."""
    size = 1 << (len(samples) + frames(0.1)).bit_length()
    spectrum = np.fft.rfft(samples, size, axis=0) * response(np.fft.rfftfreq(size, 1 / RATE))[:, None]
    return np.fft.irfft(spectrum, axis=0)[: len(samples)]


def with_reverb(samples, amount, seconds):
    """Adds a soft room that dies away by 60 dB in `seconds`."""
    time = np.arange(frames(seconds))[:, None] / RATE
    noise = np.random.default_rng(0).standard_normal((len(time), 2))
    room = filtered(noise, lambda hertz: hertz / (hertz + 300) / (1 + (hertz / 5000) ** 2))
    room *= gain(-60 * time / seconds) * np.clip((time - 0.012) / 0.02, 0, 1)
    room *= amount / np.sqrt((room**2).sum(axis=0))
    room[0] = 1
    length = len(samples) + len(room)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(samples, size, axis=0) * np.fft.rfft(room, size, axis=0), axis=0)[:length]


def k_weighting(hertz):
    z = np.exp(2j * np.pi * hertz / K_WEIGHTING_RATE)
    return np.prod([np.polyval(zeros, z) / np.polyval(poles, z) for zeros, poles in K_WEIGHTING], axis=0)


def window_powers(samples, seconds):
    window, hop = frames(seconds), frames(0.01)
    power = (filtered(padded(samples, window + hop), k_weighting) ** 2).sum(axis=1)
    energy = np.concatenate([[0], np.cumsum(power)])
    return (energy[window::hop] - energy[:-window:hop]) / window


def lufs(power):
    return -0.691 + 10 * np.log10(power)


def loudness(samples):
    """Integrated loudness in LUFS, which leaves out the pauses: the measure for music."""
    powers = window_powers(samples, 0.4)
    powers = powers[powers > powers.max() * 1e-6]
    return lufs(powers[powers > powers.mean() / 10].mean())


def burst_loudness(samples):
    """The loudness of the loudest 0.2 s, about as long as the ear sums sound: the measure for effects."""
    return lufs(window_powers(samples, 0.2).max())


def write_mp3(samples, path):
    """LAME's header records the encoder's delay and padding, so a decoder gives back exactly these frames."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(suffix=".wav") as master:
        with wave.open(master.name, "wb") as writer:
            writer.setparams((2, 2, RATE, len(samples), "NONE", ""))
            writer.writeframes(np.round(samples * 32767).astype("<i2").tobytes())
        subprocess.run(["lame", "--quiet", "-V3", "--noreplaygain", master.name, path], check=True)
