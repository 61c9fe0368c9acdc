#!/usr/bin/env python3
"""Writes every sound clip under data/audio from source: the music loops, one effect
per EffectSound, the fight sounds of the lane by class, and the voices. Everything is
synthesised here (tones with envelopes and filtered noise) and mixed to
one loudness: each clip is scaled to the same loudness over its loud part, effects a
little above the music. Deterministic: running it again gives the same files.

    tools/audio/make_audio.py [project root]
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
TAU = 2 * math.pi

# Loudness targets (RMS of the loud part, full scale = 1).
MUSIC_LEVEL = 0.11
EFFECT_LEVEL = 0.16
VOICE_LEVEL = 0.13


def hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def add(into, clip, at=0.0, gain=1.0):
    start = int(at * RATE)
    if len(into) < start + len(clip):
        into.extend([0.0] * (start + len(clip) - len(into)))
    for i, s in enumerate(clip):
        into[start + i] += s * gain
    return into


def env(n, attack, release, sustain=1.0, decay=0.0):
    """Attack, decay to `sustain`, then a release over the last `release` seconds."""
    a, d, r = max(1, int(attack * RATE)), int(decay * RATE), max(1, int(release * RATE))
    out = []
    for i in range(n):
        if i < a:
            v = i / a
        elif i < a + d:
            v = 1.0 - (1.0 - sustain) * (i - a) / max(1, d)
        else:
            v = sustain
        if i > n - r:
            v *= max(0.0, (n - i) / r)
        out.append(v)
    return out


def tone(freq, seconds, shape="sine", attack=0.005, release=0.05, sustain=1.0, decay=0.0, glide=0.0, vibrato=0.0):
    """One note. glide: a pitch change over the note in octaves; shape picks the
    harmonics (sine, soft square, bright saw, bell)."""
    n = int(seconds * RATE)
    e = env(n, attack, release, sustain, decay)
    harmonics = {"sine": [(1, 1.0)], "square": [(1, 1.0), (3, 0.3), (5, 0.15), (7, 0.07)],
                 "saw": [(1, 1.0), (2, 0.5), (3, 0.33), (4, 0.25), (5, 0.2)],
                 "bell": [(1, 1.0), (2.76, 0.4), (5.4, 0.2)], "pluck": [(1, 1.0), (2, 0.4), (3, 0.2)]}[shape]
    out, phase = [], 0.0
    for i in range(n):
        f = freq * 2 ** (glide * i / n) * (1 + vibrato * math.sin(TAU * 5.5 * i / RATE))
        phase += f / RATE
        v = sum(a * math.sin(TAU * phase * h) for h, a in harmonics)
        if shape in ("pluck", "bell"):
            v *= math.exp(-6.0 * i / n)
        out.append(v * e[i])
    return out


def noise(seconds, seed, low=0.3, high=0.0, attack=0.002, release=0.1, decay=0.0, sustain=1.0):
    """Filtered noise: `low` the smoothing of a one-pole low-pass (1 = none), `high`
    how much of the smoothed signal is taken away again (a high-pass)."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    e = env(n, attack, release, sustain, decay)
    out, lp, lp2 = [], 0.0, 0.0
    for i in range(n):
        x = rng.uniform(-1, 1)
        lp += low * (x - lp)
        lp2 += 0.05 * (lp - lp2)
        out.append((lp - high * lp2) * e[i])
    return out


def kick():
    n = int(0.25 * RATE)
    out, phase = [], 0.0
    for i in range(n):
        f = 45 + 110 * math.exp(-30 * i / RATE)
        phase += f / RATE
        out.append(math.sin(TAU * phase) * math.exp(-12 * i / RATE))
    return out


def snare(seed):
    body = tone(190, 0.12, attack=0.001, release=0.1, sustain=0.0, decay=0.1)
    return add(noise(0.18, seed, 0.7, 0.9, release=0.16, sustain=0.0, decay=0.16), body, gain=0.6)


def hat(seed):
    return noise(0.05, seed, 1.0, 1.0, release=0.045, sustain=0.0, decay=0.04)


def normalise(clip, level):
    # Loudness over the loud part: the RMS of the samples above a tenth of the peak.
    peak = max((abs(s) for s in clip), default=0.0)
    if peak == 0:
        return clip
    loud = [s for s in clip if abs(s) > peak * 0.1]
    rms = math.sqrt(sum(s * s for s in loud) / len(loud))
    gain = min(level / rms, 0.95 / peak)
    return [s * gain for s in clip]


