/*
 * Maps keys to steps and steps to frame numbers without keeping state; the caller holds the shown
 * frame.
 */
#include "screen/FrameSteps.h"

TFrameStep StepOfKey(TKey key)
{
    switch (key) {
    case vkSpace:
    case vkRight:
    case vkNext: return TFrameStep::Next;
    case vkLeft:
    case vkBack:
    case vkPrior: return TFrameStep::Previous;
    case vkEscape: return TFrameStep::Quit;
    default: return TFrameStep::None;
    }
}

int FrameAfter(TFrameStep step, int shown, int count)
{
    // With count 3, Next at 2 fails 3 < 3 and returns 2.
    if (step == TFrameStep::Next && shown + 1 < count) return shown + 1;
    if (step == TFrameStep::Previous && shown > 0) return shown - 1;
    return shown;
}
