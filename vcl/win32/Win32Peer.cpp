#include "vcl/win32/Win32Peer.h"

#include "vcl/windows/AnsiText.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

constexpr wchar_t FormClass[] = L"VastrelForm";
constexpr wchar_t ControlClass[] = L"VastrelControl";

// The two classes, registered on first use: forms carry the program's icon, and controls repaint
// whole when their size changes (bevels and centred captions move).
void RegisterClasses()
{
    static const bool registered = [] {
        const HINSTANCE instance = ::GetModuleHandleW(nullptr);
        WNDCLASSEXW form{};
        form.cbSize = sizeof(form);
        form.lpfnWndProc = Win32WindowProcedure;
        form.hInstance = instance;
        form.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        // The program's icon is resource 1 of the program; test programs have none and get the system's.
        form.hIcon = static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
        form.hIconSm = static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
                                                       ::GetSystemMetrics(SM_CYSMICON), LR_SHARED));
        form.lpszClassName = FormClass;
        ::RegisterClassExW(&form);

        WNDCLASSEXW control{};
        control.cbSize = sizeof(control);
        control.style = CS_HREDRAW | CS_VREDRAW;
        control.lpfnWndProc = Win32WindowProcedure;
        control.hInstance = instance;
        control.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        control.lpszClassName = ControlClass;
        ::RegisterClassExW(&control);
        return true;
    }();
    (void)registered;
}

} // namespace

LRESULT CALLBACK Win32WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* peer = static_cast<TWin32Control*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        peer->handle_ = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(peer));
    }
    TWin32Control* peer = Win32Peer(window);
    if (!peer) return ::DefWindowProcW(window, message, wParam, lParam);
    const LRESULT result = peer->HandleMessage(message, wParam, lParam);
    // The last message of a window destroyed with its parent: the peer must not use it any more.
    if (message == WM_NCDESTROY) peer->handle_ = nullptr;
    return result;
}

TWin32Control::~TWin32Control()
{
    if (!handle_) return;
    ::SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    ::DestroyWindow(handle_);
}

void TWin32Control::MakeWindow(bool form, DWORD style, DWORD extendedStyle, HWND parent, const RECT& bounds)
{
    RegisterClasses();
    ::CreateWindowExW(extendedStyle, form ? FormClass : ControlClass, L"", style, bounds.left, bounds.top, bounds.right - bounds.left,
                      bounds.bottom - bounds.top, parent, nullptr, ::GetModuleHandleW(nullptr), this);
}

LRESULT TWin32Control::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: return 1; // Paint covers the whole inside
    case WM_NCPAINT:
        // A control without a frame has nothing outside its inside to paint.
        if (!HasFrame()) return 0;
        return ::DefWindowProcW(handle_, message, wParam, lParam);
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = ::BeginPaint(handle_, &paint);
        Paint(dc, paint.rcPaint);
        ::EndPaint(handle_, &paint);
        Painted();
        return 0;
    }
    case WM_GETFONT: return reinterpret_cast<LRESULT>(ShownFont());
    case WM_PRINTCLIENT: { // a picture of the window, in any device context
        RECT all;
        ::GetClientRect(handle_, &all);
        Paint(reinterpret_cast<HDC>(wParam), all);
        return 0;
    }
    case WM_LBUTTONDOWN:
        if (PressGraphicControl({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))})) return 0;
        return ::DefWindowProcW(handle_, message, wParam, lParam);
    default: return ::DefWindowProcW(handle_, message, wParam, lParam);
    }
}

void TWin32Control::Paint(HDC dc, const RECT& exposed)
{
    RECT client;
    ::GetClientRect(handle_, &client);
    PaintIn(dc, client);
    const auto* window = dynamic_cast<const TWinControl*>(&Shown());
    if (!window) return;
    for (const TWin32GraphicPlace& place : Win32GraphicPlaces(*window, Scale())) {
        auto& peer = dynamic_cast<TWin32Control&>(place.Control->Peer());
        peer.PaintedAt(handle_, place.Rect);
        RECT shown;
        if (!::IntersectRect(&shown, &place.Clip, &exposed)) continue;
        const int saved = ::SaveDC(dc);
        ::IntersectClipRect(dc, place.Clip.left, place.Clip.top, place.Clip.right, place.Clip.bottom);
        ::OffsetViewportOrgEx(dc, place.Rect.left, place.Rect.top, nullptr);
        const RECT own{0, 0, place.Rect.right - place.Rect.left, place.Rect.bottom - place.Rect.top};
        peer.PaintIn(dc, own);
        ::RestoreDC(dc, saved);
    }
}

bool TWin32Control::PressGraphicControl(POINT where)
{
    const auto* window = dynamic_cast<const TWinControl*>(&Shown());
    if (!window) return false;
    const double scale = Scale();
    const std::vector<TWin32GraphicPlace> places = Win32GraphicPlaces(*window, scale);
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        if (!::PtInRect(&place->Clip, where)) continue;
        place->Control->MouseDown({Scaled(where.x - place->Rect.left, 1 / scale), Scaled(where.y - place->Rect.top, 1 / scale)});
        return true;
    }
    return false;
}

bool TWin32Control::HasFrame() const
{
    RECT window;
    RECT client;
    ::GetWindowRect(handle_, &window);
    ::GetClientRect(handle_, &client);
    return window.right - window.left != client.right || window.bottom - window.top != client.bottom;
}

