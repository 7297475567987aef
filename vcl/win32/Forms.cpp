#include "vcl/Forms.h"

#include "vcl/Menus.h"
#include "vcl/win32/Menus.h"
#include "vcl/win32/MessageLoop.h"
#include "vcl/win32/Win32Peer.h"
#include "vcl/windows/AnsiText.h"

#include <commctrl.h>

#include <memory>

namespace {

constexpr double DesignedPixelsPerInch = 96;

class TWin32Form final : public TFormPeer, public TWin32Control {
public:
    // The window exists, hidden, from the start, so that the controls get theirs inside it while the
    // description loads; its frame becomes the designed one in PlaceAsDesigned.
    explicit TWin32Form(TForm& form) : form_(form)
    {
        MakeWindow(true, SizeableStyle, WS_EX_CONTROLPARENT, nullptr, {0, 0, 100, 100});
    }

    void SetParent(TWinControl*) override {}
    void SetBounds(const TRect&) override {} // the window is placed as designed by DoCreate
    void SetVisible(bool visible) override
    {
        if (visible)
            Show();
        else
            ::ShowWindow(Handle(), SW_HIDE);
    }
    void FontChanged() override {}
    HFONT ShownFont() const override { return Win32Font(form_.Font(), Scale()); }

    void Invalidate() override
    {
        ::SetWindowTextW(Handle(), WideFromUtf8(form_.Caption()).c_str());
        // Controls that take the form's colour paint again too.
        ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }

    void PlaceAsDesigned() override
    {
        if (form_.Menu()) {
            menuBar_ = std::make_unique<TWin32MenuBar>(*form_.Menu());
            ::SetMenu(Handle(), menuBar_->Bar());
        }
        ::SetWindowLongPtrW(Handle(), GWL_STYLE, Style());
        if (form_.FullScreen()) {
            PlaceOnScreen();
            return;
        }
        const SIZE outer = DesignedOuterSize();
        ::SetWindowPos(Handle(), nullptr, form_.Left(), form_.Top(), outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }

    TSize ClientSize() const override
    {
        RECT client;
        ::GetClientRect(Handle(), &client);
        const double scale = Scale();
        return {Scaled(client.right, 1 / scale), Scaled(client.bottom, 1 / scale)};
    }

    TRect WindowBounds() const override
    {
        RECT r;
        ::GetWindowRect(Handle(), &r);
        return {r.left, r.top, r.right, r.bottom};
    }

    double Density() const override { return Dpi() / DesignedPixelsPerInch; }

    bool Showing() const override { return ::IsWindowVisible(Handle()); }
    void Show() override { ShowAs(SW_SHOW); }
    void Close() override { ::SendMessageW(Handle(), WM_CLOSE, 0, 0); }

    // One call takes down the window with every control's window inside it; taken one by one, each
    // would first be hidden and parked, a round of the window system's work apiece.
    void Destroying() override
    {
        EnableOwner();
        ::DestroyWindow(Handle());
    }

    void ShowModal() override
    {
        TForm* mainForm = Application ? Application->MainForm() : nullptr;
        modalOwner_ = mainForm && mainForm != &form_ ? Win32Handle(*mainForm) : nullptr;
        if (modalOwner_) {
            // Owned, the window stays above the main window and leaves the task bar to it.
            ::SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(modalOwner_));
            ::EnableWindow(modalOwner_, FALSE);
        }
        Show();
        ::SetForegroundWindow(Handle());
        MSG message;
        while (Showing()) {
            const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
            if (got <= 0) {
                // The application is ending: the outer loop must see that too.
                ::PostQuitMessage(static_cast<int>(message.wParam));
                break;
            }
            Win32HandleMessage(message);
        }
        EnableOwner();
    }

    // Screen pixels per layout pixel: the monitor's density for a scaled form, 1 for an unscaled one.
    double Scale() const override { return form_.Scaled() ? Density() : 1; }
    void Painted() override { form_.Painted(); }

    bool HandleKeys(MSG& message) override
    {
        const HACCEL accelerators = menuBar_ ? menuBar_->Accelerators() : nullptr;
        if (accelerators && ::TranslateAcceleratorW(Handle(), accelerators, &message)) return true;
        return ::IsDialogMessageW(Handle(), &message);
    }

    void ShowAs(int command)
    {
        // The controls are placed and the size-change event raised before the first paint.
        TellSize();
        ::ShowWindow(Handle(), command);
    }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED) TellSize();
            return 0;
        case WM_GETMINMAXINFO:
            if (form_.Created() && form_.BorderStyle() == TFormBorderStyle::bsSizeable && !form_.FullScreen()) {
                const SIZE outer = DesignedOuterSize();
                reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {outer.cx, outer.cy};
            }
            return 0;
        case WM_DPICHANGED: return DensityChanged(*reinterpret_cast<const RECT*>(lParam));
        case WM_COMMAND:
            if (TMenuItem* item = lParam == 0 && menuBar_ ? menuBar_->ItemOf(LOWORD(wParam)) : nullptr) item->Click();
            return 0;
        // A form that handles keys gets every key that reaches it, none taken as a dialog key
        // (Esc, the arrows).
        case WM_GETDLGCODE:
            if (form_.OnKeyDown.Bound()) return DLGC_WANTALLKEYS;
            return TWin32Control::HandleMessage(message, wParam, lParam);
        case WM_KEYDOWN:
            form_.KeyDown(static_cast<TKey>(wParam));
            return 0;
        case WM_ACTIVATE: return Activated(LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam));
        case WM_CLOSE:
            EnableOwner();
            ::ShowWindow(Handle(), SW_HIDE);
            form_.Closed();
            return 0;
        default: return TWin32Control::HandleMessage(message, wParam, lParam);
        }
    }