def write(path, clip, level):
    clip = normalise(clip, level)
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in clip))


# Music: chord progressions over a bass, an arpeggio and a beat, exactly bar-long so
# the loops join without a seam (every tail is folded back onto the start).

def loop(bpm, bars, chords, melody, beat, seed, lead="square", pad="saw", swing=0.0):
    beat_s = 60.0 / bpm
    length = bars * 4 * beat_s
    out = silence(length)
    for bar in range(bars):
        root, kind = chords[bar % len(chords)]
        third = 3 if kind == "m" else 4
        t0 = bar * 4 * beat_s
        for note in (root, root + third, root + 7):
            add(out, tone(hz(note), 4 * beat_s, pad, attack=0.3, release=0.4), t0, 0.07)
        for b in range(4):
            add(out, tone(hz(root - 12), beat_s * 0.9, "square", attack=0.005, release=0.08), t0 + b * beat_s, 0.22)
        arp = [root + 12, root + 12 + third, root + 19, root + 12 + third]
        for i in range(8):
            at = t0 + i * beat_s / 2 + (swing * beat_s / 2 if i % 2 else 0)
            add(out, tone(hz(arp[i % 4]), beat_s * 0.45, "pluck", release=0.05), at, 0.12)
    for i, (note, start, beats) in enumerate(melody):
        if note is not None:
            add(out, tone(hz(note), beats * beat_s, lead, attack=0.02, release=0.08, vibrato=0.004), start * beat_s, 0.16)
    rng = random.Random(seed)
    for b in range(bars * 4):
        t = b * beat_s
        pattern = beat[b % len(beat)]
        if "k" in pattern:
            add(out, kick(), t, 0.55)
        if "s" in pattern:
            add(out, snare(rng.random()), t, 0.35)
        if "h" in pattern:
            add(out, hat(rng.random()), t, 0.12)
            add(out, hat(rng.random()), t + beat_s / 2, 0.08)
    n = int(length * RATE)
    # Fold the tail back so the last bar rings into the first.
    for i in range(n, len(out)):
        out[i - n] += out[i]
    return out[:n]


def melody_from(notes, beats_each):
    t, out = 0.0, []
    for note in notes:
        out.append((note, t, beats_each * 0.95))
        t += beats_each
    return out


def music(out):
    lobby_chords = [(62, ""), (57, ""), (59, "m"), (55, "")]
    lobby_tune = melody_from([74, 76, 78, 81, 79, 78, 76, None, 73, 74, 76, 78, 76, 74, 73, None], 1)
    write(out / "Bg" / "Lobby.wav", loop(96, 4, lobby_chords, lobby_tune, ["k", "h", "ks", "h"], 1, lead="sine"),
          MUSIC_LEVEL)
    intro_chords = [(60, ""), (65, ""), (57, "m"), (67, "")]
    intro_tune = melody_from([72, None, 76, 79, 77, None, 76, 74, 72, None, 69, 72, 74, None, 71, None], 1)
    write(out / "Bg" / "Intro.wav", loop(84, 4, intro_chords, intro_tune, ["", "h", "k", "h"], 2, lead="bell"),
          MUSIC_LEVEL)
    battle_chords = [(57, "m"), (53, ""), (55, ""), (52, "")]
    battle_tune = melody_from([69, 72, 76, 74, 72, 71, 72, 74, 65, 69, 72, 71, 69, 67, 64, 67,
                               67, 71, 74, 72, 71, 69, 71, 72, 64, 68, 71, 74, 76, None, 76, None], 0.5)
    write(out / "Bg" / "Battle.wav",
          loop(132, 4, battle_chords, battle_tune, ["kh", "sh", "kh", "ksh"], 3, lead="square"), MUSIC_LEVEL)
    # Fever: the battle's progression a tone up and faster, a kick on every beat and a
    # snare on the off-beats, the tune climbing; four bars like the battle's.
    fever_chords = [(59, "m"), (55, ""), (57, ""), (54, "")]
    fever_tune = melody_from([71, 74, 78, 74, 79, 78, 74, 71, 67, 71, 74, 79, 81, 79, 78, 74,
                              69, 73, 76, 81, 78, 76, 73, 69, 66, 70, 73, 78, 83, None, 83, None], 0.5)
    write(out / "Bg" / "Fever.wav",
          loop(156, 4, fever_chords, fever_tune, ["kh", "ksh", "kh", "ksh"], 4, lead="saw", swing=0.1), MUSIC_LEVEL)


