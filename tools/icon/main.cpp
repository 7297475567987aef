// vastrel-icon: draws the application icon and writes the files the program and the desktop use.
#include "tools/icon/IcoFile.h"
#include "tools/icon/MonitorIcon.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view Usage =
    "Usage: vastrel-icon FOLDER [SIZE...]\n"
    "\n"
    "Draws the application icon and writes vastrel-SIZE.png for each SIZE (default: 16 24 32 48\n"
    "64 128 256) and vastrel.ico with the sizes 48, 32, 24 and 16 into FOLDER.\n";

// The sizes of the window icon, in one file for systems that take icons that way.
constexpr int IcoSizes[] = {48, 32, 24, 16};
constexpr int DefaultSizes[] = {16, 24, 32, 48, 64, 128, 256};

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || std::string_view(argv[1]) == "--help") {
        std::cerr << Usage;
        return argc < 2 ? 2 : 0;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        std::cerr << "vastrel-icon: no folder " << argv[1] << '\n';
        return 1;
    }

    std::vector<int> sizes(std::begin(DefaultSizes), std::end(DefaultSizes));
    if (argc > 2) sizes.clear();
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 1024) {
            std::cerr << "vastrel-icon: size " << argv[i] << " is not between 16 and 1024\n";
            return 2;
        }
        sizes.push_back(size);
    }

    for (const int size : sizes) {
        const QString name = folder.filePath(QStringLiteral("vastrel-%1.png").arg(size));
        if (!DrawMonitorIcon(size).save(name, "PNG")) {
            std::cerr << "vastrel-icon: cannot write " << name.toStdString() << '\n';
            return 1;
        }
    }

    std::vector<QImage> icoImages;
    for (const int size : IcoSizes) icoImages.push_back(DrawMonitorIcon(size));
    QFile ico(folder.filePath(QStringLiteral("vastrel.ico")));
    if (!ico.open(QIODevice::WriteOnly) || ico.write(EncodeIco(icoImages)) < 0) {
        std::cerr << "vastrel-icon: cannot write " << ico.fileName().toStdString() << '\n';
        return 1;
    }
    return 0;
}
