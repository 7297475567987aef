// The file watch over Qt's file system watcher (inotify on Linux). Qt forgets a watched file once
// it is removed or renamed, and an editor's save often renames a new file over the old one, so the
// folder is watched too: a change there that gives the name another file (or none) is a change of
// the file, and the file's own watch is moved to whatever now bears the name.
#include "vcl/FileWatch.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <sys/stat.h>

namespace {

// Which file bears the name: changes to the folder that leave it alone concern other files.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

FileIdentity IdentityOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return {};
    return {true, status.st_dev, status.st_ino};
}

class QtFileWatch : public TFileWatch::TPlatformWatch {
public:
    QtFileWatch(TFileWatch& owner, const QString& path) : TPlatformWatch(owner), path_(path)
    {
        wake_.setSingleShot(true);
        QObject::connect(&wake_, &QTimer::timeout, [this] { Woken(); });
        QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, [this] { Look(true); });
        QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] { Look(false); });
    }

    bool Start()
    {
        if (!watcher_.addPath(QFileInfo(path_).absolutePath())) return false;
        identity_ = IdentityOf(path_);
        WatchTheFile();
        return true;
    }

    void WakeAfter(std::chrono::milliseconds delay) override { wake_.start(delay); }

private:
    // A notice for the file itself is always a change; one for the folder only when the name now
    // belongs to another file, or to none.
    void Look(bool aboutTheFile)
    {
        const FileIdentity now = IdentityOf(path_);
        const bool otherFile = now != identity_;
        identity_ = now;
        if (otherFile || !watcher_.files().contains(path_)) WatchTheFile();
        if (aboutTheFile || otherFile) Changed();
    }

    void WatchTheFile()
    {
        if (watcher_.files().contains(path_)) watcher_.removePath(path_);
        if (identity_.exists) watcher_.addPath(path_);
    }

    QString path_;
    FileIdentity identity_;
    QFileSystemWatcher watcher_;
    QTimer wake_;
};

} // namespace

std::unique_ptr<TFileWatch::TPlatformWatch> TFileWatch::StartWatching(const std::string& path, TFileWatch& owner)
{
    auto watch = std::make_unique<QtFileWatch>(owner, QString::fromStdString(path));
    if (!watch->Start()) return nullptr;
    return watch;
}
