// vastrel-logo: writes logo.png and logo@2x.png of the About window into a folder.
#include "tools/logo/Logo.h"

#include <QDir>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: vastrel-logo FOLDER\nWrites FOLDER/logo.png (%dx%d) and FOLDER/logo@2x.png.\n",
                     LogoWidth, LogoHeight);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const auto& [scale, name] : {std::pair{1, "logo.png"}, std::pair{2, "logo@2x.png"}}) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        if (!DrawLogo(scale).save(path, "PNG")) {
            std::fprintf(stderr, "vastrel-logo: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
