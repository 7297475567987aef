#include "tools/vastrel-tool/CommandLine.h"

#include "vcl/Forms.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

TSubcommandLine::TSubcommandLine(const QString& name, const QString& description) : name_(name)
{
    parser_.setApplicationDescription(description);
    parser_.addOption(QCommandLineOption({"h", "help"}, "Show this help."));
}

std::optional<int> TSubcommandLine::Parse(const QStringList& arguments)
{
    if (!parser_.parse(arguments)) return UsageError(parser_.errorText());
    if (parser_.isSet("help")) {
        // Parsed without an application object, the parser knows no program name.
        std::cout << parser_.helpText().replace("<executable_name>", QString(ToolName) + " " + name_).toStdString();
        return ExitClean;
    }
    return std::nullopt;
}

int TSubcommandLine::UsageError(const QString& message) const
{
    std::cerr << ToolName << " " << name_.toStdString() << ": " << message.toStdString() << "\n"
              << "Try '" << ToolName << " " << name_.toStdString() << " --help'.\n";
    return ExitFailure;
}

int FileError(const std::string& path, const std::string& problem)
{
    std::cerr << ToolName << ": " << path << ": " << problem << "\n";
    return ExitFailure;
}

std::string DescribeFailure(const TIniFileStatus& status)
{
    switch (status.Code) {
    case TIniFileStatus::TCode::Read: return {};
    case TIniFileStatus::TCode::NotARegularFile: return "not a regular file";
    case TIniFileStatus::TCode::CannotOpen:
    case TIniFileStatus::TCode::CannotRead: break;
    }
    return std::strerror(status.SystemError);
}

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

std::optional<std::string> UnreadableMeasurementFile(const std::string& path)
{
    const TIniFileStatus status = TIniFile(path).ReadLines([](const TIniLine&) {});
    if (status.Code == TIniFileStatus::TCode::Read) return std::nullopt;
    return DescribeFailure(status);
}

std::optional<std::string> WritePng(const QImage& image, const std::string& path, const std::string& measurementFile)
{
    if (path.empty()) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        if (!writer.write(image)) return writer.errorString().toStdString();
        std::cout.write(buffer.data().constData(), buffer.data().size());
        std::cout.flush();
        if (!std::cout) return std::string("cannot write to standard output");
        return std::nullopt;
    }
    std::error_code ignored;
    if (std::filesystem::equivalent(path, measurementFile, ignored))
        return std::string("is the measurement file, which this tool never writes");
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return file.errorString().toStdString();
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) return writer.errorString().toStdString();
    if (!file.flush()) return file.errorString().toStdString();
    return std::nullopt;
}

std::optional<std::string> ReadText(const std::string& path, std::string& text)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error) return error.message();
    if (!std::filesystem::is_regular_file(status)) return std::string("not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string(std::strerror(errno));
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return std::string("cannot be read");
    return std::nullopt;
}

std::optional<std::string> WriteText(const std::string& text, const std::string& path, bool force)
{
    if (path.empty()) {
        std::cout << text;
        std::cout.flush();
        if (!std::cout) return std::string("cannot write to standard output");
        return std::nullopt;
    }
    QFile file(QFile::decodeName(path.c_str()));
    // NewOnly refuses an existing file in the same step that creates the new one.
    if (!file.open(force ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (!force && file.exists()) return std::string("exists already; --force writes over it");
        return file.errorString().toStdString();
    }
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) || !file.flush())
        return file.errorString().toStdString();
    return std::nullopt;
}

bool StandardOutputIsTerminal()
{
    return ::isatty(STDOUT_FILENO) == 1;
}

namespace {

// Standard error is for the tool's own messages: Qt's remarks about the session it runs in (no
// runtime folder, no display) are none of the user's business, its failures are.
void ReportQtFailures(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << ToolName << ": " << message.toStdString() << "\n";
}

} // namespace

TDrawingApplication::TDrawingApplication()
{
    // The tool shows no window; it draws the way the window draws, without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(ReportQtFailures);
    application_ = std::make_unique<TApplication>();
    application_->Initialize();
}

TDrawingApplication::~TDrawingApplication() = default;
