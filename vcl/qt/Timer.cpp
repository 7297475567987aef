#include "vcl/Timer.h"

#include <QTimer>

namespace {

class QtTimer final : public TTimerPeer {
public:
    explicit QtTimer(TTimer& timer) : timer_(timer)
    {
        // Precise: the coarse default may fire up to 5% early or late.
        ticks_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticks_, &QTimer::timeout, [this] { timer_.Tick(); });
    }

    void Restart() override
    {
        ticks_.stop();
        if (timer_.Enabled()) ticks_.start(timer_.Interval());
    }

private:
    TTimer& timer_;
    QTimer ticks_;
};

} // namespace

std::unique_ptr<TTimerPeer> CreatePeer(TTimer& timer)
{
    return std::make_unique<QtTimer>(timer);
}
