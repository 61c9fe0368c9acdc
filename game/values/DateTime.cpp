/*
 * Converts date-times and time spans between text and counts of 100-nanosecond ticks. Both parsers
 * move one cursor, `at`, through the small helpers and give up at the first part that fails; text
 * left over after the last part is also a failure. A date-time is stored in UTC, so its offset is
 * added before writing and subtracted after reading. A span is split into a sign and a magnitude,
 * and only the magnitude is broken into days and clock time.
 */
#include "game/values/DateTime.h"

#include <date/date.h>
#include <fmt/format.h>

#include <cctype>

namespace Values {

namespace {

using namespace std::chrono;

// Reads `count` digits at `at`, advancing it.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t count)
{
    // Checked before the loop so that text[at + i] stays inside the view.
    if (at + count > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        // The cast matters: isdigit is undefined for a negative char, which a non-ASCII byte can
        // be.
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    // The cursor moves only once every digit has passed, so a failed read leaves it where it was.
    at += count;
    return value;
}

bool Expect(std::string_view text, std::size_t& at, char c)
{
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

// `count` digits and then the separator `c`; nothing when either is missing.
std::optional<int> DigitsThen(std::string_view text, std::size_t& at, std::size_t count, char c)
{
    const auto value = Digits(text, at, count);
    // When the separator is missing the digits stay consumed, so a caller cannot retry from the
    // same cursor.
    return value && Expect(text, at, c) ? value : std::nullopt;
}

// A fraction of a second after a point, as ticks: none without a point, nothing
// (malformed) for a point without digits; up to seven digits count, more are cut off.
std::optional<TimeSpan> OptionalFraction(std::string_view text, std::size_t& at)
{
    if (!Expect(text, at, '.')) {
        return TimeSpan(0);
    }
    std::int64_t ticks = 0;
    int digits = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        // Extra digits are stepped over but not added, which keeps the result below one second:
        // ".12345678" gives 1234567 ticks.
        if (digits < 7) {
            ticks = ticks * 10 + (text[at] - '0');
        }
        ++digits;
        ++at;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    // Pads short fractions on the right: ".5" is read as 5 and multiplied by ten six times, giving
    // 5,000,000 ticks, half a second.
    for (int i = digits; i < 7; ++i) {
        ticks *= 10;
    }
    return TimeSpan(ticks);
}

// Leading zeros carry the place value: 500 ticks become "0000500". The fraction must be
// non-negative and below one second to fit the width.
std::string SevenDigits(TimeSpan fraction)
{
    return fmt::format("{:07}", fraction.count());
}

} // namespace

sys_time<TimeSpan> DateTime::MinValue()
{
    // Year 1 lies far before the 1970 epoch, so the count is negative; it fits 64 bits in ticks
    // but would overflow in nanoseconds.
    return sys_time<TimeSpan>(date::sys_days(date::year(1) / 1 / 1).time_since_epoch());
}

sys_days DateTime::LocalDate() const
{
    // floor rounds towards the past, so moments before 1970 also land on their own day. 20:00 UTC
    // on 1 January at +09:00 gives 2 January.
    return floor<days>(Utc + Offset.value_or(minutes(0)));
}

std::string DateTime::ToIso() const
{
    const auto local = Utc + Offset.value_or(minutes(0));
    // Flooring keeps local - day between zero and 24 hours, even before 1970, so the clock fields
    // come out non-negative.
    const auto day = floor<days>(local);
    const date::year_month_day ymd(day);
    const date::hh_mm_ss<TimeSpan> time(local - day);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
        static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), time.hours().count(),
        time.minutes().count(), time.seconds().count());
    if (time.subseconds().count() != 0) {
        // Trailing zeros are dropped by finding the last other digit: 5,000,000 ticks give
        // "5000000", of which only "5" is appended.
        const std::string fraction = SevenDigits(time.subseconds());
        std::size_t digits = fraction.size();
        while (fraction[digits - 1] == '0') {
            --digits; // the fraction is not zero, so a digit other than 0 stops this
        }
        text.push_back('.');
        text.append(fraction, 0, digits);
    }
    if (Offset) {
        const int total = static_cast<int>(Offset->count());
        // The sign is split off first, or both quotient and remainder would carry it: -570 minutes
        // become 570, then "-09:30".
        const int magnitude = total < 0 ? -total : total;
        text += fmt::format("{}{:02}:{:02}", total < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    }
    return text;
}

std::optional<DateTime> DateTime::FromIso(std::string_view text)
{
    std::size_t at = 0;
    // Each read runs only if the one before succeeded, so testing `second` alone covers all six
    // fields.
    const auto year = DigitsThen(text, at, 4, '-');
    const auto month = year ? DigitsThen(text, at, 2, '-') : std::nullopt;
    const auto dayOfMonth = month ? DigitsThen(text, at, 2, 'T') : std::nullopt;
    const auto hour = dayOfMonth ? DigitsThen(text, at, 2, ':') : std::nullopt;
    const auto minute = hour ? DigitsThen(text, at, 2, ':') : std::nullopt;
    const auto second = minute ? Digits(text, at, 2) : std::nullopt;
    if (!second) {
        return std::nullopt;
    }
    const auto fraction = OptionalFraction(text, at);
    if (!fraction) {
        return std::nullopt;
    }
    const date::year_month_day ymd { date::year(*year), date::month(static_cast<unsigned>(*month)),
        date::day(static_cast<unsigned>(*dayOfMonth)) };
    // ok() refuses dates that do not exist, such as 30 February. The fields hold plain digits, so
    // only upper limits need checking.
    if (!ymd.ok() || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    // Stays empty when the text names no offset, which is kept distinct from "Z", an offset of 0.
    std::optional<minutes> offset;
    if (Expect(text, at, 'Z')) {
        offset = minutes(0);
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const bool negative = text[at] == '-';
        ++at;
        const auto offsetHours = DigitsThen(text, at, 2, ':');
        const auto offsetMinutes = offsetHours ? Digits(text, at, 2) : std::nullopt;
        if (!offsetMinutes || *offsetHours > 14 || *offsetMinutes > 59) {
            return std::nullopt;
        }
        // The sign covers hours and minutes together: "-09:30" gives -(540 + 30) = -570.
        offset = minutes((negative ? -1 : 1) * (*offsetHours * 60 + *offsetMinutes));
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    const auto local = sys_time<TimeSpan>(date::sys_days(ymd).time_since_epoch()) + hours(*hour) + minutes(*minute)
        + seconds(*second) + *fraction;
    // 05:00 at "+09:00" becomes 20:00 UTC of the day before; without an offset the written time is
    // taken as UTC.
    return DateTime { local - offset.value_or(minutes(0)), offset };
}

std::string TimeSpanToText(TimeSpan span)
{
    const bool negative = span < TimeSpan::zero();
    if (negative) {
        // Made positive before the split, since flooring a negative span would borrow a day: minus
        // 90 minutes must read "-01:30:00".
        span = -span;
    }
    const auto wholeDays = floor<days>(span);
    const date::hh_mm_ss<TimeSpan> time(span - wholeDays);
    std::string text = fmt::format("{}{}{:02}:{:02}:{:02}", negative ? "-" : "",
        wholeDays.count() > 0 ? fmt::format("{}.", wholeDays.count()) : std::string(), time.hours().count(),
        time.minutes().count(), time.seconds().count());
    if (time.subseconds().count() != 0) {
        text.push_back('.');
        text += SevenDigits(time.subseconds());
    }
    return text;
}

std::optional<TimeSpan> TimeSpanFromText(std::string_view text)
{
    std::size_t at = 0;
    const bool negative = Expect(text, at, '-');
    // Days come first only when a point follows the first number.
    std::int64_t wholeDays = 0;
    const std::size_t point = text.find('.', at);
    const std::size_t colon = text.find(':', at);
    // "1.02:00:00" has its point before the first colon, so 1 is a day count; in "02:00:00.5" the
    // point starts the fraction.
    if (point != std::string_view::npos && colon != std::string_view::npos && point < colon) {
        const std::size_t digits = point - at;
        if (digits == 0 || digits > 8) {
            return std::nullopt;
        }
        const auto read = Digits(text, at, digits);
        if (!read) {
            return std::nullopt;
        }
        wholeDays = *read;
        // Digits consumed everything up to the point, so this steps over the point itself.
        ++at;
    }
    const auto hour = Digits(text, at, 2);
    if (!hour || !Expect(text, at, ':')) {
        return std::nullopt;
    }
    const auto minute = Digits(text, at, 2);
    if (!minute || !Expect(text, at, ':')) {
        return std::nullopt;
    }
    const auto second = Digits(text, at, 2);
    // Hours stop at 23 because longer spans carry days: "24:00:00" is refused, "1.00:00:00" is
    // read.
    if (!second || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    const auto fraction = OptionalFraction(text, at);
    if (!fraction) {
        return std::nullopt;
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    const TimeSpan span = days(wholeDays) + hours(*hour) + minutes(*minute) + seconds(*second) + *fraction;
    // The sign applies to the whole sum, days included: "-1.02:00:00" is minus 26 hours.
    return negative ? -span : span;
}

} // namespace Values
