#pragma once

namespace Meta {

// The base of every design-table row: its key, unique within the table.
struct DataModel {
    int Id = 0;
};

} // namespace Meta
