// The system's imaging component (WIC), which decodes the pictures linked into the program and
// encodes bitmaps as PNG files.
#pragma once

#include <wincodec.h>
#include <wrl/client.h>

// The imaging factory, with COM started on this thread first; nullptr when the system has none.
Microsoft::WRL::ComPtr<IWICImagingFactory> ImagingFactory();
