/*
 * Runs a table of strings through ParseHttpDate and compares each result with an exact instant or
 * with nullopt, so a wrong refusal fails just as a wrong value does. The three accepted layouts
 * must agree on one and the same second.
 */
#include "game/services/HttpDate.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(HttpDate, ReadsTheThreeFormsAndNothingElse)
{
    // 31,777 seconds after midnight UTC: 8 * 3600 + 49 * 60 + 37.
    const sys_seconds expected = sys_days(year(1994) / 11 / 6) + hours(8) + minutes(49) + seconds(37);
    struct Case {
        const char* Text;
        std::optional<sys_seconds> Date;
    };
    // 2028 is a leap year and 2027 is not, so 29 February passes once and fails once. The last row
    // lacks the padding space before the one-digit day.
    const Case cases[] = {
        { "Sun, 06 Nov 1994 08:49:37 GMT", expected },
        { "Sunday, 06-Nov-94 08:49:37 GMT", expected },
        { "Sun Nov  6 08:49:37 1994", expected },
        { "Thu, 01-Jan-26 00:00:00 GMT", std::nullopt }, // the long form wants the long day name
        { "Thursday, 01-Jan-26 00:00:00 GMT", sys_days(year(2026) / 1 / 1) },
        { "Wed, 29 Feb 2028 23:59:59 GMT", sys_days(year(2028) / 2 / 29) + hours(23) + minutes(59) + seconds(59) },
        { "Thu, 29 Feb 2027 10:00:00 GMT", std::nullopt },
        { "Sun, 06 Nov 1994 24:00:00 GMT", std::nullopt },
        { "Sun, 06 Nov 1994 08:49:37 UTC", std::nullopt },
        { "Sun, 06 Nov 1994 08:49:37 GMT trailing", std::nullopt },
        { "Sun, 6 Nov 1994 08:49:37 GMT", std::nullopt },
        { "Sun, 06 Foo 1994 08:49:37 GMT", std::nullopt },
        { "", std::nullopt },
        { "garbage", std::nullopt },
        { "Sun Nov 6 08:49:37 1994", std::nullopt },
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Services::ParseHttpDate(test.Text), test.Date) << test.Text;
    }
}

} // namespace
