// A timer that raises OnTimer every Interval milliseconds while it is enabled, from the event loop
// between the other events (the first Interval after it was enabled or its interval was set).
#pragma once

#include "vcl/Classes.h"

#include <memory>

class TTimer;

class TTimerPeer {
public:
    virtual ~TTimerPeer() = default;
    // Enabled or Interval changed: stop, and start counting again from now if enabled.
    virtual void Restart() = 0;
};

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    // Off until enabled, unlike the class it is named after: a timer starts when the program says.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    // At least 1.
    void SetInterval(int milliseconds);

    // The backend reports that an interval has passed.
    void Tick() { OnTimer(this); }
    TNotifyEvent OnTimer;

private:
    std::unique_ptr<TTimerPeer> peer_;
    bool enabled_ = false;
    int interval_ = 1000;
};

// Defined by the backend (vcl/<backend>/Timer.cpp).
std::unique_ptr<TTimerPeer> CreatePeer(TTimer& timer);
