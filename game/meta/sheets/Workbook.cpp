/*
 * Imports the table sheets of a folder into packed bytes and writes those out as resource files.
 * ImportWorkbook gathers packed tables, missing sheets and errors in one result, from which
 * WritePackedTables decides which files to replace and which to remove.
 */
#include "game/meta/sheets/Workbook.h"

#include "engine/core/FileSystem.h"
#include "game/meta/RowCodec.h"
#include "game/meta/Tables.h"
#include "game/meta/sheets/SheetImporter.h"

namespace Meta {

WorkbookImport ImportWorkbook(const std::filesystem::path& folder)
{
    WorkbookImport workbook;
    AllTables::ForEach([&]<typename Row>() {
        const std::string table(Row::Table);
        const auto text = Engine::ReadFile(folder / (table + ".csv"));
        if (!text) {
            workbook.MissingSheets.push_back(table);
            return;
        }
        // A sheet that exists but gives no data enters neither Tables nor MissingSheets, so
        // WritePackedTables leaves its earlier packed file alone.
        if (const auto data = ImportSheet<Row>(*text, workbook.Errors)) {
            workbook.Tables.push_back({ table, RowCodec::Pack(*data) });
        }
    });
    return workbook;
}

std::vector<std::string> WritePackedTables(const WorkbookImport& workbook, const std::filesystem::path& outputRoot)
{
    std::vector<std::string> failures;
    const std::filesystem::path folder = outputRoot / "Excel";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return { folder.string() + ": " + error.message() };
    }
    for (const PackedTable& table : workbook.Tables) {
        const std::string_view bytes(reinterpret_cast<const char*>(table.Bytes.data()), table.Bytes.size());
        if (const auto failure
            = Engine::WriteFileAtomically(folder / table.Table, bytes, Engine::FileAccess::ReadableByAll)) {
            // One failed table does not stop the others from being written.
            failures.push_back(table.Table + ": " + *failure);
        }
    }
    for (const std::string& table : workbook.MissingSheets) {
        std::filesystem::remove(folder / table, error);
    }
    return failures;
}

} // namespace Meta
