// The driver on the system's own windows: input goes as the messages a user's mouse and keyboard
// make, through the application's own handling of each message (accelerators, dialog keys), and
// pixels are read back from what the windows have drawn.
#include "tests/driver/TestDriver.h"

#include "vcl/Forms.h"
#include "vcl/RadioGroup.h"
#include "vcl/win32/Win32Access.h"

#include <windows.h>
#include <wincodec.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::wstring Wide(const std::string& utf8)
{
    std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), int(wide.size()));
    return wide;
}

std::string Utf8(const std::wstring& wide)
{
    std::string utf8(WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), utf8.data(), int(utf8.size()), nullptr, nullptr);
    return utf8;
}

TRect ToTRect(const RECT& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

// The window's rectangle in the client coordinates of another window (the screen for none).
RECT WindowRectIn(HWND window, HWND other)
{
    RECT r;
    GetWindowRect(window, &r);
    MapWindowPoints(HWND_DESKTOP, other, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Every message waiting in the thread's queue, handled as the application's loop handles it. The
// tests run no application loop, so its end (the main window closed) is not theirs to act on.
void HandlePending()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        if (message.message != WM_QUIT) Win32HandleMessage(message);
}

void Activate(HWND window)
{
    SetForegroundWindow(window);
    SetActiveWindow(window);
    HandlePending();
}

// The key goes down and up again on the window with the keyboard focus, with the modifiers held
// meanwhile as the thread's keyboard state has them, which is what accelerators and dialog keys
// look at.
void PressOn(HWND target, TShortCut shortCut)
{
    BYTE saved[256];
    GetKeyboardState(saved);
    BYTE held[256];
    std::memcpy(held, saved, sizeof held);
    const struct { TShortCut modifier; int key, leftKey; } modifiers[] = {
        {scCtrl, VK_CONTROL, VK_LCONTROL}, {scShift, VK_SHIFT, VK_LSHIFT}, {scAlt, VK_MENU, VK_LMENU}};
    for (const auto& m : modifiers)
        if (shortCut & m.modifier) held[m.key] = held[m.leftKey] = 0x80;
    SetKeyboardState(held);

    const TKey key = ShortCutKey(shortCut);
    const bool alt = shortCut & scAlt;
    const LPARAM down = 1 | LPARAM(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16 | (alt ? LPARAM(1) << 29 : 0);
    const LPARAM up = down | LPARAM(3) << 30; // previously down, now released
    PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, down);
    PostMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, key, up);
    HandlePending();
    SetKeyboardState(saved);
}

// Nothing else paints the windows while a test runs: whatever is due is painted now.
void PaintPending(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
}

// The font the control's window answers WM_GETFONT with; a graphic control's, the one its
// window paints it in.
HFONT ShownFontHandle(const TControl& control)
{
    if (!control.Windowed()) return dynamic_cast<TWin32Control&>(control.Peer()).ShownFont();
    return reinterpret_cast<HFONT>(SendMessageW(Win32Handle(control), WM_GETFONT, 0, 0));
}

// The window the control is shown in: its own, or the one that paints a graphic control.
HWND ShowingWindow(const TControl& control)
{
    const TWin32Control* host = Win32Host(control);
    return host ? host->Handle() : nullptr;
}

std::function<void()> duringModal;
int modalWaits = 0;

// A thread timer's ticks are handled by whichever message loop runs, here the modal window's own.
void CALLBACK RunWhileModal(HWND, UINT, UINT_PTR timer, DWORD)
{
    const HWND modal = GetActiveWindow();
    const bool showing = modal && IsWindowVisible(modal) && IsWindowEnabled(modal);
    if (!showing && ++modalWaits < 500) return; // five seconds to show up
    KillTimer(nullptr, timer);
    const std::function<void()> what = std::move(duringModal);
    duringModal = nullptr;
    if (!showing) {
        ADD_FAILURE() << "no modal window";
        return;
    }
    what();
    PostMessageW(modal, WM_SYSCOMMAND, SC_CLOSE, 0);
}

template <class Interface>
void Release(Interface* object)
{
    if (object) object->Release();
}

} // namespace

bool ShowAndWait(TForm& form)
{
    const HWND window = Win32Handle(form);
    form.Show();
    Activate(window);
    PaintPending(window);
    return ProcessEventsUntil([window] { return IsWindowVisible(window) && !GetUpdateRect(window, nullptr, FALSE); },
                              5000);
}

namespace {

// A press and release of the main button in the middle of the window, as the user clicks it.
void ClickMiddleOf(HWND window)
{
    RECT r;
    GetClientRect(window, &r);
    const LPARAM centre = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Activate(GetAncestor(window, GA_ROOT));
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    PostMessageW(window, WM_LBUTTONUP, 0, centre);
    HandlePending();
}

} // namespace

void ClickItem(TRadioGroup& group, int index)
{
    ClickMiddleOf(Win32ItemHandle(group, index));
}

