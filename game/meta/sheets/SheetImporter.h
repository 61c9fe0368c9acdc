/*
 * Drives the import of one sheet: the CSV text is split into records, the header is mapped to
 * column positions, and each further record is read through SheetFormat and SheetRow. Faults in
 * the file or its header end the import at once, as no cell could be matched to a field; faults in
 * rows are gathered to the end.
 */
#pragma once

#include "game/meta/GameData.h"
#include "game/meta/sheets/CsvReader.h"
#include "game/meta/sheets/SheetFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Meta {

// Turns the text of one sheet into the typed rows of its table. Every fault found is
// appended to `errors` (not only the first); the rows come back only when the sheet
// had none.
template <typename Row> std::optional<GameData<Row>> ImportSheet(std::string_view csv, std::vector<ImportError>& errors)
{
    const std::string sheet(Row::Table);
    // The list may already hold errors of other sheets, so success is judged by whether it grew.
    const std::size_t errorsBefore = errors.size();
    const CsvReader::Result parsed = CsvReader::Parse(csv);
    if (parsed.Error) {
        errors.push_back({ sheet, 0, {}, "not a well-formed CSV file: " + *parsed.Error });
        return std::nullopt;
    }
    if (parsed.Records.empty()) {
        errors.push_back({ sheet, 0, {}, "the sheet is empty; row 1 must name the columns" });
        return std::nullopt;
    }

    std::unordered_map<std::string, std::size_t> columns;
    const auto& header = parsed.Records.front().Fields;
    for (std::size_t i = 0; i < header.size(); ++i) {
        // Names are matched exactly, including spaces and case.
        if (!columns.emplace(header[i], i).second) {
            errors.push_back({ sheet, 1, header[i], "the column appears twice" });
        }
    }
    for (std::string_view column : SheetFormat<Row>::Columns()) {
        if (!columns.contains(std::string(column))) {
            errors.push_back({ sheet, 1, std::string(column), "missing column" });
        }
    }
    if (errors.size() != errorsBefore) {
        return std::nullopt;
    }

    GameData<Row> data;
    std::unordered_map<int, std::size_t> rowOfId;
    for (std::size_t i = 1; i < parsed.Records.size(); ++i) {
        const auto& cells = parsed.Records[i].Fields;
        // Blank rows are skipped but still counted, so later row numbers agree with the
        // spreadsheet.
        if (std::all_of(cells.begin(), cells.end(), [](const std::string& cell) { return cell.empty(); })) {
            continue;
        }
        // Index 1 is the first record after the header, which is row 2.
        const std::size_t rowNumber = i + 1;
        SheetRow reader(sheet, rowNumber, columns, cells, errors);
        Row row = SheetFormat<Row>::Read(reader);
        if (reader.Failed()) {
            continue;
        }
        // Rows that failed to read never get here, so their Ids are not compared.
        if (const auto [earlier, isNew] = rowOfId.emplace(row.Id, rowNumber); !isNew) {
            errors.push_back(
                { sheet, rowNumber, "Id", fmt::format("Id {} is already used by row {}", row.Id, earlier->second) });
            continue;
        }
        data.gameData.push_back(std::move(row));
    }
    if (errors.size() != errorsBefore) {
        return std::nullopt;
    }
    return data;
}

} // namespace Meta
