#include "vcl/ShellApi.h"

namespace {

std::function<bool(const TShellRequest&)>& Handler()
{
    static std::function<bool(const TShellRequest&)> handler = OpenWithDesktop;
    return handler;
}

} // namespace

bool ShellExecute(const TShellRequest& request)
{
    return Handler()(request);
}

void SetShellHandler(std::function<bool(const TShellRequest&)> handler)
{
    Handler() = handler ? std::move(handler) : OpenWithDesktop;
}
