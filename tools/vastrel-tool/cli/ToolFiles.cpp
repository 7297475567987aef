#include "tools/vastrel-tool/cli/ToolFiles.h"

#include "vcl/NewFile.h"
#include "vcl/RenameFile.h"
#include "vcl/SysUtils.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>

namespace {

const std::string ExistsAlready = "exists already; add --force to write over it";

// Names tried for a temporary file before giving up: another may be writing beside it.
constexpr int TemporaryNameTries = 100;

std::string SystemError()
{
    return errno != 0 ? std::strerror(errno) : "cannot be opened";
}

// A new file in the folder, named so that nobody takes it for the output; nullptr with errno set
// when none can be made.
std::FILE* CreateTemporaryFile(const std::filesystem::path& folder, std::filesystem::path& made)
{
    std::random_device random;
    for (int attempt = 0; attempt < TemporaryNameTries; ++attempt) {
        made = folder / (".vastrel-tool-" + std::to_string(random()) + ".tmp");
        errno = 0;
        if (std::FILE* file = CreateNewFile(made)) return file;
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

// The file a link leads to, so that replacing it keeps the link; the path itself otherwise.
std::filesystem::path FileALinkLeadsTo(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
    std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? path : target;
}

} // namespace

std::filesystem::path Utf8Path(const std::string& path)
{
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

std::string DescribeFailure(const TIniFileStatus& status)
{
    switch (status.Code) {
    case TIniFileStatus::TCode::Read: return {};
    case TIniFileStatus::TCode::NotARegularFile: return "not a regular file";
    case TIniFileStatus::TCode::CannotOpen:
    case TIniFileStatus::TCode::CannotRead: break;
    }
    return SysErrorMessage(status.SystemError);
}

std::optional<std::string> UnreadableMeasurementFile(const std::string& path)
{
    const TIniFileStatus status = TIniFile(path).ReadLines([](const TIniLine&) {});
    if (status.Code == TIniFileStatus::TCode::Read) return std::nullopt;
    return DescribeFailure(status);
}

std::optional<std::string> ReadText(const std::string& path, std::string& text)
{
    std::error_code error;
    const auto status = std::filesystem::status(Utf8Path(path), error);
    if (error) return error.message();
    if (!std::filesystem::is_regular_file(status)) return std::string("not a regular file");
    errno = 0;
    std::ifstream in(Utf8Path(path), std::ios::binary);
    if (!in) return SystemError();
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return std::string("cannot be read");
    return std::nullopt;
}

std::string OutputPath(const std::string& named)
{
    return named == StandardOutputName ? std::string() : named;
}

std::optional<std::string> OutputProblem(const TOutput& output)
{
    if (output.Path.empty()) return std::nullopt;
    const std::filesystem::path path = Utf8Path(output.Path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!path.has_filename() || std::filesystem::is_directory(status)) return std::string("is a folder; name a file");
    for (const std::string& input : output.Inputs)
        if (std::filesystem::equivalent(path, Utf8Path(input), error)) return "is the same file as " + input + ", which the command reads; name another file";
    // A device or a pipe is no file to replace.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return std::string("is not a regular file; name a file");
    if (!output.Force && std::filesystem::exists(std::filesystem::symlink_status(path, error))) return ExistsAlready;
    return std::nullopt;
}

std::optional<std::string> WriteOutput(std::string_view bytes, const TOutput& output)
{
    if (output.Path.empty()) {
        std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::cout.flush();
        if (!std::cout) return std::string("cannot write to standard output");
        return std::nullopt;
    }
    if (auto problem = OutputProblem(output)) return problem;
    return WriteFileWhole(Utf8Path(output.Path), output.Force,
                          [&](std::FILE* file) { return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size(); });
}

std::optional<std::string> WriteFileWhole(const std::filesystem::path& path, bool replace, const std::function<bool(std::FILE*)>& write)
{
    const std::filesystem::path target = replace ? FileALinkLeadsTo(path) : path;
    std::filesystem::path temporary;
    std::FILE* file = CreateTemporaryFile(target.parent_path(), temporary);
    if (!file) return SystemError();
    const bool written = write(file) && FlushToDisk(file);
    const bool closed = std::fclose(file) == 0;
    std::error_code ignored;
    if (!written || !closed) {
        std::filesystem::remove(temporary, ignored);
        return std::string("cannot be written");
    }
    const TRenameResult renamed = replace ? RenameReplacing(temporary, target) : RenameToNewName(temporary, target);
    if (renamed.Outcome == TRenameResult::TOutcome::Renamed) return std::nullopt;
    std::filesystem::remove(temporary, ignored);
    return renamed.Outcome == TRenameResult::TOutcome::SomethingThere ? ExistsAlready : SysErrorMessage(renamed.SystemError);
}

std::string OutputName(const TOutput& output)
{
    return output.Path.empty() ? "standard output" : output.Path;
}

bool StandardOutputIsTerminal()
{
    return ::isatty(STDOUT_FILENO) == 1;
}

bool StandardErrorIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1;
}
