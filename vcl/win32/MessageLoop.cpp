// The layer's headers come before the system's, whose colour macros share their functions' names.
#include "vcl/win32/Win32Peer.h"

#include "vcl/win32/MessageLoop.h"

void Win32HandleMessage(MSG& message)
{
    const HWND root = message.hwnd ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (TWin32Control* top = Win32Peer(root); top && top->HandleKeys(message)) return;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}
