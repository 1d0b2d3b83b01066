"""Signal building blocks. A signal is a numpy array of samples at RATE; times are seconds, pitches hertz."""

import numpy as np
from scipy import signal

RATE = 44100
_random = np.random.default_rng()


def seed(value):
    """Restarts the noise source, so that a sound comes out the same on every run."""
    global _random
    _random = np.random.default_rng(value)


def uniform(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def hertz(note):
    """The pitch of a MIDI note number."""
    return 440.0 * 2 ** ((note - 69) / 12)


def contour(seconds, *values):
    """Passes through the values at even intervals."""
    return np.interp(np.linspace(0, 1, samples(seconds)), np.linspace(0, 1, len(values)), values)


def glide(seconds, start, end, time_constant):
    return end + (start - end) * np.exp(-clock(seconds) / time_constant)


def phase(seconds, pitch):
    """Cycles completed at each sample; the pitch is a number or a signal."""
    return np.cumsum(np.broadcast_to(pitch, samples(seconds))) / RATE


def sine(seconds, pitch):
    return np.sin(2 * np.pi * phase(seconds, pitch))


def saw(seconds, pitch):
    """A sawtooth whose jump is rounded over two samples, which keeps aliasing inaudible."""
    step = np.broadcast_to(pitch, samples(seconds)) / RATE
    position = phase(seconds, pitch) % 1
    after = np.clip(1 - position / step, 0, None)
    before = np.clip(1 - (1 - position) / step, 0, None)
    return 2 * position - 1 + after**2 - before**2


def noise(seconds, low=20, high=18000):
    """Band-limited noise of unit power. It is shaped in the frequency domain, so it loops without a seam."""
    count = samples(seconds)
    pitch = np.fft.rfftfreq(count, 1 / RATE) + 1e-6
    shape = 1 / np.sqrt((1 + (low / pitch) ** 4) * (1 + (pitch / high) ** 4))
    result = np.fft.irfft(np.fft.rfft(_random.standard_normal(count)) * shape, count)
    return result / result.std()


def low_pass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "low", fs=RATE, output="sos"), sound)


def high_pass(sound, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "high", fs=RATE, output="sos"), sound)


def resonate(sound, centre, quality):
    """A band-pass whose centre is a number or a signal."""
    centre = np.broadcast_to(centre, len(sound))
    result, state = np.empty(len(sound)), np.zeros(2)
    for start in range(0, len(sound), 64):
        block = slice(start, start + 64)
        result[block], state = signal.lfilter(*signal.iirpeak(centre[start], quality, fs=RATE), sound[block], zi=state)
    return result


def fade(sound, rise=0.002, fall=0.01):
    time = np.arange(len(sound)) / RATE
    return sound * np.minimum(time / rise, 1) * np.minimum(time[::-1] / fall, 1)


def decay(sound, time_constant, rise=0.001):
    return fade(sound * np.exp(-np.arange(len(sound)) / RATE / time_constant), rise)


def normalised(sound, peak=1.0):
    return sound * (peak / np.abs(sound).max())


def saturate(sound, drive):
    return np.tanh(normalised(sound) * drive)


def mix(*layers):
    """Adds layers, each a signal or a (start time, signal) pair."""
    placed = [(samples(layer[0]), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    result = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        result[start : start + len(sound)] += sound
    return result


def wrap(sound, seconds):
    """Folds what rings on past the end back onto the start, which makes a seamless loop."""
    count = samples(seconds)
    return np.pad(sound, (0, -len(sound) % count)).reshape(-1, count).sum(axis=0)


def reverb(sound, seconds, wet, brightness=5000):
    room = decay(noise(seconds, 180, brightness), seconds / 6, rise=0.015)
    return mix(sound, (0.012, wet * signal.fftconvolve(sound, room / np.linalg.norm(room))))


def echo(sound, delay, gain, repeats=3, cutoff=2500):
    dull = low_pass(sound, cutoff)
    return mix(sound, *[(delay * n, dull * gain**n) for n in range(1, repeats + 1)])


def burst(time_constant, low, high, rise=0.0005):
    """A puff of noise with a peak of 1."""
    return normalised(decay(noise(time_constant * 7 + rise + 0.02, low, high), time_constant, rise))


def thump(start, end, time_constant):
    """A falling sine: the body of drums, shots and blows."""
    seconds = time_constant * 7
    return decay(sine(seconds, glide(seconds, start, end, time_constant / 3)), time_constant)


def struck(pitch, ratios, time_constant):
    """An object ringing at the given multiples of its pitch; higher modes are softer and die sooner."""
    modes = [
        decay(sine(time_constant * 7 + 0.02, pitch * ratio), time_constant / ratio**0.6) / (1 + index * 0.7)
        for index, ratio in enumerate(ratios)
        if pitch * ratio < 17000
    ]
    return normalised(mix(*modes))


def whoosh(seconds, *pitches, quality=2.0):
    swell = np.sin(np.linspace(0, np.pi, samples(seconds))) ** 2
    return normalised(resonate(noise(seconds), contour(seconds, *pitches), quality) * swell)


def scatter(make, count, seconds):
    """Debris: sounds from make() that start dense and loud, then thin out."""
    moments = [uniform(0, 1) ** 1.7 for _ in range(count)]
    return normalised(mix(*[(at * seconds, make() * uniform(0.4, 1) * (1 - 0.85 * at)) for at in moments]))
