#pragma once

#include "game/meta/InAppProductMeta.h"

#include <vector>

namespace Meta {

class InAppProductRepository {
public:
    static const InAppProductMeta& Get(int id);
    // The ids of the products of one shop tab, in sheet order.
    static std::vector<int> Get(ShopCategory category);
};

} // namespace Meta
