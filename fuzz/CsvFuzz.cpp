// Any byte string must either parse or be refused with an error, never crash; and a
// parse that succeeds numbers its records by ascending start line.
#include "game/meta/sheets/CsvReader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto result = Meta::CsvReader::Parse({ reinterpret_cast<const char*>(data), size });
    if (result.Error) {
        return 0;
    }
    for (std::size_t i = 1; i < result.Records.size(); ++i) {
        if (result.Records[i].Line <= result.Records[i - 1].Line) {
            std::abort();
        }
    }
    return 0;
}
