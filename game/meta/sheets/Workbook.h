#pragma once

#include "game/meta/sheets/ImportError.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Meta {

struct PackedTable {
    std::string Table; // "Character"
    std::vector<std::uint8_t> Bytes; // the resource "Excel/Character"
};

struct WorkbookImport {
    std::vector<PackedTable> Tables; // the tables whose sheet exists, in table order
    std::vector<std::string> MissingSheets; // tables with no sheet file
    std::vector<ImportError> Errors; // every fault of every sheet
};

// Imports every sheet `<Table>.csv` found in `folder`. Tables without a sheet are
// listed, not failed, so a workbook can be checked while it is being written.
WorkbookImport ImportWorkbook(const std::filesystem::path& folder);

// Writes each packed table to `outputRoot`/Excel/<Table>, each file replaced whole;
// a packed table whose sheet is gone is removed so that nothing stale loads. Returns
// the reasons of any write that failed.
std::vector<std::string> WritePackedTables(const WorkbookImport& workbook, const std::filesystem::path& outputRoot);

} // namespace Meta
