#!/usr/bin/env python3
"""Writes the placeholder sound clips under data/audio: short soft tones, chords and
noise bursts, one per music track, effect and voice. Deterministic: running it again
gives the same files."""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050

BG = {
    "Intro": [(60, 0.5), (64, 0.5), (67, 0.5), (72, 1.0), (67, 0.5), (64, 0.5), (60, 1.0)],
    "Lobby": [(62, 0.5), (66, 0.5), (69, 0.5), (66, 0.5), (64, 0.5), (67, 0.5), (71, 1.0)],
    "Battle": [(57, 0.25), (57, 0.25), (64, 0.25), (57, 0.25), (60, 0.25), (62, 0.25), (64, 0.5),
               (55, 0.25), (55, 0.25), (62, 0.25), (55, 0.25), (59, 0.25), (60, 0.25), (62, 0.5)],
}

# Effect name -> (kind, notes). "tone" plays the notes one after another, "chord"
# together, "noise" a filtered burst with a falling pitch.
EFFECTS = {
    "Button": ("tone", [(79, 0.06)]),
    "SpecialButton": ("tone", [(76, 0.06), (83, 0.08)]),
    "Meteor": ("noise", [(40, 0.9)]),
    "Matching": ("tone", [(67, 0.12), (71, 0.12), (74, 0.12), (79, 0.25)]),
    "LevelUp": ("tone", [(72, 0.1), (76, 0.1), (79, 0.1), (84, 0.35)]),
    "Poison": ("noise", [(55, 0.5)]),
    "IceStorm": ("noise", [(70, 0.8)]),
    "TimeAttack": ("tone", [(81, 0.1), (81, 0.1), (81, 0.1), (86, 0.3)]),
    "Buy": ("chord", [(72, 0.3), (76, 0.3), (79, 0.3)]),
    "Gold": ("tone", [(88, 0.05), (91, 0.05), (96, 0.15)]),
    "CharacterUnlock": ("tone", [(67, 0.15), (72, 0.15), (76, 0.15), (79, 0.15), (84, 0.5)]),
    "Mission": ("tone", [(74, 0.1), (79, 0.25)]),
    "CharacterLevelUp": ("tone", [(69, 0.1), (73, 0.1), (76, 0.1), (81, 0.3)]),
    "RankUp": ("chord", [(60, 0.6), (67, 0.6), (76, 0.6), (84, 0.6)]),
    "TraitLevelUp": ("tone", [(71, 0.08), (78, 0.2)]),
    "PlayButton": ("chord", [(64, 0.25), (71, 0.25)]),
    "MergeTwoStar": ("tone", [(76, 0.08), (80, 0.15)]),
    "MergeThreeStar": ("tone", [(76, 0.08), (80, 0.08), (83, 0.2)]),
    "ChangeDeck": ("tone", [(69, 0.06), (64, 0.08)]),
    "BattleStart": ("chord", [(55, 0.5), (62, 0.5), (67, 0.5)]),
    "Victory": ("tone", [(72, 0.2), (76, 0.2), (79, 0.2), (84, 0.6)]),
    "Defeat": ("tone", [(67, 0.3), (63, 0.3), (60, 0.7)]),
}

HERO_COUNT = 20


def hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def envelope(i, n, attack=0.01):
    a = max(1, int(attack * RATE))
    rise = min(1.0, i / a)
    fall = (1.0 - i / n) ** 1.5
    return rise * fall


def tone(note, seconds, volume=0.35):
    n = int(seconds * RATE)
    f = hz(note)
    return [volume * envelope(i, n) * (math.sin(2 * math.pi * f * i / RATE)
                                       + 0.3 * math.sin(4 * math.pi * f * i / RATE)) / 1.3 for i in range(n)]


def noise(note, seconds, seed, volume=0.3):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out, low = [], 0.0
    for i in range(n):
        low += 0.15 * (rng.uniform(-1, 1) - low)
        f = hz(note) * (1.0 - 0.5 * i / n)
        out.append(volume * envelope(i, n, 0.02) * (0.7 * low + 0.3 * math.sin(2 * math.pi * f * i / RATE)))
    return out


def sequence(notes, volume=0.35):
    out = []
    for note, seconds in notes:
        out += tone(note, seconds, volume)
    return out


def chord(notes):
    parts = [tone(note, seconds, 0.35 / len(notes)) for note, seconds in notes]
    return [sum(p[i] for p in parts if i < len(p)) for i in range(max(map(len, parts)))]


def voice(pitch, seed):
    # A short vowel-like call: a rising then falling tone with a little vibrato.
    rng = random.Random(seed)
    n = int(0.35 * RATE)
    base = hz(pitch)
    out = []
    for i in range(n):
        t = i / RATE
        f = base * (1 + 0.25 * math.sin(math.pi * i / n)) * (1 + 0.01 * math.sin(2 * math.pi * 6 * t))
        s = math.sin(2 * math.pi * f * t) + 0.5 * math.sin(2 * math.pi * 2 * f * t + rng.random())
        out.append(0.3 * envelope(i, n, 0.03) * s / 1.5)
    return out


def write(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def main(root):
    out = Path(root) / "data" / "audio"
    for name, notes in BG.items():
        write(out / "Bg" / f"{name}.wav", sequence(notes, 0.25) * 2)
    for seed, (name, (kind, notes)) in enumerate(EFFECTS.items()):
        if kind == "tone":
            samples = sequence(notes)
        elif kind == "chord":
            samples = chord(notes)
        else:
            samples = noise(notes[0][0], notes[0][1], seed)
        write(out / "Effect" / f"{name}.wav", samples)
    write(out / "Voice" / "Voice0.wav", voice(45, 0))
    for hero in range(1, HERO_COUNT + 1):
        write(out / "Voice" / f"Voice{hero}.wav", voice(55 + (hero * 5) % 19, hero))
    # The battle's fight sound, played with distance fall-off.
    write(out / "Effect" / "Hit.wav", noise(50, 0.2, 99))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
