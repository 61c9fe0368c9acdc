/*
 * Finds the summon row of an AI level and computes the probability from it as a base by hero count
 * plus an extra by three-star count.
 */
#include "game/meta/AISummonPrRepository.h"

#include "game/meta/DesignData.h"

namespace Meta {

const AISummonPrMeta& AISummonPrRepository::Get(int id)
{
    return CurrentTable<AISummonPrMeta>().At(id);
}

// Counts above the last column use that column. For example, nine heroes with four of three stars
// give Seven + Three3, and two heroes with none give Two alone.
float AISummonPrMeta::GetPr(int count, int star3) const
{
    float base = 0;
    switch (count) {
    case 0:
        base = -1; // nobody on the lane: never summon by probability
        break;
    case 1:
        base = One;
        break;
    case 2:
        base = Two;
        break;
    case 3:
        base = Three;
        break;
    case 4:
        base = Four;
        break;
    case 5:
        base = Five;
        break;
    case 6:
        base = Six;
        break;
    default:
        base = Seven;
        break;
    }
    float extra = 0;
    switch (star3) {
    case 0:
        break;
    case 1:
        extra = One3;
        break;
    case 2:
        extra = Two3;
        break;
    default:
        extra = Three3;
        break;
    }
    return base + extra;
}

} // namespace Meta
