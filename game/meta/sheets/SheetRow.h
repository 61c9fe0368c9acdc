#pragma once

#include "game/meta/sheets/CellParser.h"
#include "game/meta/sheets/ImportError.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Meta {

// One data row of a sheet while it is read: cells by column name, and the errors of
// the row, each naming sheet, row and column.
class SheetRow {
public:
    SheetRow(std::string_view sheet, std::size_t row, const std::unordered_map<std::string, std::size_t>& columns,
        const std::vector<std::string>& cells, std::vector<ImportError>& errors);

    // The cell of a column the header has (checked before any row is read); a row
    // shorter than the header has empty cells at its end.
    std::string_view Cell(std::string_view column) const;

    template <typename T> void Read(std::string_view column, T& out, CellForm form = CellForm::Plain)
    {
        std::string reason;
        if (!CellParser::Parse(Cell(column), out, form, reason)) {
            Fail(column, std::move(reason));
        }
    }

    void Fail(std::string_view column, std::string reason);
    bool Failed() const { return _failed; }

private:
    std::string_view _sheet;
    std::size_t _row;
    const std::unordered_map<std::string, std::size_t>& _columns;
    const std::vector<std::string>& _cells;
    std::vector<ImportError>& _errors;
    bool _failed = false;
};

} // namespace Meta
