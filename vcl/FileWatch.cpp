#include "vcl/FileWatch.h"

#include <algorithm>

TFileWatch::TFileWatch() = default;
TFileWatch::~TFileWatch() = default;

void TFileWatch::Watch(const std::string& path)
{
    platform_.reset();
    burst_ = {};
    platform_ = StartWatching(path, *this);
}

void TFileWatch::Changed()
{
    burst_.Report(TChangeBurst::Clock::now());
    WakeWhenDue();
}

void TFileWatch::Woken()
{
    if (!burst_.TakeIfDue(TChangeBurst::Clock::now())) {
        WakeWhenDue();
        return;
    }
    OnChange(this);
}

void TFileWatch::WakeWhenDue()
{
    const auto due = burst_.Due();
    if (!due || !platform_) return;
    const auto delay = std::chrono::ceil<std::chrono::milliseconds>(*due - TChangeBurst::Clock::now());
    platform_->WakeAfter(std::max(delay, std::chrono::milliseconds(0)));
}
