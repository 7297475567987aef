#include "vcl/DevicePicture.h"

#include "vcl/win32/Win32Peer.h"

#include <cstddef>
#include <vector>

namespace {

// Each pixel is set as it is, through a device-independent bitmap of 32 bits a pixel (blue, green,
// red, unused), copied to the window without stretching.
class TWin32DevicePicture final : public TWin32Peer<TDevicePicturePeer> {
public:
    explicit TWin32DevicePicture(TDevicePicture& picture) : TWin32Peer(picture), picture_(picture) {}

    TSize DeviceSize() const override
    {
        RECT client{};
        if (Handle()) ::GetClientRect(Handle(), &client);
        return {client.right, client.bottom};
    }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_SETCURSOR:
            if (LOWORD(lParam) != HTCLIENT) break;
            ::SetCursor(nullptr);
            return TRUE;
        case WM_LBUTTONUP: picture_.Click(); return 0;
        default: break;
        }
        return TWin32Peer::HandleMessage(message, wParam, lParam);
    }

private:
    void PaintIn(HDC dc, const RECT& client) override
    {
        FillWith(dc, client, clBlack);
        const TRgbPicture& picture = picture_.Picture();
        if (picture.Rgb.empty()) return;
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height));
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const std::uint8_t* rgb = &picture.Rgb[i * 3];
            pixels[i] = std::uint32_t(rgb[0]) << 16 | std::uint32_t(rgb[1]) << 8 | rgb[2];
        }
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = picture.Width;
        info.bmiHeader.biHeight = -picture.Height; // rows from the top
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        ::SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(picture.Width), static_cast<DWORD>(picture.Height), 0, 0, 0,
                            static_cast<UINT>(picture.Height), pixels.data(), &info, DIB_RGB_COLORS);
    }

    TDevicePicture& picture_;
};

} // namespace

std::unique_ptr<TDevicePicturePeer> CreatePeer(TDevicePicture& picture)
{
    return std::make_unique<TWin32DevicePicture>(picture);
}
