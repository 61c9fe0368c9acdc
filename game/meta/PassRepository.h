#pragma once

#include "game/meta/PassMeta.h"

#include <vector>

namespace Meta {

class PassRepository {
public:
    static std::vector<const PassMeta*> GetAll();
    static const PassMeta& Get(int id);
    static int GetCount();
    static int GetNeedPoint(int id);
    // The first step whose NeedPoints is above `point`, or the last step.
    static const PassMeta& GetStep(int point);
};

} // namespace Meta
