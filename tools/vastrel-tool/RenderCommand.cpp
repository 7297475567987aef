// vastrel-tool render [--size WxH] [--scale R] [--pair N|NAME] [--angle DEG] [--ini FILE] [-o OUT.png]
#include "picture/GradationLevels.h"
#include "tools/vastrel-tool/CommandLine.h"
#include "tools/vastrel-tool/PictureRender.h"
#include "tools/vastrel-tool/RenderOptions.h"

int RunRender(const QStringList& arguments)
{
    TSubcommandLine line("render",
        "Draws the main window's picture for a size and a selection, as the window draws it, into a PNG\n"
        "file, or to standard output when no file is named and standard output is no terminal.");
    QCommandLineParser& parser = line.Parser();
    parser.addOption(QCommandLineOption("size", "The picture's size (default 443x435).", "WxH", "443x435"));
    parser.addOption(QCommandLineOption("scale", "Screen pixels per pixel of the window, as on a high-density screen (default 1).", "R", "1"));
    parser.addOption(QCommandLineOption("pair", "The colour pair: 0 (yellow-green, the default) to 5 (red-yellow), or its name.", "N|NAME", "0"));
    parser.addOption(QCommandLineOption("angle", "The viewing angle in degrees: 0, 10, ... 70 (default 0).", "DEG", "0"));
    parser.addOption(QCommandLineOption("ini", "The measurement file (default: Vastrel.ini beside the program).", "FILE"));
    parser.addOption(QCommandLineOption({"o", "output"}, "Write the PNG to <file>.", "file"));
    if (const auto done = line.Parse(arguments)) return *done;
    if (!parser.positionalArguments().isEmpty()) return line.UsageError("unexpected argument " + parser.positionalArguments().front());

    const auto size = ParsePictureSize(parser.value("size").toStdString());
    if (!size) return line.UsageError("--size wants WxH, each side from 1 to " + QString::number(LargestPictureSide));
    bool scaleIsNumber = false;
    const qreal scale = parser.value("scale").toDouble(&scaleIsNumber);
    if (!scaleIsNumber || scale < 1 || scale > 4) return line.UsageError("--scale wants a ratio from 1 to 4, such as 1.5 or 2");
    const auto pair = ParsePair(parser.value("pair").toStdString());
    if (!pair) return line.UsageError("--pair wants 0 to 5 or a pair's name, such as yellow-green");
    const auto angle = ParseAngle(parser.value("angle").toStdString());
    if (!angle) return line.UsageError("--angle wants 0, 10, 20, 30, 40, 50, 60 or 70");
    const std::string output = parser.isSet("output") ? LocalPath(parser.value("output")) : std::string();
    if (parser.isSet("output") && output.empty()) return line.UsageError("-o needs a file name");
    if (output.empty() && StandardOutputIsTerminal()) return line.UsageError("name a file with -o rather than send a PNG to the terminal");

    const std::string ini = parser.isSet("ini") ? LocalPath(parser.value("ini")) : MeasurementFilePath();
    if (const auto problem = UnreadableMeasurementFile(ini)) return FileError(ini, *problem);

    const TDrawingApplication application;
    const QImage picture = RenderPicture(QSize(size->Width, size->Height), {*pair, *angle, ini}, scale);
    if (const auto error = WritePng(picture, output, ini)) return FileError(output.empty() ? "standard output" : output, *error);
    return ExitClean;
}
