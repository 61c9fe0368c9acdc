#!/usr/bin/env python3
"""Regenerates every checked-in drawing under data/art (and the rig of the unit
templates and the pose clips under data/anim that go with the drawings). Deterministic:
running it twice gives the same files. Usage: tools/art/make_art.py [project root]"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import access_art  # noqa: E402
import cards_art  # noqa: E402
import effects_art  # noqa: E402
import heroes_art  # noqa: E402
import scenery_art  # noqa: E402
import traits_art  # noqa: E402
import icon_art  # noqa: E402
import interface_art  # noqa: E402
import poses_art  # noqa: E402
import popup_art  # noqa: E402
import spells_art  # noqa: E402


def main(root):
    interface_art.main(root)
    access_art.main(root)
    icon_art.main(root)
    cards_art.main(root)
    effects_art.main(root)
    heroes_art.main(root)
    scenery_art.main(root)
    traits_art.main(root)
    poses_art.main(root)
    popup_art.main(root)
    spells_art.main(root)


if __name__ == "__main__":
    main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
