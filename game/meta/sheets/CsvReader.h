#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Meta {

struct CsvRecord {
    std::size_t Line = 0; // where the record starts, from 1
    std::vector<std::string> Fields;
};

// A strict RFC 4180 reader: fields separated by commas, records by LF or CRLF, quoted
// fields may hold commas, line breaks and doubled quotes. A leading UTF-8 byte-order
// mark is skipped. Anything else irregular (a quote inside an unquoted field, text
// after a closing quote, an unterminated quote, a lone carriage return) is an error,
// because a sheet that was mangled on export must not import half-right.
class CsvReader {
public:
    struct Result {
        std::vector<CsvRecord> Records;
        std::optional<std::string> Error; // with the line where it was found
    };

    static Result Parse(std::string_view text);
};

} // namespace Meta
