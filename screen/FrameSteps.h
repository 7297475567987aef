// Moving through the frames as the user asks: forward, back, or ending the show, with the first and
// the last frame as stops.
#pragma once

#include "vcl/Types.h"

enum class TFrameStep { None, Next, Previous, Quit };

// Space, Right and Page Down go forward; Left, Backspace and Page Up back; Esc ends.
TFrameStep StepOfKey(TKey key);

// The frame shown after the step from `shown` among `count` frames: the last one stays on Next,
// the first on Previous.
int FrameAfter(TFrameStep step, int shown, int count);
