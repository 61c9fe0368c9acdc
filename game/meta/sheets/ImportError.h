#pragma once

#include <cstddef>
#include <string>

namespace Meta {

// One reason a sheet cannot be imported. Rows count as a spreadsheet shows them (the
// header is row 1); row 0 means the sheet as a whole.
struct ImportError {
    std::string Sheet;
    std::size_t Row = 0;
    std::string Column;
    std::string Reason;

    // "Skill.csv, row 7, column Target: <reason>"
    std::string Describe() const;
};

} // namespace Meta
