// The files the commands read and write. Paths are UTF-8 as the command line gives them. A file is
// written whole or not at all: into a temporary file beside it, renamed into its place when
// complete. No command writes over an existing file unless forced, and none ever over a file it
// reads.
#pragma once

#include "vcl/IniFiles.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The path for the system: UTF-8 read as UTF-8 whatever the system's own code page.
std::filesystem::path Utf8Path(const std::string& path);

// Why a file could not be read ("No such file or directory", "not a regular file").
std::string DescribeFailure(const TIniFileStatus& status);

// Why the measurement file cannot be read, or nothing when it can.
std::optional<std::string> UnreadableMeasurementFile(const std::string& path);

// Reads a whole regular file into text. Returns why it could not, or nothing.
std::optional<std::string> ReadText(const std::string& path, std::string& text);

// The name that stands for standard output where a command takes an output file.
inline constexpr std::string_view StandardOutputName = "-";

struct TOutput {
    std::string Path;                // empty: standard output
    bool Force = false;              // an existing file may be replaced
    std::vector<std::string> Inputs; // the files the command reads, which it never writes
};

// The output's path as the command line names it: StandardOutputName is standard output (empty).
std::string OutputPath(const std::string& named);

// Why the output cannot be written, found before anything is made: a folder, no regular file, one
// of the inputs, or a file already there without Force. Nothing when it may be written.
std::optional<std::string> OutputProblem(const TOutput& output);

// Writes the bytes as the output says, after OutputProblem. Returns why they could not be written,
// or nothing.
std::optional<std::string> WriteOutput(std::string_view bytes, const TOutput& output);

// Makes the file at `path` from what `write` puts into a temporary file beside it (true when all
// went in), renamed into its place when whole. Without `replace` a file there, even one that
// appeared while writing, is left as it is; with it, a file is replaced in one step and a link
// keeps leading where it did, to the new file. On any failure the file at `path` is as it was and
// the temporary file is gone. Returns why it failed, or nothing.
std::optional<std::string> WriteFileWhole(const std::filesystem::path& path, bool replace, const std::function<bool(std::FILE*)>& write);

// What a message calls the output: its path, or "standard output".
std::string OutputName(const TOutput& output);

bool StandardOutputIsTerminal();
bool StandardErrorIsTerminal();
