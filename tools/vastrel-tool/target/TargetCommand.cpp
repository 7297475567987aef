// vastrel-tool target [OUT.ti1] [--force]
#include "tools/vastrel-tool/target/TargetCommand.h"

#include "tools/vastrel-tool/cli/ToolFiles.h"
#include "tools/vastrel-tool/cli/ToolMessages.h"
#include "tools/vastrel-tool/target/MeasuringTarget.h"
#include "tools/vastrel-tool/target/TargetFileName.h"

int RunTarget(const std::vector<std::string>& arguments)
{
    const std::string extension(TargetExtension);
    TCommandLine line("target",
        "Writes the measuring target for ArgyllCMS as a " + extension + " file: red, green and blue each alone at\n" +
            TargetLevelsText() + ", then " + MixedPatchesText() + ".\n"
            "'dispread NAME' shows and measures the target NAME" + extension + " and writes the readings to NAME.ti3.\n"
            "Measure the same target straight on and at each angle, keep each angle's .ti3 and turn them\n"
            "into the measurement file with 'vastrel-tool fill'.");
    line.AddOption({.Name = "force", .Short = 0, .ValueName = "", .Description = "Replace an existing file, whole or not at all.", .Default = ""});
    line.AddArgument({"OUT" + extension,
                      "Where to write the target, a new file unless --force; a name without an extension gets " + extension +
                          ". - is standard output, the default.",
                      "[OUT" + extension + "]"});
    if (const auto done = ParseOrFinish(line, arguments)) return *done;
    if (line.Arguments().size() > 1) return UsageError(line.Command(), "one file at most");

    const std::string named = line.Arguments().empty() ? std::string(StandardOutputName) : line.Arguments().front();
    const TOutput output{.Path = OutputPath(TargetFileName(named)), .Force = line.IsSet("force"), .Inputs = {}};
    if (output.Path != OutputPath(named)) PrintMessage(line.Command(), named + " has no extension: writing " + output.Path + ", the file 'dispread " + named + "' reads");
    if (const auto error = WriteOutput(MeasuringTargetText(), output)) return FileError(line.Command(), OutputName(output), *error);
    return ExitClean;
}
