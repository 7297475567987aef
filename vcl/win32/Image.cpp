#include "vcl/Image.h"

#include "vcl/win32/Graphics.h"
#include "vcl/win32/ImagingFactory.h"
#include "vcl/win32/Win32Peer.h"

#include <cstring>

namespace {

// The version of the picture drawn for the screen's density, or else the densest there is.
const TPictureFile* FileFor(const TPictureResource& picture, double ratio)
{
    const TPictureFile* fitting = nullptr;
    const TPictureFile* densest = nullptr;
    for (const TPictureFile& file : picture.Files) {
        if (!densest || file.Scale > densest->Scale) densest = &file;
        if (file.Scale >= ratio - 1e-6 && (!fitting || file.Scale < fitting->Scale)) fitting = &file;
    }
    return fitting ? fitting : densest;
}

// Decodes the PNG file with the system's imaging component into a bitmap of its pixels.
TBitmap Decode(const TPictureFile& file)
{
    using Microsoft::WRL::ComPtr;
    const ComPtr<IWICImagingFactory> factory = ImagingFactory();
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    UINT width = 0;
    UINT height = 0;
    if (!factory || FAILED(factory->CreateStream(&stream))
        || FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(file.Png.data()), static_cast<DWORD>(file.Png.size())))
        || FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder))
        || FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory->CreateFormatConverter(&converter))
        || FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0, WICBitmapPaletteTypeCustom))
        || FAILED(converter->GetSize(&width, &height)))
        return {};
    TBitmap bitmap(static_cast<int>(width), static_cast<int>(height), clWhite);
    DIBSECTION section;
    if (!::GetObjectW(Win32Bitmap(bitmap), sizeof(section), &section)) return {};
    const UINT stride = width * 4;
    if (FAILED(converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(section.dsBm.bmBits)))) return {};
    return bitmap;
}

// Shows the drawn bitmap, or else the designed picture, at the top-left corner, one bitmap pixel on
// each screen pixel.
class TWin32Image final : public TWin32Peer<TImagePeer> {
public:
    explicit TWin32Image(TImage& image) : TWin32Peer(image), image_(image) {}

    double PixelRatio() const override { return Scale(); }

    void DecodePicture(const TPictureResource* picture) override
    {
        const TPictureFile* file = picture ? FileFor(*picture, Scale()) : nullptr;
        picture_ = file ? Decode(*file) : TBitmap();
        pictureScale_ = file ? file->Scale : 1;
    }

    void PaintIn(HDC dc, const RECT& r) override
    {
        FillWith(dc, r, image_.Parent() ? image_.Parent()->Color() : clBtnFace);
        image_.Painting();
        const HDC source = ::CreateCompatibleDC(dc);
        if (!image_.Bitmap().Empty()) {
            const HGDIOBJ previous = ::SelectObject(source, Win32Bitmap(image_.Bitmap()));
            ::BitBlt(dc, 0, 0, image_.Bitmap().Width(), image_.Bitmap().Height(), source, 0, 0, SRCCOPY);
            ::SelectObject(source, previous);
        } else if (!picture_.Empty()) {
            // The picture keeps its size in layout pixels; a version drawn for this very density
            // goes on unchanged.
            const double stretch = Scale() / pictureScale_;
            const HGDIOBJ previous = ::SelectObject(source, Win32Bitmap(picture_));
            ::SetStretchBltMode(dc, HALFTONE);
            ::StretchBlt(dc, 0, 0, Scaled(picture_.Width(), stretch), Scaled(picture_.Height(), stretch), source, 0, 0, picture_.Width(),
                         picture_.Height(), SRCCOPY);
            ::SelectObject(source, previous);
        }
        ::DeleteDC(source);
    }

private:
    TImage& image_;
    TBitmap picture_;
    int pictureScale_ = 1;
};

} // namespace

std::unique_ptr<TImagePeer> CreatePeer(TImage& image)
{
    return std::make_unique<TWin32Image>(image);
}
