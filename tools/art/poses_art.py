"""The pose clips of the drawn units (data/anim/poses/*.poses.json): how the parts move
in each animator clip. Strikes are keyed from the controllers' own event times, so a
blade lands on the frame the hit is dealt; changing a clip's timing there and running
this again keeps the two together.

A key is [seconds, dx, dy, degrees]; positive degrees turn counter-clockwise, which for
a unit facing right swings a hanging arm forward and tips the figure backwards."""

import json
from pathlib import Path

R = "Rig"
HEAD, BODY, BANNER = "Rig/Head", "Rig/Body", "Rig/Banner"
AF, AB, LF, LB, CAPE = "Rig/ArmFront", "Rig/ArmBack", "Rig/LegFront", "Rig/LegBack", "Rig/Cape"


def clips_of(controller):
    data = json.loads(Path(controller).read_text())
    out = {}
    for clip in data["clips"]:
        hit = next((e["time"] for e in clip.get("events", []) if e["name"] == "MakeDamage"), None)
        out[clip["name"]] = (clip["length"], hit)
    return out


def k(t, dx=0.0, dy=0.0, deg=0.0):
    return [round(t, 4), round(dx, 4), round(dy, 4), round(deg, 2)]


def idle(length, rest_front=0.0):
    # Breathing moves parts without turning them: an upright part is copied as it is, a
    # turned one drawn as textured triangles, many times dearer on the software renderer.
    half = length / 2
    return {R: [k(0), k(half, 0, -0.012), k(length)],
            HEAD: [k(0), k(half * 0.8, 0, -0.01), k(length)],
            AF: [k(0, deg=rest_front), k(half, 0, 0.008, rest_front), k(length, deg=rest_front)],
            AB: [k(0), k(half, 0, 0.008), k(length)],
            BANNER: [k(0), k(half, 0, -0.006), k(length)]}


def run(length, rest_front=0.0):
    q = length / 4
    return {R: [k(0), k(q, 0, 0.04), k(2 * q), k(3 * q, 0, 0.04), k(length)],
            LF: [k(0, deg=30), k(2 * q, deg=-30), k(length, deg=30)],
            LB: [k(0, deg=-30), k(2 * q, deg=30), k(length, deg=-30)],
            AF: [k(0, deg=rest_front - 20), k(2 * q, deg=rest_front + 20), k(length, deg=rest_front - 20)],
            AB: [k(0, deg=25), k(2 * q, deg=-25), k(length, deg=25)],
            BANNER: [k(0), k(q, 0, 0.01), k(2 * q), k(3 * q, 0, 0.01), k(length)]}


