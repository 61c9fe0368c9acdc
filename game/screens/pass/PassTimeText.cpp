/*
 * Turns a time span into the "ends in" sentence by cutting its whole seconds into day, hour,
 * minute and second parts and joining the text of each part above 0.
 */
#include "game/screens/pass/PassTimeText.h"

#include "game/meta/StringRepository.h"

#include <chrono>

namespace Screens {

namespace {

constexpr int EndsInTextId = 265;
constexpr int DaysTextId = 266;
constexpr int HoursTextId = 267;
constexpr int MinutesTextId = 268;
constexpr int SecondsTextId = 274;

} // namespace

std::string PassTimeText(Values::TimeSpan left, bool withSeconds)
{
    using namespace std::chrono;
    const auto total = duration_cast<seconds>(left).count();
    const auto days = total / 86400;
    // The division drops the smaller units and the remainder drops the larger ones: 274320 seconds
    // are 76 hours, and 76 % 24 leaves 4 beside the 3 days.
    const auto hours = total / 3600 % 24;
    const auto minutes = total / 60 % 60;
    const auto secs = total % 60;
    std::string text;
    // With seconds on, days and hours are dropped, not folded into the minutes: 3700 seconds come
    // out as 1 minute and 40 seconds, so that mode suits spans under an hour.
    if (!withSeconds && days > 0) {
        text += Meta::StringRepository::GetWithFormat(DaysTextId, days);
    }
    if (!withSeconds && hours > 0) {
        text += Meta::StringRepository::GetWithFormat(HoursTextId, hours);
    }
    if (minutes > 0) {
        text += Meta::StringRepository::GetWithFormat(MinutesTextId, minutes);
    }
    if (withSeconds && secs > 0) {
        text += Meta::StringRepository::GetWithFormat(SecondsTextId, secs);
    }
    return Meta::StringRepository::GetWithFormat(EndsInTextId, text);
}

} // namespace Screens
