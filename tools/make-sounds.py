#!/usr/bin/env python3
"""Writes the application's five sounds into resources/Sounds (44.1 kHz, 16-bit, mono).

Every sound is synthesised from sine partials under gentle envelopes, with no randomness, so
running this again gives the same files byte for byte:

    tools/make-sounds.py [output folder]
"""

import math
import struct
import sys
import wave
from pathlib import Path

RATE = 44100
PEAK = 0.8  # headroom; the player sets each sound's own volume
FADE_OUT = 0.02  # seconds of fade at the very end, so no sound stops with a click


def bell_note(t, start, frequency, length):
    """A soft struck note: quick attack, partials that die away faster the higher they are."""
    local = t - start
    if local < 0 or local > length:
        return 0.0
    attack = min(local / 0.008, 1.0)
    partials = ((1.0, 1.0, 2.2), (2.0, 0.22, 4.0), (3.0, 0.07, 6.5), (4.16, 0.04, 9.0))
    value = 0.0
    for ratio, amplitude, decay in partials:
        value += amplitude * math.exp(-decay * local) * math.sin(2 * math.pi * frequency * ratio * local)
    return attack * value


def chime(notes, duration):
    """Struck notes given as (start second, frequency)."""
    return [sum(bell_note(i / RATE, start, frequency, duration) for start, frequency in notes)
            for i in range(int(duration * RATE))]


def breath(duration, start_frequency, end_frequency, rise, fall):
    """A warm tone gliding between two pitches under a raised-cosine swell."""
    samples = []
    phase = 0.0
    count = int(duration * RATE)
    for i in range(count):
        t = i / RATE
        progress = i / count
        # An eased glide, so the pitch settles instead of sliding at a constant rate.
        eased = 0.5 - 0.5 * math.cos(math.pi * progress)
        frequency = start_frequency + (end_frequency - start_frequency) * eased
        phase += 2 * math.pi * frequency / RATE
        if t < rise:
            envelope = 0.5 - 0.5 * math.cos(math.pi * t / rise)
        elif t > duration - fall:
            envelope = 0.5 + 0.5 * math.cos(math.pi * (t - (duration - fall)) / fall)
        else:
            envelope = 1.0
        tone = math.sin(phase) + 0.28 * math.sin(2 * phase) + 0.08 * math.sin(3 * phase) + 0.12 * math.sin(1.5 * phase)
        samples.append(envelope * tone)
    return samples


def tick(duration):
    """A short, soft wooden tap."""
    samples = []
    for i in range(int(duration * RATE)):
        t = i / RATE
        attack = min(t / 0.001, 1.0)
        value = (math.exp(-t / 0.014) * math.sin(2 * math.pi * 1760 * t)
                 + 0.35 * math.exp(-t / 0.007) * math.sin(2 * math.pi * 4752 * t)
                 + 0.25 * math.exp(-t / 0.030) * math.sin(2 * math.pi * 880 * t))
        samples.append(attack * value)
    return samples


def finish(samples):
    """Scales to the common peak and fades the last moments out."""
    loudest = max(abs(s) for s in samples) or 1.0
    fade = int(FADE_OUT * RATE)
    result = []
    for i, s in enumerate(samples):
        left = len(samples) - i
        gain = min(left / fade, 1.0)
        result.append(s / loudest * PEAK * gain)
    return result


def write(path, samples):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", round(s * 32767)) for s in finish(samples)))


SOUNDS = {
    # Two rising notes, G5 then C6: an invitation, not an alarm.
    "reminder": lambda: chime(((0.0, 783.99), (0.22, 1046.50)), 1.6),
    # C5, E5, G5 and the octave: a small resolved arpeggio.
    "complete": lambda: chime(((0.0, 523.25), (0.16, 659.25), (0.32, 783.99), (0.48, 1046.50)), 1.9),
    # Breathing cues: the inhale rises, the exhale falls and lasts a little longer.
    "inhale": lambda: breath(1.5, 196.0, 246.94, 0.6, 0.6),
    "exhale": lambda: breath(1.7, 246.94, 185.0, 0.35, 0.95),
    "tick": lambda: tick(0.12),
}


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources" / "Sounds"
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDS.items():
        write(folder / f"{name}.wav", make())
        print(folder / f"{name}.wav")


if __name__ == "__main__":
    main()
