// vastrel-tool target [OUT.ti1]
#include "tools/vastrel-tool/CommandLine.h"
#include "tools/vastrel-tool/MeasuringTarget.h"

int RunTarget(const QStringList& arguments)
{
    TSubcommandLine line("target",
        "Writes the measuring target for ArgyllCMS: red, green and blue each alone at 0, 5, 10, ... 50,\n"
        "60, 70, ... 250 and 255, as a .ti1 file. 'dispread NAME' shows and measures the target NAME.ti1\n"
        "and writes the readings to NAME.ti3. Measure the same target straight on and at each angle,\n"
        "keep each angle's .ti3 and turn them into the measurement file with 'vastrel-tool fill'.");
    line.Parser().addPositionalArgument("OUT.ti1", "Where to write the target (default: standard output).", "[OUT.ti1]");
    line.Parser().addOption(QCommandLineOption("force", "Write over an existing file."));
    if (const auto done = line.Parse(arguments)) return *done;
    const QStringList files = line.Parser().positionalArguments();
    if (files.size() > 1) return line.UsageError("one file at most");

    const std::string output = files.isEmpty() ? std::string() : LocalPath(files.front());
    if (const auto error = WriteText(MeasuringTargetText(), output, line.Parser().isSet("force")))
        return FileError(output.empty() ? "standard output" : output, *error);
    return ExitClean;
}
