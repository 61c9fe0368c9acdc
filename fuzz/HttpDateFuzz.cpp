// The "date" header comes from whatever server answers the time page: any text must
// give a date or nothing, and a date given must print back as the preferred form of
// the same instant, which must parse to it again.
#include "game/services/HttpDate.h"

#include <date/date.h>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto parsed = Services::ParseHttpDate({ reinterpret_cast<const char*>(data), size });
    if (!parsed) {
        return 0;
    }
    const std::string preferred = date::format("%a, %d %b %Y %H:%M:%S GMT", *parsed);
    const auto again = Services::ParseHttpDate(preferred);
    if (!again || *again != *parsed) {
        std::abort();
    }
    return 0;
}