private:
    static constexpr DWORD SizeableStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    static constexpr DWORD SingleStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    static constexpr DWORD FullScreenStyle = WS_POPUP | WS_CLIPCHILDREN;

    UINT Dpi() const
    {
        const UINT dpi = ::GetDpiForWindow(Handle());
        return dpi ? dpi : static_cast<UINT>(DesignedPixelsPerInch);
    }

    DWORD Style() const
    {
        if (form_.FullScreen()) return FullScreenStyle;
        return form_.BorderStyle() == TFormBorderStyle::bsSingle ? SingleStyle : SizeableStyle;
    }

    // The monitor under the mouse pointer, whole, task bar included: the shell steps back for a
    // topmost window that covers a monitor.
    void PlaceOnScreen()
    {
        POINT pointer{};
        ::GetCursorPos(&pointer);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        ::GetMonitorInfoW(::MonitorFromPoint(pointer, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT& r = monitor.rcMonitor;
        ::SetWindowPos(Handle(), HWND_TOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }

    // The outer size that gives the designed client area below the menu bar at the current scale.
    SIZE DesignedOuterSize() const
    {
        const double scale = Scale();
        RECT r{0, 0, Scaled(form_.Width(), scale), Scaled(form_.Height(), scale)};
        ::AdjustWindowRectExForDpi(&r, Style(), menuBar_ != nullptr, WS_EX_CONTROLPARENT, Dpi());
        return {r.right - r.left, r.bottom - r.top};
    }

    const TControl& Shown() const override { return form_; }
    void PaintIn(HDC dc, const RECT& client) override { FillWith(dc, client, form_.Color()); }

    // The aligned controls follow a new client size and the size-change event is raised, once per
    // size: the first showing tells it even when the size is the one the window was given hidden.
    void TellSize()
    {
        if (!form_.Created()) return;
        const TSize size = ClientSize();
        if (tells_ > 0 && size == toldSize_) return;
        ++tells_;
        toldSize_ = size;
        form_.Resized();
    }

    // On a monitor of another density the window takes the size the system suggests and every
    // control is placed again at the new scale.
    LRESULT DensityChanged(const RECT& suggested)
    {
        RescaleControls(form_);
        ::SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left, suggested.bottom - suggested.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        form_.DensityChanged();
        return 0;
    }

    static void RescaleControls(const TWinControl& parent)
    {
        for (TControl* control : parent.Controls()) {
            dynamic_cast<TWin32Control&>(control->Peer()).Rescale();
            if (auto* container = dynamic_cast<TWinControl*>(control)) RescaleControls(*container);
        }
    }

    // The keyboard focus goes back where it was when the window was last left, or to the first
    // control that takes it, as in a dialog. Controls lie above those made before them, so the
    // first made is the last in the system's order.
    LRESULT Activated(bool active)
    {
        if (!active) {
            const HWND focus = ::GetFocus();
            if (focus && ::IsChild(Handle(), focus)) focus_ = focus;
            return 0;
        }
        if (!focus_ || !::IsChild(Handle(), focus_)) {
            const HWND first = ::GetNextDlgTabItem(Handle(), nullptr, FALSE);
            focus_ = first ? ::GetNextDlgTabItem(Handle(), first, TRUE) : nullptr;
        }
        ::SetFocus(focus_ ? focus_ : Handle());
        return 0;
    }

    void EnableOwner()
    {
        // Before the window hides, so that the owner is the one activated next.
        if (modalOwner_) ::EnableWindow(modalOwner_, TRUE);
        modalOwner_ = nullptr;
    }

    TForm& form_;
    std::unique_ptr<TWin32MenuBar> menuBar_;
    int tells_ = 0;
    TSize toldSize_;
    HWND modalOwner_ = nullptr;
    HWND focus_ = nullptr;
};

class TWin32Application final : public TApplicationPeer {
public:
    TWin32Application()
    {
        // As the program's manifest asks, also for the test programs that have none: every window
        // is drawn at its monitor's own density.
        ::SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    }

    void Initialize() override
    {
        // The standard controls of version 6, which the manifest names.
        INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
        ::InitCommonControlsEx(&classes);
    }

    int Run(TForm& mainForm) override
    {
        // The first showing follows the show state the program was started with (maximised...).
        dynamic_cast<TWin32Form&>(mainForm.Peer()).ShowAs(SW_SHOWDEFAULT);
        MSG message;
        while (::GetMessageW(&message, nullptr, 0, 0) > 0) Win32HandleMessage(message);
        return static_cast<int>(message.wParam);
    }

    void Quit() override { ::PostQuitMessage(0); }

    void QuitAfterPaint(const TForm& form) override
    {
        // The rest of the window is painted too before the loop ends: a quit comes before pending paints.
        ::RedrawWindow(Win32Handle(form), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        ::PostQuitMessage(0);
    }

    void ShowErrorBox(const std::string& title, const std::string& text) override
    {
        ::MessageBoxW(nullptr, WideFromAnsi(text).c_str(), WideFromAnsi(title).c_str(), MB_OK | MB_ICONERROR);
    }
};

} // namespace

std::unique_ptr<TFormPeer> CreatePeer(TForm& form)
{
    return std::make_unique<TWin32Form>(form);
}

// A program that only draws needs nothing else of the system: GDI draws without a window.
std::unique_ptr<TApplicationPeer> CreateApplicationPeer(TApplicationUse)
{
    return std::make_unique<TWin32Application>();
}
