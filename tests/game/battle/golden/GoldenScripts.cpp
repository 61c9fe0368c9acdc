/*
 * Builds the fixed battles that the golden tests replay. Each function fills a harness setup with
 * a seed, a time limit and timed summons or spells, and returns it under a name that serves both
 * as the log's file name and in the test name. Changing a number here can change the battle, and
 * its kept log then has to be written afresh.
 */
#include "GoldenScripts.h"

namespace Golden {

using Game::Battle::HarnessSetup;
using Game::Battle::HarnessSpell;
using Game::Battle::HarnessSpellKind;
using Game::Battle::HarnessSummon;

namespace {

// Hero ids of the design tables: 1 a melee fighter, 2 a ranged one, 3 a tank,
// 4 a healing wizard, 9 a melee hero whose two-star skill lends friends attack while
// it lives, 11 a wizard doing the same for wizards, 8 a plain wizard.
Script MeleeAgainstRanged()
{
    HarnessSetup setup;
    setup.Seed = 5;
    setup.TimeLimit = 90;
    // An entry reads time, is mine, hero id, star, level: the first is the player's hero 1 with
    // one star at level 3, at 0 s.
    setup.Summons = {
        HarnessSummon { 0.0, true, 1, 1, 3 },
        HarnessSummon { 0.0, false, 2, 1, 3 },
        HarnessSummon { 6.0, true, 1, 1, 3 },
        HarnessSummon { 6.0, false, 2, 1, 3 },
    };
    return { "melee_against_ranged", setup };
}

Script WizardBuffStack()
{
    HarnessSetup setup;
    setup.Seed = 7;
    setup.TimeLimit = 60;
    // Heroes 11 and 9 enter with the two stars their lending skills need. The player's four arrive
    // a second apart, before the first opponents at 4 s.
    setup.Summons = {
        HarnessSummon { 0.0, true, 11, 2, 2 },
        HarnessSummon { 1.0, true, 4, 1, 2 },
        HarnessSummon { 2.0, true, 9, 2, 2 },
        HarnessSummon { 3.0, true, 8, 1, 2 },
        HarnessSummon { 4.0, false, 1, 1, 4 },
        HarnessSummon { 4.0, false, 3, 1, 4 },
        HarnessSummon { 9.0, false, 5, 1, 4 },
    };
    return { "wizard_buff_stack", setup };
}

Script KingInvincibility()
{
    HarnessSetup setup;
    setup.Seed = 11;
    setup.TimeLimit = 150;
    setup.OpponentTraits = { 14 };
    for (int wave = 0; wave < 6; ++wave) {
        // Waves start at 0, 4, 8, 12, 16 and 20 s, with the ranged hero one second behind the
        // melee one.
        const double at = wave * 4.0;
        setup.Summons.push_back(HarnessSummon { at, true, 1, 3, 8 });
        setup.Summons.push_back(HarnessSummon { at + 1.0, true, 2, 3, 8 });
    }
    return { "king_invincibility", setup };
}

Script FreezeAndPoisonForLaterArrivals()
{
    HarnessSetup setup;
    setup.Seed = 13;
    setup.TimeLimit = 40;
    setup.Summons = {
        HarnessSummon { 0.0, false, 1, 1, 2 },
        HarnessSummon { 0.0, true, 3, 1, 2 },
        HarnessSummon { 6.0, false, 5, 1, 2 },
        HarnessSummon { 13.0, false, 2, 1, 2 },
        HarnessSummon { 20.0, false, 1, 1, 2 },
    };
    // The casts at 4 and 11 s fall before the opposing arrivals at 6 and 13 s, so each spell has
    // heroes that come two seconds after it.
    setup.Spells = {
        HarnessSpell { 4.0, true, HarnessSpellKind::Freeze, 2.5F, 0, 0, 0, 4.0 },
        HarnessSpell { 11.0, true, HarnessSpellKind::Poison, 0, 12.0F, 1.0F, 3, 4.0 },
    };
    return { "freeze_and_poison_for_later_arrivals", setup };
}

} // namespace

// The first entry is also the one the same-seed test plays twice, so the order matters.
std::vector<Script> Scripts()
{
    return { MeleeAgainstRanged(), WizardBuffStack(), KingInvincibility(), FreezeAndPoisonForLaterArrivals() };
}

} // namespace Golden
