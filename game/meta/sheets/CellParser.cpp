/*
 * Turns the text of one sheet cell into a typed value, or gives a reason why it can't. The Parse
 * overloads are picked by the type of the target; those for int, float and lists rest on
 * ParseWhole and ParseReal, which take the whole trimmed cell or fail. Callers must go by the
 * returned bool, since a failed call may already have changed the target.
 */
#include "game/meta/sheets/CellParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Meta {

std::string_view CellParser::Trim(std::string_view text)
{
    // Just blanks and tabs count; a line break inside a cell stays and makes a number invalid.
    constexpr std::string_view spaces = " \t";
    const auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

bool CellParser::ParseWhole(std::string_view cell, int& out, std::string& reason)
{
    std::string_view digits = Trim(cell);
    if (digits.empty()) {
        reason = "the cell is empty; a whole number is needed";
        return false;
    }
    // std::from_chars accepts a leading minus but not a plus, so the plus is taken off first.
    if (digits.front() == '+') {
        digits.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    if (error == std::errc::result_out_of_range) {
        reason = fmt::format("\"{}\" is out of the range of a whole number", cell);
        return false;
    }
    // The end test rejects leftovers: for "12.5" the parse stops at the point with 12 read, and
    // the cell is refused.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        reason = fmt::format("\"{}\" is not a whole number", cell);
        return false;
    }
    return true;
}

bool CellParser::ParseReal(std::string_view cell, float& out, std::string& reason)
{
    std::string_view digits = Trim(cell);
    if (digits.empty()) {
        reason = "the cell is empty; a number is needed";
        return false;
    }
    if (digits.front() == '+') {
        digits.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    // std::from_chars also reads words such as "inf" and "nan", which the isfinite test turns
    // away. A value out of range fails with the same message.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(out)) {
        reason = fmt::format("\"{}\" is not a number", cell);
        return false;
    }
    return true;
}

bool CellParser::Parse(std::string_view cell, int& out, CellForm, std::string& reason)
{
    return ParseWhole(cell, out, reason);
}

bool CellParser::Parse(std::string_view cell, float& out, CellForm, std::string& reason)
{
    return ParseReal(cell, out, reason);
}

bool CellParser::Parse(std::string_view cell, bool& out, CellForm, std::string& reason)
{
    std::string word(Trim(cell));
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which
    // bytes beyond ASCII can have as plain char.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::toupper(c); });
    if (word == "TRUE" || word == "1") {
        out = true;
        return true;
    }
    if (word == "FALSE" || word == "0") {
        out = false;
        return true;
    }
    reason = fmt::format("\"{}\" is not TRUE or FALSE", cell);
    return false;
}

bool CellParser::Parse(std::string_view cell, std::string& out, CellForm form, std::string&)
{
    // Spaces are kept, and an empty cell is a valid empty string.
    out = form == CellForm::Text ? ResolveLineBreaks(cell) : std::string(cell);
    return true;
}

bool CellParser::Parse(std::string_view cell, std::vector<int>& out, CellForm, std::string& reason)
{
    out.clear();
    // An empty cell is an empty list, but an empty part is not: "1,,2" and "1," fail in
    // ParseWhole, while "1, 2" passes because each part is trimmed.
    if (Trim(cell).empty()) {
        return true;
    }
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = cell.find(',', from);
        const std::string_view part = cell.substr(from, comma == std::string_view::npos ? cell.npos : comma - from);
        int number = 0;
        std::string partReason;
        if (!ParseWhole(part, number, partReason)) {
            reason = fmt::format("\"{}\" is not a list of whole numbers separated by commas", cell);
            return false;
        }
        out.push_back(number);
        if (comma == std::string_view::npos) {
            return true;
        }
        from = comma + 1;
    }
}

std::string CellParser::ResolveLineBreaks(std::string_view text)
{
    std::string resolved;
    resolved.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            resolved += '\n';
            // Skips the "n" just consumed. Other backslashes, including one at the very end, are
            // copied as they are.
            ++i;
        } else {
            resolved += text[i];
        }
    }
    return resolved;
}

} // namespace Meta
