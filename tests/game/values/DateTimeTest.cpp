/*
 * Checks that dates and time spans survive the trip between text and value, and that malformed
 * text yields no value instead of a wrong one. Dates carry a UTC instant and a local side, which
 * are checked apart.
 */
#include "game/values/DateTime.h"

#include <gtest/gtest.h>

namespace {

using Values::DateTime;

TEST(DateTime, WritesWhatItReads)
{
    // The fractions have seven, one and seven digits: each must come back at its own length,
    // without padding or lost digits.
    for (const char* text : { "0001-01-01T00:00:00", "2026-03-14T10:00:00+09:00", "2026-03-14T09:58:20.1234567+09:00",
             "2026-03-14T09:58:20.5-03:30", "2024-02-29T23:59:59.0000001+00:00" }) {
        const auto read = DateTime::FromIso(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(read->ToIso(), text);
    }
}

TEST(DateTime, NeverSetIsYearOneWithoutAnOffset)
{
    EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00");
    EXPECT_FALSE(DateTime().IsSet());
    EXPECT_EQ(*DateTime::FromIso("0001-01-01T00:00:00"), DateTime());
}

TEST(DateTime, OffsetsNameTheSameInstant)
{
    const auto seoul = DateTime::FromIso("2026-03-14T09:00:00+09:00");
    const auto utc = DateTime::FromIso("2026-03-14T00:00:00Z");
    // 20:30 plus 3:30 is midnight, so this is the start of 14 March in UTC although its local day
    // is the 13th.
    const auto newfoundland = DateTime::FromIso("2026-03-13T20:30:00-03:30");
    EXPECT_EQ(seoul->Utc, utc->Utc);
    EXPECT_EQ(newfoundland->Utc, utc->Utc);
    // A "Z" is read but written back as "+00:00", which is why the round-trip list has no "Z".
    EXPECT_EQ(utc->ToIso(), "2026-03-14T00:00:00+00:00");
    EXPECT_NE(seoul->LocalDate(), newfoundland->LocalDate()) << "calendar days are local";
}

TEST(DateTime, RefusesWhatIsNotADate)
{
    for (const char* text : { "", "yesterday", "2026-13-01T00:00:00", "2026-02-30T00:00:00", "2026-03-14 10:00:00",
             "2026-03-14T24:00:00", "2026-03-14T10:00:00+9", "2026-03-14T10:00:00.", "2026-03-14T10:00:00+09:00x" }) {
        EXPECT_FALSE(DateTime::FromIso(text)) << text;
    }
}

TEST(TimeSpan, DaysAndFractionsOnlyWhenThereAreAny)
{
    using namespace std::chrono;
    // 44 hours become 1 day and 20 hours. A fraction is padded to seven digits, unlike in a date,
    // and a minus sign stands before the whole span.
    const struct {
        Values::TimeSpan span;
        const char* text;
    } cases[] = {
        { Values::TimeSpan::zero(), "00:00:00" },
        { hours(44) + seconds(5), "1.20:00:05" },
        { minutes(2) + seconds(5) + milliseconds(500), "00:02:05.5000000" },
        { hours(23) + minutes(59) + seconds(59), "23:59:59" },
        { -seconds(90), "-00:01:30" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Values::TimeSpanToText(c.span), c.text);
        EXPECT_EQ(Values::TimeSpanFromText(c.text), c.span) << c.text;
    }
    // "24:00:00" is refused because hours end at 23; a full day needs its own part before the dot.
    for (const char* bad : { "", "1:00:00", "24:00:00", "00:60:00", "1.", "x.00:00:00", "00:00:00.", "00:00" }) {
        EXPECT_FALSE(Values::TimeSpanFromText(bad)) << bad;
    }
}

} // namespace
