// The start-up baseline on Windows: the least a Win32 program does to show one window whose client
// area is the main window's (592 x 439), painted from a white bitmap (a DIB section, as the picture
// control holds its picture). Like the program, it ends right after its first paint when
// VASTREL_QUIT_AFTER_FIRST_PAINT=1 is set.
#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int PictureWidth = 592;
constexpr int PictureHeight = 439;

HBITMAP picture = nullptr;
bool quitAfterFirstPaint = false;

HBITMAP MakeWhitePicture()
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = PictureWidth;
    info.bmiHeader.biHeight = -PictureHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap) std::memset(bits, 0xFF, std::size_t{PictureWidth} * PictureHeight * 4);
    return bitmap;
}

void Paint(HWND window)
{
    PAINTSTRUCT paint;
    HDC target = BeginPaint(window, &paint);
    HDC source = CreateCompatibleDC(target);
    HGDIOBJ previous = SelectObject(source, picture);
    BitBlt(target, 0, 0, PictureWidth, PictureHeight, source, 0, 0, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
    EndPaint(window, &paint);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint(window);
        // Posted, so the loop takes it after what this paint has left queued.
        if (quitAfterFirstPaint) PostQuitMessage(0);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    const char* quit = std::getenv("VASTREL_QUIT_AFTER_FIRST_PAINT");
    quitAfterFirstPaint = quit && std::strcmp(quit, "1") == 0;
    picture = MakeWhitePicture();

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = L"BareWindow";
    if (!picture || !RegisterClassExW(&windowClass)) return 1;

    RECT bounds{0, 0, PictureWidth, PictureHeight};
    AdjustWindowRectEx(&bounds, WS_OVERLAPPEDWINDOW, FALSE, 0);
    HWND window = CreateWindowExW(0, L"BareWindow", L"Bare window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                  bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr, instance,
                                  nullptr);
    if (!window) return 1;
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // As the program does at its end (and the Qt baseline too): the window goes before the process.
    DestroyWindow(window);
    DeleteObject(picture);
    return static_cast<int>(message.wParam);
}
