#pragma once

#include "game/meta/BattleLevelMeta.h"

namespace Meta {

class BattleLevelRepository {
public:
    static const BattleLevelMeta& Get(int level);
    // `level` moved into the table's range of ids; for levels that come from outside,
    // such as other players' board rows.
    static int Clamp(int level);
    static int GetKing(int level);
    // The battle level for `score`, walking from `curLevel`: up while the score is above
    // a row's MaxScore when it rose (`isAdd`), down while below a row's MinScore
    // otherwise. A rise never lowers the level and a fall never raises it.
    static int GetLevel(int score, int curLevel, bool isAdd);
};

} // namespace Meta