def strike(family, length, hit, big=False):
    """One attack: wind up, land exactly at `hit`, recover by the end."""
    wind = hit * 0.55
    after = hit + (length - hit) * 0.25
    end = length * 0.92
    m = 1.35 if big else 1.0
    tracks = {}
    if family == "Blade":
        tracks[AF] = [k(0, deg=20), k(wind, deg=190 * m), k(hit, deg=40), k(after, deg=30), k(end, deg=20)]
        tracks[R] = [k(0), k(wind, deg=8), k(hit, 0.04, 0, -12), k(after, 0.03, 0, -10), k(end)]
    elif family == "Spear":
        tracks[AF] = [k(0), k(wind, -0.06, 0, -70), k(hit, 0.1 * m, 0, -90), k(after, 0.08, 0, -90), k(end)]
        tracks[R] = [k(0), k(wind, -0.02, 0, 6), k(hit, 0.05, 0, -10), k(end)]
    elif family == "Bow":
        tracks[AF] = [k(0), k(wind * 0.5, deg=95), k(hit, deg=95), k(after, deg=100), k(end)]
        tracks[AB] = [k(0), k(wind * 0.5, 0.06, 0, 90), k(hit - 0.02, -0.04, 0, 90), k(hit, 0.02, 0, 70),
                      k(end)]
        tracks[R] = [k(0), k(hit, 0, 0, 0), k(after, -0.02, 0, 5), k(end)]
    elif family == "Crossbow":
        tracks[AF] = [k(0), k(wind, deg=90), k(hit, deg=95), k(hit + 0.04, deg=110), k(after, deg=92), k(end)]
        tracks[AB] = [k(0), k(wind, deg=70), k(end)]
        tracks[R] = [k(0), k(hit, 0, 0, 0), k(hit + 0.05, -0.03, 0, 6), k(end)]
    elif family == "Throw":
        tracks[AF] = [k(0), k(wind, deg=-110 * m), k(hit, deg=80), k(after, deg=60), k(end)]
        tracks[R] = [k(0), k(wind, deg=6), k(hit, 0.03, 0, -10), k(end)]
    elif family == "Shield":
        tracks[AB] = [k(0), k(wind, deg=-150 * m), k(hit, deg=40), k(after, deg=30), k(end)]
        tracks[AF] = [k(0), k(wind, -0.02), k(hit, 0.1 * m, 0.02, 10), k(after, 0.06, 0, 5), k(end)]
        tracks[R] = [k(0), k(wind, 0, 0, 6), k(hit, 0.05, 0, -10), k(end)]
    elif family == "Staff":
        tracks[AF] = [k(0), k(wind, 0, 0.05, 40 * m), k(hit, 0.05, 0, -30), k(after, 0.04, 0, -25), k(end)]
        tracks[AB] = [k(0), k(wind, deg=60), k(hit, deg=110), k(after, deg=100), k(end)]
        tracks[R] = [k(0), k(wind, deg=4), k(hit, 0.02, 0, -6), k(end)]
    elif family == "King":
        tracks[AF] = [k(0), k(wind, deg=170 * m), k(hit, deg=30), k(after, deg=25), k(end)]
        tracks[R] = [k(0), k(wind, deg=6), k(hit, 0.05, 0, -8), k(end)]
        tracks[CAPE] = [k(0), k(wind, deg=-6), k(hit, deg=14), k(end)]
    else:
        raise ValueError(family)
    # The body lunges rather than leans, so only the striking limbs turn.
    tracks[R] = [key[:3] + [0.0] for key in tracks[R]]
    tracks[HEAD] = [k(0), k(wind, -0.01, 0.005), k(hit, 0.015), k(end)]
    if big:
        # The skill leaps: up while winding, down on the blow.
        tracks[R] = [key[:2] + [key[2] + lift] + key[3:] for key, lift in
                     zip(tracks[R], [0, 0.18, 0, 0, 0] + [0] * 4)]
    return tracks


def cast(length):
    half = length / 2
    return {AF: [k(0), k(half, 0, 0.03, 150), k(length)], AB: [k(0), k(half, 0, 0.03, 150), k(length)],
            R: [k(0), k(half, 0, 0.04), k(length)], HEAD: [k(0), k(half, 0, 0.01), k(length)]}


def guard(length):
    half = length / 2
    return {R: [k(0, 0, -0.04), k(half, 0, -0.05), k(length, 0, -0.04)], AF: [k(0, 0.04, 0.02, 70), k(length, 0.04, 0.02, 70)],
            LF: [k(0, deg=20), k(length, deg=20)], LB: [k(0, deg=-20), k(length, deg=-20)]}


def freeze(length):
    # Stuck mid-step, shivering.
    steps = 8
    return {R: [k(length * i / steps, 0.006 * (1 if i % 2 else -1), 0, 0) for i in range(steps + 1)],
            AF: [k(0, deg=30), k(length, deg=30)], LF: [k(0, deg=15), k(length, deg=15)]}


def die(length):
    return {R: [k(0), k(length * 0.3, -0.04, 0.08, 20), k(length * 0.8, -0.18, 0.1, 88), k(length, -0.2, 0.1, 90)],
            AF: [k(0), k(length * 0.5, deg=60), k(length, deg=80)],
            AB: [k(0), k(length * 0.5, deg=-40), k(length, deg=-60)],
            HEAD: [k(0), k(length * 0.6, deg=15), k(length, deg=10)]}


def victory(length):
    t = length / 4
    return {R: [k(0), k(t, 0, 0.16), k(2 * t), k(3 * t, 0, 0.16), k(length)],
            AF: [k(0), k(t * 0.8, deg=160), k(length, deg=160)],
            AB: [k(0), k(t, deg=-30), k(2 * t), k(3 * t, deg=-30), k(length)],
            HEAD: [k(0), k(t, 0, 0.01), k(length, 0, 0.01)]}


def hit():
    # A flinch laid over whatever plays: rocked back, then settled.
    return {R: [k(0), k(0.06, -0.05, 0.01), k(0.22)], HEAD: [k(0), k(0.06, -0.02), k(0.22)]}


