#include "vcl/win32/ImagingFactory.h"

Microsoft::WRL::ComPtr<IWICImagingFactory> ImagingFactory()
{
    // Started once and left running: the factory and what it makes are used until the program ends.
    static const HRESULT started = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)started;
    Microsoft::WRL::ComPtr<IWICImagingFactory> factory;
    if (FAILED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)))) return nullptr;
    return factory;
}
