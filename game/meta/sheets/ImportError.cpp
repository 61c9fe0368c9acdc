/*
 * Builds a one-line message that places an import fault by sheet, leaving out row and column when
 * unset.
 */
#include "game/meta/sheets/ImportError.h"

#include <fmt/format.h>

namespace Meta {

std::string ImportError::Describe() const
{
    std::string where = Sheet + ".csv";
    if (Row > 0) {
        where += fmt::format(", row {}", Row);
    }
    if (!Column.empty()) {
        where += ", column " + Column;
    }
    return where + ": " + Reason;
}

} // namespace Meta