void ClickAt(TForm& form, TPoint point)
{
    const HWND window = Win32Handle(form);
    Activate(window);
    PaintPending(window);
    const double scale = dynamic_cast<TWin32Control&>(form.Peer()).Scale();
    POINT at{Scaled(point.X, scale), Scaled(point.Y, scale)};
    ClientToScreen(window, &at);
    const HWND target = WindowFromPoint(at); // as the system finds it: window regions left out
    ScreenToClient(target, &at);
    const LPARAM place = MAKELPARAM(at.x, at.y);
    PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, place);
    PostMessageW(target, WM_LBUTTONUP, 0, place);
    HandlePending();
}

int ControlWindowCount(const TForm& form)
{
    int count = 0;
    EnumChildWindows(
        Win32Handle(form), [](HWND, LPARAM counted) { return ++*reinterpret_cast<int*>(counted), TRUE; },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

void PressKeyOnItem(TRadioGroup& group, int index, TKey key)
{
    const HWND item = Win32ItemHandle(group, index);
    Activate(GetAncestor(item, GA_ROOT));
    SetFocus(item);
    HandlePending();
    PressOn(item, key);
}

int FocusedItem(const TRadioGroup& group)
{
    const HWND focus = GetFocus();
    for (int i = 0; i < int(group.Items().size()); ++i)
        if (focus && Win32ItemHandle(group, i) == focus) return i;
    return -1;
}

void PressKey(TForm& form, TShortCut key)
{
    const HWND window = Win32Handle(form);
    Activate(window);
    const HWND focus = GetFocus();
    PressOn(focus ? focus : window, key);
}

void ClickControl(TControl& control)
{
    ClickMiddleOf(Win32Handle(control));
}

// The pointer the window sets when the mouse moves over its inside, as the system asks it to.
bool ShowsPointer(const TControl& control)
{
    const HWND window = Win32Handle(control);
    const HCURSOR before = GetCursor();
    SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
    SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    const bool shown = GetCursor() != nullptr;
    SetCursor(before);
    return shown;
}

void ResizeWindow(TForm& form, int width, int height)
{
    const HWND window = Win32Handle(form);
    // A window without a sizing frame offers the user nothing to drag.
    if (!(GetWindowLongW(window, GWL_STYLE) & WS_THICKFRAME)) return;
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    HandlePending();
}

void Maximise(TForm& form)
{
    ShowWindow(Win32Handle(form), SW_MAXIMIZE);
    ProcessEvents(50);
}

void Restore(TForm& form)
{
    ShowWindow(Win32Handle(form), SW_RESTORE);
    ProcessEvents(50);
}

void MoveWindowTo(TForm& form, int left, int top)
{
    SetWindowPos(Win32Handle(form), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    HandlePending();
}

void WhileModal(const std::function<void()>& what)
{
    duringModal = what;
    modalWaits = 0;
    SetTimer(nullptr, 0, 10, RunWhileModal);
}

bool TakesInput(const TForm& form)
{
    return IsWindowEnabled(Win32Handle(form));
}

void ProcessEvents(int milliseconds)
{
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        HandlePending();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) return;
        MsgWaitForMultipleObjectsEx(0, nullptr, DWORD(left), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

bool ProcessEventsUntil(const std::function<bool()>& done, int milliseconds)
{
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done()) {
        if (Clock::now() >= end) return false;
        ProcessEvents(10);
    }
    return true;
}

TRect ShownBounds(const TControl& control)
{
    // A graphic control lies within its parent's scaled place as a child window would.
    if (!control.Windowed()) return ToTRect(ScaledRect(control.BoundsRect(), dynamic_cast<TWin32Control&>(control.Peer()).Scale()));
    return ToTRect(WindowRectIn(Win32Handle(control), control.Parent() ? Win32Handle(*control.Parent()) : HWND_DESKTOP));
}

TRect ShownItemBounds(const TRadioGroup& group, int index)
{
    return ToTRect(WindowRectIn(Win32ItemHandle(group, index), group.Parent() ? Win32Handle(*group.Parent()) : HWND_DESKTOP));
}

TBitmap Snapshot(const TControl& control)
{
    const HWND window = ShowingWindow(control);
    const HWND root = GetAncestor(window, GA_ROOT);
    PaintPending(root);
    // The control's whole window, or a form's client area below the menu bar, in the coordinates
    // of the top-level window's own drawing surface, frame included.
    RECT area;
    if (dynamic_cast<const TForm*>(&control) || !control.Windowed()) {
        if (control.Windowed()) GetClientRect(window, &area);
        else area = Win32PlaceInWindow(control);
        MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&area), 2);
    } else {
        GetWindowRect(window, &area);
    }
    RECT rootBounds;
    GetWindowRect(root, &rootBounds);
    OffsetRect(&area, -rootBounds.left, -rootBounds.top);

    TBitmap pixels(area.right - area.left, area.bottom - area.top, clBlack);
    if (pixels.Empty()) return pixels;
    const HDC surface = GetWindowDC(root);
    const HDC memory = CreateCompatibleDC(surface);
    const HGDIOBJ before = SelectObject(memory, Win32Bitmap(pixels));
    BitBlt(memory, 0, 0, pixels.Width(), pixels.Height(), surface, area.left, area.top, SRCCOPY);
    GdiFlush();
    SelectObject(memory, before);
    DeleteDC(memory);
    ReleaseDC(root, surface);
    return pixels;
}

bool TakesFocus(const TControl& control)
{
    return control.Windowed() && GetWindowLongW(Win32Handle(control), GWL_STYLE) & WS_TABSTOP;
}

std::string ShownCaption(const TForm& form)
{
    const HWND window = Win32Handle(form);
    std::wstring title(GetWindowTextLengthW(window) + 1, L'\0');
    title.resize(GetWindowTextW(window, title.data(), int(title.size())));
    return Utf8(title);
}

namespace {

void AddMenuTexts(HMENU menu, std::vector<std::string>& texts)
{
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (GetMenuState(menu, i, MF_BYPOSITION) & MF_SEPARATOR) continue;
        std::wstring text(GetMenuStringW(menu, i, nullptr, 0, MF_BYPOSITION) + 1, L'\0');
        text.resize(GetMenuStringW(menu, i, text.data(), int(text.size()), MF_BYPOSITION));
        texts.push_back(Utf8(text.substr(0, text.find(L'\t'))));
        if (const HMENU submenu = GetSubMenu(menu, i)) AddMenuTexts(submenu, texts);
    }
}

} // namespace