TWin32Control* TWin32Control::TopLevel() const
{
    TWin32Control* top = handle_ ? Win32Peer(::GetAncestor(handle_, GA_ROOT)) : nullptr;
    return top != this ? top : nullptr;
}

double TWin32Control::Scale() const
{
    const TWin32Control* top = TopLevel();
    return top ? top->Scale() : 1;
}

void TWin32Control::Painted()
{
    if (TWin32Control* top = TopLevel()) top->Painted();
}

TWin32Control* Win32Peer(HWND window)
{
    wchar_t className[32] = {};
    if (!window || !::GetClassNameW(window, className, 32)) return nullptr;
    if (std::wstring_view(className) != FormClass && std::wstring_view(className) != ControlClass) return nullptr;
    return reinterpret_cast<TWin32Control*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

HWND Win32Handle(const TControl& control)
{
    return dynamic_cast<const TWin32Control&>(control.Peer()).Handle();
}

TWin32Control* Win32Host(const TControl& control)
{
    const TControl* window = &control;
    while (window && !window->Windowed()) window = window->Parent();
    return window ? &dynamic_cast<TWin32Control&>(window->Peer()) : nullptr;
}

RECT Win32PlaceInWindow(const TControl& control)
{
    const TWin32Control* host = Win32Host(control);
    if (!host) return {};
    const double scale = host->Scale();
    RECT r = ScaledRect(control.BoundsRect(), scale);
    for (const TControl* container = control.Parent(); !container->Windowed(); container = container->Parent())
        ::OffsetRect(&r, Scaled(container->Left(), scale), Scaled(container->Top(), scale));
    return r;
}

std::vector<TWin32GraphicPlace> Win32GraphicPlaces(const TWinControl& window, double scale)
{
    std::vector<TWin32GraphicPlace> places;
    for (const TWinControl::TGraphicPlace& place : window.GraphicControls()) {
        RECT r = ScaledRect(place.Control->BoundsRect(), scale);
        RECT clip = r;
        if (place.Container >= 0) {
            const TWin32GraphicPlace& container = places[static_cast<std::size_t>(place.Container)];
            ::OffsetRect(&r, container.Rect.left, container.Rect.top);
            ::IntersectRect(&clip, &r, &container.Clip);
        } else {
            clip = r;
        }
        places.push_back({place.Control, r, clip});
    }
    return places;
}

void Win32Cover(HWND window, const TControl& control, double scale, std::vector<RECT>& cut)
{
    std::vector<RECT> parts;
    const RECT own = ScaledRect(control.BoundsRect(), scale);
    if (control.Parent())
        for (const TRect& part : control.Parent()->CoveredParts(control)) {
            RECT p = ScaledRect(part, scale);
            ::OffsetRect(&p, -own.left, -own.top);
            parts.push_back(p);
        }
    const auto same = [](const RECT& a, const RECT& b) { return ::EqualRect(&a, &b); };
    if (std::equal(parts.begin(), parts.end(), cut.begin(), cut.end(), same)) return;
    cut = parts;
    if (parts.empty()) {
        ::SetWindowRgn(window, nullptr, TRUE);
        return;
    }
    // The region reaches beyond any size, so that it needs no change when the window's does.
    const HRGN shown = ::CreateRectRgn(0, 0, 0x7FFF, 0x7FFF);
    for (const RECT& part : parts) {
        const HRGN hole = ::CreateRectRgnIndirect(&part);
        ::CombineRgn(shown, shown, hole, RGN_DIFF);
        ::DeleteObject(hole);
    }
    ::SetWindowRgn(window, shown, TRUE); // the system owns the region from now on
}

int Scaled(int length, double scale)
{
    return static_cast<int>(std::lround(length * scale));
}

RECT ScaledRect(const TRect& bounds, double scale)
{
    // Edges are scaled, not sizes, so that neighbours stay neighbours.
    return {Scaled(bounds.Left, scale), Scaled(bounds.Top, scale), Scaled(bounds.Right, scale), Scaled(bounds.Bottom, scale)};
}

COLORREF Win32Color(TColor color)
{
    if (IsSystemColor(color)) return ::GetSysColor(static_cast<int>(color & 0xFF));
    return RGB(GetRValue(color), GetGValue(color), GetBValue(color));
}

void FillWith(HDC dc, const RECT& rect, TColor color)
{
    const HBRUSH brush = ::CreateSolidBrush(Win32Color(color));
    ::FillRect(dc, &rect, brush);
    ::DeleteObject(brush);
}

HFONT Win32Font(const TFont& font, double scale, BYTE charset)
{
    const int pixels = font.PixelHeight > 0 ? Scaled(font.PixelHeight, scale) : FontPixelSize(font.Size, 96 * scale);
    static std::map<std::tuple<std::string, int, bool, BYTE>, HFONT> made;
    const auto key = std::make_tuple(font.Name, pixels, font.Bold, charset);
    if (const auto found = made.find(key); found != made.end()) return found->second;
    // A negative height asks for the characters' height, not the cell's.
    const HFONT handle = ::CreateFontW(-pixels, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, charset, OUT_DEFAULT_PRECIS,
                                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, WideFromUtf8(font.Name).c_str());
    return made.emplace(key, handle).first->second;
}