# Effects.

def arpeggio(notes, step, shape="bell", length=None, gain=1.0):
    out = []
    for i, note in enumerate(notes):
        add(out, tone(hz(note), length or step * 3, shape, release=0.1), i * step, gain)
    return out


def chord(notes, seconds, shape="saw"):
    out = []
    for note in notes:
        add(out, tone(hz(note), seconds, shape, attack=0.01, release=seconds * 0.6), 0, 1.0 / len(notes))
    return out


def whoosh(seconds, seed, rise=True):
    n = int(seconds * RATE)
    rng = random.Random(seed)
    out, lp = [], 0.0
    for i in range(n):
        k = i / n if rise else 1 - i / n
        lp += (0.02 + 0.4 * k) * (rng.uniform(-1, 1) - lp)
        out.append(lp * math.sin(math.pi * i / n))
    return out


def effects():
    fx = {}
    fx["Button"] = tone(hz(84), 0.06, "pluck", release=0.03)
    fx["SpecialButton"] = add(tone(hz(79), 0.07, "pluck"), tone(hz(86), 0.1, "pluck"), 0.05)
    fx["PlayButton"] = add(chord([64, 71, 76], 0.35, "square"), whoosh(0.3, 1), 0, 0.6)
    meteor = whoosh(0.7, 2)
    add(meteor, kick(), 0.62, 1.4)
    add(meteor, noise(0.6, 3, 0.25, release=0.5, sustain=0.0, decay=0.55), 0.62, 0.9)
    fx["Meteor"] = meteor
    fx["IceStorm"] = add(noise(0.9, 4, 0.9, 0.95, attack=0.05, release=0.4),
                         arpeggio([96, 91, 98, 93, 100], 0.08, "bell"), 0.05, 0.5)
    poison = noise(0.7, 5, 0.08, attack=0.05, release=0.3)
    for i in range(5):
        add(poison, tone(hz(50 + i * 3), 0.09, "sine", glide=0.6, release=0.04), 0.1 + i * 0.11, 0.5)
    fx["Poison"] = poison
    fx["Matching"] = arpeggio([67, 71, 74, 79], 0.1)
    fx["LevelUp"] = add(arpeggio([72, 76, 79, 84], 0.09, "square", 0.3), chord([72, 76, 79, 84], 0.6), 0.35, 0.4)
    fx["TimeAttack"] = add(arpeggio([81, 81, 81], 0.14, "square", 0.08), tone(hz(88), 0.4, "square", release=0.2), 0.42)
    fx["Buy"] = add(arpeggio([84, 91], 0.06, "bell"), noise(0.12, 6, 1.0, 1.0, release=0.1), 0.0, 0.2)
    fx["Gold"] = arpeggio([88, 93, 96, 100], 0.045, "bell")
    fx["CharacterUnlock"] = add(arpeggio([67, 72, 76, 79, 84], 0.1, "bell"), chord([60, 67, 76], 1.0), 0.5, 0.5)
    fx["Mission"] = arpeggio([76, 83], 0.1, "bell")
    fx["CharacterLevelUp"] = arpeggio([69, 73, 76, 81], 0.08, "square", 0.25)
    fx["RankUp"] = add(chord([60, 67, 76, 84], 1.0, "saw"), arpeggio([84, 88, 91, 96], 0.08, "bell"), 0.1, 0.6)
    fx["TraitLevelUp"] = add(tone(hz(71), 0.1, "bell"), tone(hz(78), 0.3, "bell"), 0.08)
    fx["MergeTwoStar"] = add(tone(hz(76), 0.12, "bell"), tone(hz(83), 0.25, "bell"), 0.07)
    fx["MergeThreeStar"] = add(arpeggio([76, 83, 88], 0.07, "bell"), noise(0.3, 7, 1.0, 1.0, release=0.25), 0.1, 0.15)
    fx["ChangeDeck"] = add(whoosh(0.12, 8), tone(hz(69), 0.08, "pluck"), 0.05)
    fx["BattleStart"] = add(chord([55, 62, 67], 0.8, "saw"), add(kick(), kick(), 0.2), 0, 0.8)
    fx["Victory"] = add(arpeggio([72, 76, 79], 0.15, "square", 0.3), chord([72, 76, 79, 84], 1.2, "saw"), 0.45)
    fx["Defeat"] = add(arpeggio([67, 63, 60], 0.28, "square", 0.4), chord([48, 51, 55], 1.0, "saw"), 0.8)
    # The lane's fight sounds, played near the camera: a hit by each class, a death,
    # the King's blows and fall, and the cast and summon moments.
    fx["Hit"] = add(noise(0.12, 9, 0.5, release=0.1, sustain=0.0, decay=0.1), tone(150, 0.1, glide=-0.5), 0, 0.5)
    fx["HitMelee"] = add(noise(0.1, 10, 1.0, 0.95, release=0.08), tone(hz(96), 0.12, "bell"), 0, 0.4)
    fx["HitRanged"] = add(whoosh(0.09, 11, False), noise(0.06, 12, 0.6, release=0.05), 0.07)
    fx["HitTank"] = add(kick(), noise(0.15, 13, 0.3, release=0.12), 0, 0.6)
    fx["HitWizard"] = add(tone(hz(84), 0.25, "bell", glide=-0.5), noise(0.2, 14, 0.9, 0.9, release=0.18), 0, 0.3)
    fx["Die"] = add(tone(hz(57), 0.35, "square", glide=-1.0, release=0.2), noise(0.3, 15, 0.2, release=0.25), 0.05, 0.5)
    fx["KingHit"] = add(kick(), tone(hz(45), 0.3, "square", release=0.2), 0, 0.7)
    fx["KingLongAttack"] = add(whoosh(0.5, 16), add(kick(), noise(0.5, 17, 0.2, release=0.4), 0, 0.8), 0.45)
    fx["KingFall"] = add(chord([40, 43, 47], 1.4, "saw"), add(kick(), kick(), 0.3), 0, 1.0)
    fx["Skill"] = add(whoosh(0.25, 18), arpeggio([79, 86], 0.06, "bell"), 0.1, 0.6)
    fx["Summon"] = add(whoosh(0.3, 19), arpeggio([72, 79, 84], 0.06, "bell"), 0.15, 0.5)
    fx["Fever"] = add(arpeggio([69, 72, 76, 81, 84, 88], 0.06, "square", 0.15), noise(0.5, 20, 1.0, 1.0, release=0.4),
                      0.0, 0.2)
    fx["Shield"] = add(tone(hz(88), 0.4, "bell"), tone(hz(95), 0.4, "bell"), 0.03, 0.6)
    fx["Heal"] = arpeggio([79, 84, 88, 91], 0.07, "sine", 0.3)
    return fx


