#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Values {

// Seven fraction digits of a second, as the save file writes times.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A moment of the game's clock: the UTC instant and the local offset it was read in.
// A default DateTime is "never set": midnight of 1 January of year 1, with no offset.
struct DateTime {
    std::chrono::sys_time<TimeSpan> Utc = MinValue();
    std::optional<std::chrono::minutes> Offset;

    static std::chrono::sys_time<TimeSpan> MinValue();

    bool IsSet() const { return Utc != MinValue() || Offset.has_value(); }
    // The calendar day where the moment was taken (local when an offset is known).
    std::chrono::sys_days LocalDate() const;

    DateTime operator+(TimeSpan span) const { return { Utc + span, Offset }; }
    DateTime operator-(TimeSpan span) const { return { Utc - span, Offset }; }
    TimeSpan operator-(const DateTime& other) const { return Utc - other.Utc; }
    bool operator==(const DateTime&) const = default;

    // ISO 8601: local date and time with up to seven fraction digits, then the offset
    // ("+09:00") when one is known.
    std::string ToIso() const;
    // Also reads "Z" as offset 0; nothing when `text` is not such a date-time.
    static std::optional<DateTime> FromIso(std::string_view text);
};

// "[d.]hh:mm:ss[.fffffff]": whole days and a point only when there are any, seven
// fraction digits only when there is a fraction.
std::string TimeSpanToText(TimeSpan span);
std::optional<TimeSpan> TimeSpanFromText(std::string_view text);

// Elapsed seconds as a real number.
inline double Seconds(TimeSpan span)
{
    return std::chrono::duration<double>(span).count();
}

} // namespace Values
