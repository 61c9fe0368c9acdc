// veltrana-save: shows a save file's JSON and writes a save file from JSON, with the
// pass phrase the game was built with.

#include "engine/core/FileSystem.h"
#include "game/save/SaveCipher.h"
#include "game/values/Version.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

namespace {

// The JSON goes to standard output and messages go to standard error, so redirecting the output to
// a file captures the JSON alone.
int Decode(const std::string& file)
{
    const auto text = Engine::ReadFile(file);
    if (!text) {
        std::cerr << "veltrana-save: cannot read " << file << '\n';
        return 1;
    }
    std::string error;
    const auto json = Save::SaveCipher::Decrypt(*text, error);
    if (!json) {
        std::cerr << "veltrana-save: " << file << " is not a save file: " << error << '\n';
        return 1;
    }
    // Exactly the stored text, so encoding it again gives the same file.
    std::cout.write(json->data(), static_cast<std::streamsize>(json->size()));
    // Flushing first makes a failed write, such as one to a full disk, show in the stream state
    // that the exit status is taken from.
    std::cout.flush();
    return std::cout ? 0 : 1;
}

int Encode(const std::string& jsonFile, const std::string& outFile)
{
    const auto text = Engine::ReadFile(jsonFile);
    if (!text) {
        std::cerr << "veltrana-save: cannot read " << jsonFile << '\n';
        return 1;
    }
    // With exceptions turned off, malformed text comes back as a discarded value, so one test
    // covers both bad syntax and a top level that is not an object.
    const auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        std::cerr << "veltrana-save: " << jsonFile << " is not a JSON object\n";
        return 1;
    }
    // The parsed value serves only as a check. The text itself is encrypted, so key order, spacing
    // and number spelling stay as they were in the input.
    if (const auto failure = Engine::WriteFileAtomically(outFile, Save::SaveCipher::Encrypt(*text))) {
        std::cerr << "veltrana-save: cannot write " << outFile << ": " << *failure << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Decode or encode a Veltrana save file");
    // Exactly one subcommand must be given, which is why main can take "not decode" to mean encode
    // after parsing.
    app.require_subcommand(1);

    std::string file;
    auto* decode = app.add_subcommand("decode", "print the JSON inside a save file");
    decode->add_option("FILE", file, "the save file")->required();

    std::string jsonFile;
    std::string outFile;
    auto* encode = app.add_subcommand("encode", "write a save file holding a JSON file");
    encode->add_option("JSONFILE", jsonFile, "the player state as JSON")->required();
    encode->add_option("OUTFILE", outFile, "the save file to write")->required();

    app.set_version_flag("--version", std::string("veltrana-save ") + std::string(Values::Version::Name()));
    CLI11_PARSE(app, argc, argv);
    if (decode->parsed()) {
        return Decode(file);
    }
    return Encode(jsonFile, outFile);
}