std::vector<std::string> ShownMenuTexts(const TForm& form)
{
    std::vector<std::string> texts;
    if (const HMENU bar = GetMenu(Win32Handle(form))) AddMenuTexts(bar, texts);
    return texts;
}

std::string ShownItemText(const TRadioGroup& group, int index)
{
    const HWND item = Win32ItemHandle(group, index);
    std::wstring text(GetWindowTextLengthW(item) + 1, L'\0');
    text.resize(GetWindowTextW(item, text.data(), int(text.size())));
    return Utf8(text);
}

TShownFrame ShownFrame(const TForm& form)
{
    const HWND window = Win32Handle(form);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    const bool systemMenu = style & WS_SYSMENU;
    const HMENU menu = systemMenu ? GetSystemMenu(window, FALSE) : nullptr;
    const UINT close = menu ? GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) : UINT(-1);
    return {
        .TitleBar = (style & WS_CAPTION) == WS_CAPTION,
        .SystemMenu = systemMenu,
        .CloseButton = systemMenu && !(GetClassLongPtrW(window, GCL_STYLE) & CS_NOCLOSE) && close != UINT(-1)
                       && !(close & (MF_GRAYED | MF_DISABLED)),
        .MinimiseButton = systemMenu && (style & WS_MINIMIZEBOX),
        .MaximiseButton = systemMenu && (style & WS_MAXIMIZEBOX),
        .Sizeable = bool(style & WS_THICKFRAME),
        .AboveOthers = bool(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST),
    };
}

TShownFont ShownFont(const TControl& control)
{
    const HFONT font = ShownFontHandle(control);
    if (!font) return {}; // the window was given no font
    LOGFONTW description;
    GetObjectW(font, sizeof description, &description);
    const HWND window = ShowingWindow(control);
    const HDC dc = GetDC(window);
    const HGDIOBJ before = SelectObject(dc, font);
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, before);
    ReleaseDC(window, dc);
    return {
        .Name = Utf8(description.lfFaceName),
        .PixelHeight = description.lfHeight < 0 ? -description.lfHeight
                                                : int(metrics.tmHeight - metrics.tmInternalLeading),
        .LineHeight = int(metrics.tmHeight),
        .Bold = description.lfWeight >= FW_BOLD,
        .Italic = description.lfItalic != 0,
        .Underline = description.lfUnderline != 0,
    };
}

int TextWidth(const TControl& control, const std::string& text)
{
    const HWND window = ShowingWindow(control);
    const HDC dc = GetDC(window);
    const HGDIOBJ before = SelectObject(dc, ShownFontHandle(control));
    const std::wstring wide = Wide(text);
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.data(), int(wide.size()), &size);
    SelectObject(dc, before);
    ReleaseDC(window, dc);
    return size.cx;
}

TBitmap ReadPictureFile(const std::string& path)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IWICImagingFactory* factory = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    UINT width = 0, height = 0;
    std::vector<BYTE> pixels;
    const bool read =
        SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)))
        && SUCCEEDED(factory->CreateDecoderFromFilename(Wide(path).c_str(), nullptr, GENERIC_READ,
                                                        WICDecodeMetadataCacheOnDemand, &decoder))
        && SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter))
        && SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                           WICBitmapPaletteTypeCustom))
        && SUCCEEDED(converter->GetSize(&width, &height))
        && (pixels.resize(std::size_t(width) * height * 4), true)
        && SUCCEEDED(converter->CopyPixels(nullptr, width * 4, UINT(pixels.size()), pixels.data()));
    Release(converter);
    Release(frame);
    Release(decoder);
    Release(factory);
    if (!read) return {};

    TBitmap bitmap(int(width), int(height), clBlack);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = LONG(width);
    format.bmiHeader.biHeight = -LONG(height); // top row first, as WIC gives them
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    const HDC screen = GetDC(nullptr);
    SetDIBits(screen, Win32Bitmap(bitmap), 0, height, pixels.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    GdiFlush();
    return bitmap;
}
