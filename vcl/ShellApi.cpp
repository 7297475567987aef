#include "vcl/ShellApi.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

// Linux desktops open documents by type, through xdg-open with an argument list; there is
// no command line to build and no verb or topic to pass.
bool OpenWithDesktop(const TShellRequest& request)
{
    const QFileInfo document(QString::fromStdString(request.File));
    return QDesktopServices::openUrl(QUrl::fromLocalFile(document.absoluteFilePath()));
}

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
