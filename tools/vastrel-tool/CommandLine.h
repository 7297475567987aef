// What the subcommands share: their parser, exit statuses, messages and file handling.
#pragma once

#include "vcl/IniFiles.h"

#include <QCommandLineParser>
#include <QImage>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

class TApplication;

enum TExitStatus {
    ExitClean = 0,    // done; for check: every key read as written
    ExitFindings = 1, // check: something substituted, wrapped or ignored; fill: done with warnings
    ExitFailure = 2,  // a usage error, or a file that cannot be read or written
};

inline constexpr const char* ToolName = "vastrel-tool";

// One subcommand's parser: "-h, --help" and whatever options the subcommand adds.
class TSubcommandLine {
public:
    TSubcommandLine(const QString& name, const QString& description);

    QCommandLineParser& Parser() { return parser_; }

    // Parses arguments (the subcommand's name first). Returns an exit status when the command
    // is over already: the help was printed, or a usage error was reported.
    std::optional<int> Parse(const QStringList& arguments);

    // Reports a usage error on standard error and returns ExitFailure.
    int UsageError(const QString& message) const;

private:
    QString name_;
    QCommandLineParser parser_;
};

// Reports "vastrel-tool: FILE: problem" on standard error and returns ExitFailure.
int FileError(const std::string& path, const std::string& problem);

// Why a file could not be read ("No such file or directory", "not a regular file").
std::string DescribeFailure(const TIniFileStatus& status);

// A path from the command line, as bytes for the system.
std::string LocalPath(const QString& path);

// An error message when the measurement file cannot be read, else nothing.
std::optional<std::string> UnreadableMeasurementFile(const std::string& path);

// Writes a PNG to the file, or to standard output when the path is empty. Refuses to write over
// the measurement file. Returns an error message or nothing.
std::optional<std::string> WritePng(const QImage& image, const std::string& path, const std::string& measurementFile);

// Reads a whole regular file into text. Returns an error message or nothing.
std::optional<std::string> ReadText(const std::string& path, std::string& text);

// Writes text to a new file, over an existing one only when forced, or to standard output when
// the path is empty. Returns an error message or nothing.
std::optional<std::string> WriteText(const std::string& text, const std::string& path, bool force);

bool StandardOutputIsTerminal();

// The program's application object for the subcommands that draw, headless unless a platform
// is asked for.
class TDrawingApplication {
public:
    TDrawingApplication();
    ~TDrawingApplication();
    TDrawingApplication(const TDrawingApplication&) = delete;
    TDrawingApplication& operator=(const TDrawingApplication&) = delete;

private:
    std::unique_ptr<TApplication> application_;
};

int RunCheck(const QStringList& arguments);
int RunReport(const QStringList& arguments);
int RunRender(const QStringList& arguments);
int RunTarget(const QStringList& arguments);
int RunFill(const QStringList& arguments);
