#include "vcl/ShellApi.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

namespace {

// The type the desktop files the document under; empty when there is no type database at all.
// Where the database is missing or does not know a compiled help document, its name tells.
QString DesktopType(const QMimeType& type, const QFileInfo& document)
{
    const bool known = type.isValid() && !type.isDefault();
    if (!known && document.suffix().compare(QStringLiteral("chm"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("application/vnd.ms-htmlhelp");
    }
    return type.name();
}

} // namespace

// Linux desktops open documents by type, through xdg-open with an argument list; there is
// no command line to build and no verb or topic to pass. xdg-open itself starts detached and
// cannot tell whether an application took the document, so the type is checked first.
bool OpenWithDesktop(const TShellRequest& request)
{
    const QFileInfo document(QString::fromStdString(request.File));
    if (!document.isFile() || !DesktopCanOpen(request.File)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(document.absoluteFilePath()));
}

bool DesktopCanOpen(const std::string& file)
{
    const QFileInfo document(QString::fromStdString(file));
    const QMimeType type = QMimeDatabase().mimeTypeForFile(document);
    // Web pages need no registered application: xdg-open hands them to the web browser anyway.
    if (type.inherits(QStringLiteral("text/html"))) return true;
    const QString typeName = DesktopType(type, document);
    if (typeName.isEmpty()) return true; // nothing to ask about: opening is simply tried
    // xdg-mime answers from the same associations that xdg-open follows: the name of the
    // default application's desktop entry, or nothing when there is none.
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), typeName});
    if (!query.waitForFinished() || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return true;
    return !query.readAllStandardOutput().trimmed().isEmpty();
}
