// vastrel-tool target [OUT.ti1] [--force]
// vastrel-tool target --frames DIR [--size WxH] [--force]
#include "tools/vastrel-tool/target/TargetCommand.h"

#include "tools/vastrel-tool/cli/MeasurementValues.h"
#include "tools/vastrel-tool/cli/ToolFiles.h"
#include "tools/vastrel-tool/cli/ToolMessages.h"
#include "tools/vastrel-tool/target/MeasuringTarget.h"
#include "tools/vastrel-tool/target/PhotoFrameFiles.h"
#include "tools/vastrel-tool/target/PhotoFrames.h"
#include "tools/vastrel-tool/target/TargetFileName.h"

namespace {

const std::string DefaultFramesSize = std::to_string(photo_frame::DefaultFilesWidth) + "x" + std::to_string(photo_frame::DefaultFilesHeight);

int WriteFrames(const TCommandLine& line)
{
    if (!line.Arguments().empty()) return UsageError(line.Command(), "--frames writes the frames alone, no " + std::string(TargetExtension) + " file");
    const auto size = ParseWidthByHeight(line.Value("size"), photo_frame::MinimumSide, photo_frame::LargestSide);
    if (!size)
        return UsageError(line.Command(), "--size wants WxH, each side from " + std::to_string(photo_frame::MinimumSide) + " to " +
                                              std::to_string(photo_frame::LargestSide) + ", not '" + line.Value("size") + "'");
    if (const auto error = photo_frame::WriteFrameFiles(line.Value("frames"), size->Width, size->Height, line.IsSet("force"))) {
        PrintMessage(line.Command(), *error);
        return ExitFailure;
    }
    return ExitClean;
}

} // namespace

int RunTarget(const std::vector<std::string>& arguments)
{
    const std::string extension(TargetExtension);
    TCommandLine line("target",
        "Writes the measuring target for ArgyllCMS as a " + extension + " file: red, green and blue each alone at\n" +
            TargetLevelsText() + ", then " + MixedPatchesText() + ".\n"
            "'dispread NAME' shows and measures the target NAME" + extension + " and writes the readings to NAME.ti3.\n"
            "Measure the same target straight on and at each angle, keep each angle's .ti3 and turn them\n"
            "into the measurement file with 'vastrel-tool fill'.\n"
            "With --frames, writes the same patches as the photo target instead: one PNG picture a frame, in\n"
            "the order the measuring screen vastrel-screen shows them and numbered as it counts them, each the\n"
            "pixels it shows on a screen of that size.");
    line.AddOption({.Name = "force", .Short = 0, .ValueName = "",
                    .Description = "Replace an existing file, whole or not at all; with --frames, the frame files there.", .Default = ""});
    const int frames = static_cast<int>(PhotoTargetFrames().size());
    line.AddOption({.Name = "frames", .Short = 0, .ValueName = "DIR",
                    .Description = "Write the photo target's " + std::to_string(frames) + " frames into DIR (made when missing): " +
                                   photo_frame::FrameFileName(0, frames) + " to " + photo_frame::FrameFileName(frames - 1, frames) +
                                   ", the frames vastrel-screen shows, numbered as it counts them.",
                    .Default = ""});
    line.AddOption({.Name = "size", .Short = 0, .ValueName = "WxH",
                    .Description = "With --frames: the screen's size in pixels, each side from " + std::to_string(photo_frame::MinimumSide) + " to " +
                                   std::to_string(photo_frame::LargestSide) + " (default " + DefaultFramesSize + ").",
                    .Default = DefaultFramesSize});
    line.AddArgument({"OUT" + extension,
                      "Where to write the target, a new file unless --force; a name without an extension gets " + extension +
                          ". - is standard output, the default.",
                      "[OUT" + extension + "]"});
    if (const auto done = ParseOrFinish(line, arguments)) return *done;
    if (line.IsSet("frames")) return WriteFrames(line);
    if (line.IsSet("size")) return UsageError(line.Command(), "--size is the frames' size and goes with --frames");
    if (line.Arguments().size() > 1) return UsageError(line.Command(), "one file at most");

    const std::string named = line.Arguments().empty() ? std::string(StandardOutputName) : line.Arguments().front();
    const TOutput output{.Path = OutputPath(TargetFileName(named)), .Force = line.IsSet("force"), .Inputs = {}};
    if (output.Path != OutputPath(named)) PrintMessage(line.Command(), named + " has no extension: writing " + output.Path + ", the file 'dispread " + named + "' reads");
    if (const auto error = WriteOutput(MeasuringTargetText(), output)) return FileError(line.Command(), OutputName(output), *error);
    return ExitClean;
}
