#pragma once

#include "game/battle/units/SlotMap.h"

#include <algorithm>
#include <vector>

namespace Game::Battle {

// Up to `count` living enemies nearest the front or the back of their army by world x,
// in two phases over slot order. Phase one keeps the first n living entries (n is the
// smaller of `count` and the map's size, a Dead entry lengthening the window by one);
// phase two lets each later living entry replace the first kept entry it beats. The
// result keeps its phase order, so with `count` above 1 it is not always the exact
// best `count`. A candidate beats a kept one when its x is strictly smaller if
// `isMine` equals `isFront`, strictly larger otherwise.
//
// `Unit` offers IsDie() and GetPosition() with a member x.
template <typename Unit>
std::vector<Unit*> SelectEnemies(const SlotMap<Unit>& enemies, bool isMine, bool isFront, int count)
{
    std::vector<Unit*> kept;
    std::vector<float> keptX;
    const int total = enemies.Count();
    const int n = std::min(count, total);
    if (n <= 0) {
        return kept;
    }
    const bool smallerWins = isMine == isFront;
    int index = 0;
    int window = n;
    enemies.ForEach([&](int, Unit& unit) {
        const int at = index++;
        if (at < window) {
            if (unit.IsDie()) {
                ++window;
            } else {
                kept.push_back(&unit);
                keptX.push_back(unit.GetPosition().x);
            }
            return;
        }
        if (unit.IsDie()) {
            return;
        }
        const float x = unit.GetPosition().x;
        for (std::size_t k = 0; k < kept.size(); ++k) {
            if (smallerWins ? x < keptX[k] : x > keptX[k]) {
                kept[k] = &unit;
                keptX[k] = x;
                break;
            }
        }
    });
    return kept;
}

} // namespace Game::Battle
