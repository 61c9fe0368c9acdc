/*
 * Turns the text of an HTTP date into an instant by trying three strict grammars in turn. Each
 * attempt puts a fresh Reader over the whole text, so a form that fails halfway leaves nothing
 * behind for the next one. A form that matches yields a Parts of plain numbers, and ParseHttpDate
 * checks their ranges once for all three before adding the clock time to the day. The weekday must
 * be a known name, but it is not compared with the date.
 */
#include "game/services/HttpDate.h"

#include <array>
#include <cctype>

namespace Services {

namespace {

constexpr std::array<std::string_view, 12> Months { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep",
    "Oct", "Nov", "Dec" };
constexpr std::array<std::string_view, 7> ShortDays { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" };
constexpr std::array<std::string_view, 7> LongDays { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
    "Sunday" };

// Reads the text left to right; every reader fails without moving on a mismatch.
class Reader {
public:
    explicit Reader(std::string_view text)
        : _text(text)
    {
    }

    // Case-sensitive. substr clamps to what is left, so a text shorter than `expected` compares
    // unequal instead of reading past the end.
    bool Literal(std::string_view expected)
    {
        if (_text.substr(0, expected.size()) != expected) {
            return false;
        }
        _text.remove_prefix(expected.size());
        return true;
    }

    // Gives the 0-based index of the name the text starts with and consumes it: "Nov" in Months
    // gives 10. No name is a prefix of another in its own table, so the order of trying does not
    // affect the result.
    template <std::size_t N> std::optional<int> OneOf(const std::array<std::string_view, N>& names)
    {
        for (std::size_t index = 0; index < N; ++index) {
            if (Literal(names[index])) {
                return static_cast<int>(index);
            }
        }
        return std::nullopt;
    }

    // Exactly `digits` digits; with `padded`, a leading space may stand for a zero.
    std::optional<int> Number(std::size_t digits, bool padded = false)
    {
        if (_text.size() < digits) {
            return std::nullopt;
        }
        int value = 0;
        for (std::size_t index = 0; index < digits; ++index) {
            const char c = _text[index];
            // For " 6" the space is skipped with value still 0 and the result is 6. A space in any
            // later place fails the digit test, so two spaces are no number.
            if (padded && index == 0 && c == ' ') {
                continue;
            }
            if (!std::isdigit(static_cast<unsigned char>(c))) {
                return std::nullopt;
            }
            value = value * 10 + (c - '0');
        }
        _text.remove_prefix(digits);
        return value;
    }

    bool AtEnd() const { return _text.empty(); }

private:
    std::string_view _text;
};

struct Parts {
    int Year = 0;
    int Month = 0; // 0-based
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

// Reads a time such as "08:49:37" and writes to `parts` once all three numbers are there. It
// checks digits, not ranges: "99:99:99" passes here and is turned down in ParseHttpDate.
bool ReadClock(Reader& reader, Parts& parts)
{
    const auto hour = reader.Number(2);
    if (!hour || !reader.Literal(":")) {
        return false;
    }
    const auto minute = reader.Number(2);
    if (!minute || !reader.Literal(":")) {
        return false;
    }
    const auto second = reader.Number(2);
    if (!second) {
        return false;
    }
    parts.Hour = *hour;
    parts.Minute = *minute;
    parts.Second = *second;
    return true;
}

std::optional<Parts> ReadPreferred(std::string_view text)
{
    Reader reader(text);
    Parts parts;
    // A long date such as "Sunday, ..." gets past "Sun" and then fails on the ", ", which sends it
    // on to ReadObsoleteLong.
    if (!reader.OneOf(ShortDays) || !reader.Literal(", ")) {
        return std::nullopt;
    }
    const auto day = reader.Number(2);
    if (!day || !reader.Literal(" ")) {
        return std::nullopt;
    }
    const auto month = reader.OneOf(Months);
    if (!month || !reader.Literal(" ")) {
        return std::nullopt;
    }
    const auto year = reader.Number(4);
    if (!year || !reader.Literal(" ") || !ReadClock(reader, parts) || !reader.Literal(" GMT") || !reader.AtEnd()) {
        return std::nullopt;
    }
    parts.Year = *year;
    parts.Month = *month;
    parts.Day = *day;
    return parts;
}

std::optional<Parts> ReadObsoleteLong(std::string_view text)
{
    Reader reader(text);
    Parts parts;
    if (!reader.OneOf(LongDays) || !reader.Literal(", ")) {
        return std::nullopt;
    }
    const auto day = reader.Number(2);
    if (!day || !reader.Literal("-")) {
        return std::nullopt;
    }
    const auto month = reader.OneOf(Months);
    if (!month || !reader.Literal("-")) {
        return std::nullopt;
    }
    const auto year = reader.Number(2);
    if (!year || !reader.Literal(" ") || !ReadClock(reader, parts) || !reader.Literal(" GMT") || !reader.AtEnd()) {
        return std::nullopt;
    }
    // So 94 gives 1994, 70 gives 1970 and 69 gives 2069.
    parts.Year = *year < 70 ? 2000 + *year : 1900 + *year;
    parts.Month = *month;
    parts.Day = *day;
    return parts;
}

std::optional<Parts> ReadAsctime(std::string_view text)
{
    Reader reader(text);
    Parts parts;
    if (!reader.OneOf(ShortDays) || !reader.Literal(" ")) {
        return std::nullopt;
    }
    const auto month = reader.OneOf(Months);
    if (!month || !reader.Literal(" ")) {
        return std::nullopt;
    }
    // The day fills two columns here. In "Nov  6" the first space was taken as the separator
    // above, and the second one is the padding of the day.
    const auto day = reader.Number(2, true);
    if (!day || !reader.Literal(" ") || !ReadClock(reader, parts) || !reader.Literal(" ")) {
        return std::nullopt;
    }
    const auto year = reader.Number(4);
    if (!year || !reader.AtEnd()) {
        return std::nullopt;
    }
    parts.Year = *year;
    parts.Month = *month;
    parts.Day = *day;
    return parts;
}

} // namespace

std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text)
{
    auto parts = ReadPreferred(text);
    if (!parts) {
        parts = ReadObsoleteLong(text);
    }
    if (!parts) {
        parts = ReadAsctime(text);
    }
    if (!parts) {
        return std::nullopt;
    }
    // Parts counts months from 0 and chrono from 1, so November goes from 10 to 11. An impossible
    // date such as 31 February can be built without harm; ok() below is what turns it down.
    const std::chrono::year_month_day date { std::chrono::year(parts->Year),
        std::chrono::month(static_cast<unsigned>(parts->Month + 1)),
        std::chrono::day(static_cast<unsigned>(parts->Day)) };
    // A leap second (60) is allowed by the grammar; it reads as the next second.
    if (!date.ok() || parts->Hour > 23 || parts->Minute > 59 || parts->Second > 60) {
        return std::nullopt;
    }
    // The sum carries over by itself: 23:59:60 comes out as midnight of the following day.
    return std::chrono::sys_days(date) + std::chrono::hours(parts->Hour) + std::chrono::minutes(parts->Minute)
        + std::chrono::seconds(parts->Second);
}

} // namespace Services
