// The application's handling of the messages its event loops take from the queue.
#pragma once

#include <windows.h>

// The handling of one message taken from the queue: the keyboard commands of the top-level window
// it is for (a form's accelerators and dialog keys: Tab, arrows), else translation and dispatch.
void Win32HandleMessage(MSG& message);