def voice(pitch, seed, seconds=0.32):
    # A short sung call: two formant-ish partials over a sliding pitch.
    rng = random.Random(seed)
    n = int(seconds * RATE)
    e = env(n, 0.03, 0.12)
    base = hz(pitch)
    out, phase = [], 0.0
    shape = rng.choice([(1.0, 0.6, 0.3), (1.0, 0.3, 0.5), (1.0, 0.8, 0.1)])
    rise = rng.uniform(0.15, 0.35)
    for i in range(n):
        f = base * (1 + rise * math.sin(math.pi * i / n)) * (1 + 0.012 * math.sin(TAU * 6 * i / RATE))
        phase += f / RATE
        s = sum(a * math.sin(TAU * phase * (h + 1)) for h, a in enumerate(shape))
        out.append(s * e[i])
    return out


HERO_COUNT = 20


def main(root):
    out = Path(root) / "data" / "audio"
    music(out)
    for name, clip in effects().items():
        write(out / "Effect" / f"{name}.wav", clip, EFFECT_LEVEL)
    write(out / "Voice" / "Voice0.wav", voice(43, 0, 0.45), VOICE_LEVEL)
    for hero in range(1, HERO_COUNT + 1):
        write(out / "Voice" / f"Voice{hero}.wav", voice(52 + (hero * 5) % 19, hero), VOICE_LEVEL)


if __name__ == "__main__":
    main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