def hero_file(family, clips):
    front_rest = 20 if family == "Blade" else 0
    length = lambda name: clips[name][0]  # noqa: E731
    out = [
        {"name": "Idle", "tracks": idle(length("Idle"), front_rest)},
        {"name": "Run", "tracks": run(length("Run"), front_rest)},
        {"name": "Attack", "tracks": strike(family, length("Attack"), clips["Attack"][1])},
        {"name": "UIAttack", "tracks": strike(family, length("UIAttack"), length("UIAttack") / 2)},
        {"name": "SkillAttack", "tracks": strike(family, length("SkillAttack"), clips["SkillAttack"][1], True)},
        {"name": "Cast", "tracks": cast(length("Cast"))},
        {"name": "Guard", "tracks": guard(length("Guard"))},
        {"name": "Freeze", "tracks": freeze(length("Freeze"))},
        {"name": "Die", "tracks": die(length("Die"))},
        {"name": "Victory", "tracks": victory(length("Victory"))},
        {"name": "Hit", "length": 0.22, "tracks": hit()},
    ]
    return out


def king_file(clips):
    length = lambda name: clips[name][0]  # noqa: E731
    idle_tracks = idle(length("Idle"))
    idle_tracks[CAPE] = [k(0), k(length("Idle") / 2, 0, -0.01), k(length("Idle"))]
    long_attack = strike("King", length("LongAttack"), clips["LongAttack"][1], True)
    return [
        {"name": "Idle", "tracks": idle_tracks},
        {"name": "ShortAttack0", "tracks": strike("King", length("ShortAttack0"), clips["ShortAttack0"][1])},
        {"name": "ShortAttack1", "tracks": strike("Spear", length("ShortAttack1"), clips["ShortAttack1"][1])},
        {"name": "LongAttack", "tracks": long_attack},
        {"name": "UIAttack", "tracks": strike("King", length("UIAttack"), length("UIAttack") / 2)},
        {"name": "Die", "tracks": die(length("Die"))},
        {"name": "Victory", "tracks": victory(length("Victory"))},
        {"name": "Hit", "length": 0.22, "tracks": hit()},
    ]


def state_clips(controller):
    data = json.loads(Path(controller).read_text())
    return {state["name"]: state["clip"] for state in data["states"]}


def lobby_file(family, clips, states):
    """The lobby's figures: idle, a run across, a hop when tapped, a salute (by the
    clips the controller's Touch and Salute states play)."""
    length = lambda name: clips[name][0]  # noqa: E731
    touch_clip, salute_clip = states["Touch"], states["Salute"]
    touch = length(touch_clip)
    salute = length(salute_clip)
    return [
        {"name": "Idle", "tracks": idle(length("Idle"), 20 if family == "Blade" else 0)},
        {"name": "Run", "tracks": run(length("Run"), 20 if family == "Blade" else 0)},
        {"name": touch_clip, "tracks": {R: [k(0), k(touch * 0.35, 0, 0.2), k(touch * 0.7), k(touch)],
                                     AB: [k(0), k(touch * 0.35, deg=-150), k(touch)]}},
        {"name": salute_clip, "tracks": {AF: [k(0), k(salute * 0.3, deg=165), k(salute * 0.8, deg=160), k(salute)],
                                      R: [k(0), k(salute * 0.3, 0, 0.05), k(salute)]}},
    ]


def dump(path, clips):
    path.parent.mkdir(parents=True, exist_ok=True)
    # One clip per line keeps a diff of a retimed clip to that clip.
    lines = [json.dumps(c, separators=(",", ":")) for c in clips]
    path.write_text('{"clips":[\n' + ",\n".join(lines) + "\n]}\n")


def main(root):
    anim = Path(root) / "data" / "anim"
    hero = clips_of(anim / "Character.controller.json")
    for family in ("Blade", "Spear", "Bow", "Crossbow", "Throw", "Shield", "Staff"):
        dump(anim / "poses" / f"{family}.poses.json", hero_file(family, hero))
    dump(anim / "poses" / "King.poses.json", king_file(clips_of(anim / "King.controller.json")))
    lobby = anim / "LobbyCharacter.controller.json"
    if lobby.exists():
        for family in ("Blade", "Spear", "Bow", "Crossbow", "Throw", "Shield", "Staff", "King"):
            dump(anim / "poses" / f"Lobby{family}.poses.json", lobby_file(family, clips_of(lobby), state_clips(lobby)))
