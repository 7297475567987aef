#include "vcl/ChangeBurst.h"

#include <algorithm>

void TChangeBurst::Report(Clock::time_point now)
{
    if (!first_) first_ = now;
    last_ = now;
}

std::optional<TChangeBurst::Clock::time_point> TChangeBurst::Due() const
{
    if (!first_) return std::nullopt;
    return std::min(last_ + QuietTime, *first_ + LongestWait);
}

bool TChangeBurst::TakeIfDue(Clock::time_point now)
{
    const std::optional<Clock::time_point> due = Due();
    if (!due || now < *due) return false;
    first_.reset();
    return true;
}
