// veltrana-import: packs the design sheets into the game's table resources.
//
// Every sheet is read and checked before anything is written: when any sheet fails,
// each fault is printed (sheet, row, column, reason), nothing is written and the exit
// status is 1, so a broken sheet fails the build and no half-imported set remains.

#include "engine/core/FileSystem.h"
#include "game/meta/Tables.h"
#include "game/meta/sheets/Workbook.h"
#include "game/values/Version.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <set>
#include <string>

namespace {

// A CSV file that names no table is most likely a misspelt sheet.
std::vector<std::string> UnknownSheets(const std::filesystem::path& folder)
{
    std::set<std::string> tables;
    Meta::AllTables::ForEach([&]<typename Row>() { tables.emplace(Row::Table); });
    std::vector<std::string> unknown;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".csv" && !tables.contains(entry.path().stem().string())) {
            unknown.push_back(entry.path().filename().string());
        }
    }
    return unknown;
}

} // namespace

int main(int argc, char** argv)
{
    std::string sheets;
    std::string output;
    std::string stamp;
    CLI::App cli { "veltrana-import: design sheets (CSV) to packed table resources" };
    cli.add_option("--sheets", sheets, "folder of <Table>.csv sheets")->required()->check(CLI::ExistingDirectory);
    cli.add_option("--output", output, "resource root; tables go to <root>/Excel/<Table>")->required();
    cli.add_option("--stamp", stamp, "file touched after a successful import (for the build)");
    cli.set_version_flag("--version", std::string("veltrana-import ") + std::string(Values::Version::Name()));
    CLI11_PARSE(cli, argc, argv);

    const std::filesystem::path folder(sheets);
    const Meta::WorkbookImport workbook = Meta::ImportWorkbook(folder);
    bool failed = !workbook.Errors.empty();
    for (const Meta::ImportError& error : workbook.Errors) {
        std::cerr << "error: " << error.Describe() << '\n';
    }
    for (const std::string& unknown : UnknownSheets(folder)) {
        std::cerr << "error: " << unknown << ": no design table has this name\n";
        failed = true;
    }
    if (failed) {
        std::cerr << "veltrana-import: no table written\n";
        return 1;
    }
    for (const std::string& missing : workbook.MissingSheets) {
        std::cout << "note: no sheet " << missing << ".csv; table Excel/" << missing << " not packed\n";
    }

    const auto failures = Meta::WritePackedTables(workbook, output);
    for (const std::string& failure : failures) {
        std::cerr << "error: writing " << failure << '\n';
    }
    if (!failures.empty()) {
        return 1;
    }
    if (!stamp.empty()) {
        if (const auto failure = Engine::WriteFileAtomically(
                stamp, std::to_string(workbook.Tables.size()) + " tables\n", Engine::FileAccess::ReadableByAll)) {
            std::cerr << "error: writing " << stamp << ": " << *failure << '\n';
            return 1;
        }
    }
    std::cout << "veltrana-import: packed " << workbook.Tables.size() << " table(s) into " << output << '\n';
    return 0;
}
