// When a burst of change reports is told: an editor's save, or a script writing a file a hundred
// times, is one change to whoever watches. A burst is told once, when no report has come for
// QuietTime, or while reports keep coming, LongestWait after its first; so a save shows well within
// a second and a file that never rests still shows twice a second. Plain logic on the times it is
// given, so every platform's watch follows the same rule.
#pragma once

#include <chrono>
#include <optional>

class TChangeBurst {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds QuietTime{100};
    static constexpr std::chrono::milliseconds LongestWait{500};

    // A change reported at now; it starts a burst or belongs to the one under way.
    void Report(Clock::time_point now);
    // When the burst under way is to be told; empty when none is under way.
    std::optional<Clock::time_point> Due() const;
    // True when the burst under way is due at now; it is then over, and the next report starts
    // a new one.
    bool TakeIfDue(Clock::time_point now);

private:
    std::optional<Clock::time_point> first_;
    Clock::time_point last_;
};
