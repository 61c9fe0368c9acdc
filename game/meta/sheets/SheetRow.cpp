/*
 * Finds one row's cells by column name and appends the row's faults to an error list owned by the
 * caller.
 */
#include "game/meta/sheets/SheetRow.h"

namespace Meta {

SheetRow::SheetRow(std::string_view sheet, std::size_t row, const std::unordered_map<std::string, std::size_t>& columns,
    const std::vector<std::string>& cells, std::vector<ImportError>& errors)
    : _sheet(sheet)
    , _row(row)
    , _columns(columns)
    , _cells(cells)
    , _errors(errors)
{
}

std::string_view SheetRow::Cell(std::string_view column) const
{
    // at() throws std::out_of_range for a name the map lacks; only a short row gives the empty
    // view.
    const std::size_t index = _columns.at(std::string(column));
    return index < _cells.size() ? std::string_view(_cells[index]) : std::string_view();
}

void SheetRow::Fail(std::string_view column, std::string reason)
{
    _failed = true;
    _errors.push_back({ std::string(_sheet), _row, std::string(column), std::move(reason) });
}

} // namespace Meta
