#include "vcl/Timer.h"

#include <algorithm>

TTimer::TTimer(TComponent* owner) : TComponent(owner), peer_(CreatePeer(*this)) {}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    peer_->Restart();
}

void TTimer::SetInterval(int milliseconds)
{
    interval_ = std::max(milliseconds, 1);
    peer_->Restart();
}
