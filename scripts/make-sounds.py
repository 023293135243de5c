#!/usr/bin/env python3
"""Writes the game's sounds into data/sounds/: the button click, one short
jingle per management window and the looping music. Python's standard library
only, so the sounds can be remade anywhere:

    python3 scripts/make-sounds.py
"""
import math
import os
import struct
import wave

RATE = 11025
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "sounds")


def note(name):
    """Frequency of a note such as "C5" or "F#4"."""
    names = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10, "B": 11}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((names[pitch] + 12 * (octave + 1) - 69) / 12)


def tone(freq, seconds, volume=0.5, shape="soft", attack=0.01, release=0.6):
    """A note with a short attack and a decay over the given share of its length."""
    count = int(RATE * seconds)
    out = []
    for i in range(count):
        t = i / RATE
        phase = (freq * t) % 1.0
        if shape == "square":
            wave_value = 1.0 if phase < 0.5 else -1.0
        elif shape == "triangle":
            wave_value = 4 * abs(phase - 0.5) - 1
        else:  # a sine with a little second harmonic: a mellow bell
            wave_value = math.sin(2 * math.pi * phase) + 0.3 * math.sin(4 * math.pi * phase)
            wave_value /= 1.3
        envelope = min(1.0, t / attack) if attack else 1.0
        tail = count * (1 - release)
        if i > tail:
            envelope *= max(0.0, 1 - (i - tail) / (count - tail))
        out.append(volume * envelope * wave_value)
    return out


def mix(*tracks):
    length = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(length)]


def sequence(notes, beat, **kw):
    out = []
    for name, beats in notes:
        out += [0.0] * int(RATE * beat * beats) if name == "-" else tone(note(name), beat * beats, **kw)
    return out


def write(name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.9 / peak if peak > 0.9 else 1.0
    with wave.open(os.path.join(OUT, name), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(32767 * s * scale)) for s in samples))


def click():
    # A tiny wooden tick: a fast-decaying high tone.
    return tone(1800, 0.03, volume=0.6, shape="triangle", attack=0.0005, release=0.95)


# One jingle per window, each its own little figure.
JINGLES = [
    [("C5", 1), ("E5", 1), ("G5", 2)],              # promotions: a bright fanfare
    [("G4", 1), ("B4", 1), ("D5", 2)],              # employees
    [("E5", 1), ("C5", 1), ("G5", 2)],              # movies
    [("C6", 0.5), ("G5", 0.5), ("C6", 0.5), ("E6", 1.5)],  # arcade: a game chirp
    [("A4", 1), ("C5", 1), ("E5", 2)],              # concessions
    [("D5", 1), ("A4", 1), ("D4", 2)],              # loans: a serious step down
    [("C5", 1), ("D5", 1), ("E5", 1), ("G5", 1)],   # funds graph: going up
    [("G4", 1), ("G4", 1), ("C5", 2)],              # building
]


def jingle(figure, index):
    shape = "square" if index == 3 else "soft"
    return sequence(figure, 0.09, volume=0.35 if shape == "square" else 0.5, shape=shape, release=0.7)


def music():
    # A relaxed lobby tune in C: melody over a walking bass, 16 bars, loops cleanly.
    beat = 0.25
    melody = [("E5", 2), ("G5", 2), ("A5", 2), ("G5", 2), ("E5", 2), ("D5", 2), ("C5", 4),
              ("D5", 2), ("E5", 2), ("G5", 2), ("E5", 2), ("D5", 6), ("-", 2),
              ("E5", 2), ("G5", 2), ("A5", 2), ("C6", 2), ("B5", 2), ("A5", 2), ("G5", 4),
              ("A5", 2), ("G5", 2), ("E5", 2), ("D5", 2), ("C5", 6), ("-", 2)]
    bass = []
    for root in ["C3", "A2", "F2", "G2"] * 2:
        base = note(root)
        for step in [1, 5 / 4, 3 / 2, 5 / 4]:
            bass += tone(base * step, beat * 2, volume=0.3, shape="triangle", release=0.5)
    return mix(sequence(melody, beat, volume=0.35, release=0.5), bass)


def main():
    os.makedirs(OUT, exist_ok=True)
    write("click.wav", click())
    for index, figure in enumerate(JINGLES):
        write("mode%d.wav" % index, jingle(figure, index))
    write("music.wav", music())


if __name__ == "__main__":
    main()
