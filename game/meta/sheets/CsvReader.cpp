/*
 * Splits CSV text into records of fields in one pass, with one position and one line counter
 * moving forward together. Each field is read first, and the character after it then decides
 * whether the record goes on, ends or is faulty. The first fault stops the parse; Records may then
 * hold earlier records, so callers must test Error first.
 */
#include "game/meta/sheets/CsvReader.h"

#include <fmt/format.h>

namespace Meta {

CsvReader::Result CsvReader::Parse(std::string_view text)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) {
        text.remove_prefix(byteOrderMark.size());
    }

    Result result;
    std::size_t line = 1;
    std::size_t i = 0;
    const auto fail = [&](std::string_view reason) {
        result.Error = fmt::format("line {}: {}", line, reason);
        return result;
    };

    while (i < text.size()) {
        CsvRecord record;
        record.Line = line;
        bool recordDone = false;
        while (!recordDone) {
            std::string field;
            if (i < text.size() && text[i] == '"') {
                // Remembered because an unclosed quote swallows the text to its end; the error
                // should name the line where the quote opened.
                const std::size_t openedOn = line;
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    const char c = text[i++];
                    if (c == '"') {
                        // Two quotes in a row stand for one: "a""b" gives a"b.
                        if (i < text.size() && text[i] == '"') {
                            field += '"';
                            ++i;
                            continue;
                        }
                        closed = true;
                        break;
                    }
                    if (c == '\n') {
                        ++line;
                    }
                    field += c;
                }
                if (!closed) {
                    line = openedOn;
                    return fail("a quoted field is never closed");
                }
                // A carriage return gets through here and is judged below, where it must be
                // followed by a line feed.
                if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    return fail("text after the closing quote of a field");
                }
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    if (text[i] == '"') {
                        return fail("a quote inside an unquoted field (quote the whole field and double the quote)");
                    }
                    field += text[i++];
                }
            }
            record.Fields.push_back(std::move(field));

            if (i >= text.size()) {
                recordDone = true;
            } else if (text[i] == ',') {
                // The record stays open, so a comma at the very end of the text still yields a
                // last empty field: "a," has two fields.
                ++i;
            } else if (text[i] == '\n') {
                ++i;
                ++line;
                // A line break at the end of the text adds no record, but a blank line gives one
                // with a single empty field.
                recordDone = true;
            } else if (text.substr(i, 2) == "\r\n") {
                i += 2;
                ++line;
                recordDone = true;
            } else {
                return fail("a carriage return that does not end a line");
            }
        }
        result.Records.push_back(std::move(record));
    }
    return result;
}

} // namespace Meta
