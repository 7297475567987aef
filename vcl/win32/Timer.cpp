#include "vcl/Timer.h"

#include <windows.h>

#include <map>

namespace {

// A thread timer's ticks come as messages to the thread's loop, which hands each to TimerTicked;
// the timer is found by the number the system gave it.
std::map<UINT_PTR, TTimer*>& RunningTimers()
{
    static std::map<UINT_PTR, TTimer*> running;
    return running;
}

void CALLBACK TimerTicked(HWND, UINT, UINT_PTR id, DWORD)
{
    const auto found = RunningTimers().find(id);
    if (found != RunningTimers().end()) found->second->Tick();
}

class TWin32Timer final : public TTimerPeer {
public:
    explicit TWin32Timer(TTimer& timer) : timer_(timer) {}
    ~TWin32Timer() override { Stop(); }

    void Restart() override
    {
        Stop();
        if (!timer_.Enabled()) return;
        id_ = ::SetTimer(nullptr, 0, static_cast<UINT>(timer_.Interval()), TimerTicked);
        if (id_) RunningTimers()[id_] = &timer_;
    }

private:
    void Stop()
    {
        if (!id_) return;
        ::KillTimer(nullptr, id_);
        RunningTimers().erase(id_);
        id_ = 0;
    }

    TTimer& timer_;
    UINT_PTR id_ = 0;
};

} // namespace

std::unique_ptr<TTimerPeer> CreatePeer(TTimer& timer)
{
    return std::make_unique<TWin32Timer>(timer);
}
