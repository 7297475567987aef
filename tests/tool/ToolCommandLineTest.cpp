// The built vastrel-tool as a Unix tool: help, version, exit statuses, messages, outputs.
#include "ToolRun.h"

#include "support/TempDir.h"
#include "tools/vastrel-tool/ReportPicture.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const QString ToolFixtures = VASTREL_TOOL_FIXTURES;
const QString DataDir = VASTREL_DATA_DIR;
const QString EveryProblem = ToolFixtures + "/every_problem.ini";

QString Text(const QByteArray& bytes) { return QString::fromUtf8(bytes); }

TEST(VastrelToolCommandLine, HelpAndVersion)
{
    const ToolRun help = RunTool({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(Text(help.out).startsWith("Usage: vastrel-tool COMMAND")) << Text(help.out).toStdString();
    EXPECT_TRUE(help.err.isEmpty());

    const ToolRun version = RunTool({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(Text(version.out), QString("vastrel-tool %1\n").arg(VASTREL_VERSION));

    for (const QString command : {"check", "report", "render", "target", "fill"}) {
        const ToolRun commandHelp = RunTool({command, "--help"});
        EXPECT_EQ(commandHelp.exitCode, 0) << command.toStdString();
        EXPECT_TRUE(Text(commandHelp.out).startsWith("Usage: vastrel-tool " + command + " [options]")) << Text(commandHelp.out).toStdString();
    }
}

struct UsageRow {
    QStringList arguments;
    QString message; // part of what standard error says
};

TEST(VastrelToolCommandLine, UsageErrorsExitWithTwoAndSayWhatIsWrong)
{
    const std::vector<UsageRow> rows = {
        {{}, "Usage: vastrel-tool COMMAND"},
        {{"paint"}, "unknown command 'paint'"},
        {{"check", "--bogus"}, "check: Unknown option 'bogus'"},
        {{"check", "a.ini", "b.ini"}, "check: one file at most"},
        {{"report", "--png"}, "report: Missing value after '--png'"},
        {{"render", "--size", "0x5", "-o", "x.png"}, "render: --size wants WxH"},
        {{"render", "--pair", "cyan", "-o", "x.png"}, "render: --pair wants 0 to 5"},
        {{"render", "--angle", "35", "-o", "x.png"}, "render: --angle wants 0, 10"},
        {{"render", "extra", "-o", "x.png"}, "render: unexpected argument extra"},
    };
    for (const UsageRow& row : rows) {
        const ToolRun run = RunTool(row.arguments);
        EXPECT_EQ(run.exitCode, 2) << row.arguments.join(' ').toStdString();
        EXPECT_TRUE(Text(run.err).contains(row.message)) << Text(run.err).toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << row.arguments.join(' ').toStdString();
    }
}

TEST(VastrelToolCommandLine, AFileThatCannotBeReadIsNamedWithTheReason)
{
    const TempDir dir;
    const QString missing = QString::fromStdString(dir.Path("missing.ini"));
    const QString folder = QString::fromStdString(dir.Path(""));
    for (const QStringList& arguments : {QStringList{"check", missing}, QStringList{"report", missing},
                                         QStringList{"render", "--ini", missing, "-o", QString::fromStdString(dir.Path("x.png"))}}) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(Text(run.err), "vastrel-tool: " + missing + ": No such file or directory\n");
        EXPECT_TRUE(run.out.isEmpty());
    }
    const ToolRun directory = RunTool({"check", folder});
    EXPECT_EQ(directory.exitCode, 2);
    EXPECT_TRUE(Text(directory.err).endsWith(": not a regular file\n")) << Text(directory.err).toStdString();
    EXPECT_FALSE(std::filesystem::exists(dir.Path("x.png")));
}

TEST(VastrelToolCommandLine, CheckExitsWithOneOnProblemsAndZeroOnTheSamples)
{
    const ToolRun problems = RunTool({"check", EveryProblem});
    EXPECT_EQ(problems.exitCode, 1);
    EXPECT_TRUE(Text(problems.out).contains("[R] 255_gradation_0_degree      6  300")) << Text(problems.out).toStdString();
    EXPECT_TRUE(problems.err.isEmpty());

    for (const QString& sample : {DataDir + "/Vastrel.ini", DataDir + "/samples/ips.ini", DataDir + "/samples/va.ini"}) {
        const ToolRun run = RunTool({"check", sample});
        EXPECT_EQ(run.exitCode, 0) << sample.toStdString() << "\n" << Text(run.out).toStdString();
        EXPECT_TRUE(Text(run.out).contains("72 keys: 72 as written"));
    }
    const ToolRun besideTheProgram = RunTool({"check"});
    EXPECT_EQ(besideTheProgram.exitCode, 0);
    EXPECT_TRUE(Text(besideTheProgram.out).contains("/Vastrel.ini\n")) << Text(besideTheProgram.out).toStdString();
}

TEST(VastrelToolCommandLine, NoColourCodesWhenStandardOutputIsNoTerminal)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TERM", "xterm-256color");
    environment.remove("NO_COLOR");
    const ToolRun run = RunTool({"check", EveryProblem}, environment);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(run.out.contains('\033'));
}

TEST(VastrelToolCommandLine, ReportWritesATableCsvAndAPicture)
{
    const ToolRun table = RunTool({"report", DataDir + "/Vastrel.ini"});
    EXPECT_EQ(table.exitCode, 0);
    EXPECT_TRUE(Text(table.out).startsWith("Pair          Angle"));
    EXPECT_TRUE(table.err.isEmpty());

    const TempDir dir;
    const QString png = QString::fromStdString(dir.Path("report.png"));
    const ToolRun csv = RunTool({"report", DataDir + "/samples/ips.ini", "--csv", "--png", png});
    EXPECT_EQ(csv.exitCode, 0) << Text(csv.err).toStdString();
    EXPECT_EQ(Text(csv.out).count('\n'), 49);
    EXPECT_TRUE(Text(csv.out).startsWith("pair,angle,"));

    const QImage picture(png);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), ReportLayout::ImageSize().Width);
    EXPECT_EQ(picture.height(), ReportLayout::ImageSize().Height);
    // yellow-green at 0 degrees: nominal and measured alike on this panel.
    for (const TRect& half : {ReportLayout::NominalHalf(0, 0), ReportLayout::MeasuredHalf(0, 0)})
        EXPECT_EQ(picture.pixel(half.Left + half.Width() / 2, half.Top + half.Height() / 2) & 0xFFFFFF, qRgb(150, 255, 50) & 0xFFFFFF);
}

TEST(VastrelToolCommandLine, ReportPointsToCheckWhenValuesWereSubstituted)
{
    const ToolRun run = RunTool({"report", EveryProblem});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(Text(run.err).contains("'vastrel-tool check' lists them")) << Text(run.err).toStdString();
    EXPECT_TRUE(Text(run.out).contains("yellow-green      0  150 255  50  200 255 200"));
}

TEST(VastrelToolCommandLine, RenderWritesAPngToAFileOrToAPipe)
{
    const TempDir dir;
    const QString file = QString::fromStdString(dir.Path("picture.png"));
    const ToolRun toFile = RunTool({"render", "--size", "300x200", "--ini", DataDir + "/Vastrel.ini", "-o", file});
    EXPECT_EQ(toFile.exitCode, 0) << Text(toFile.err).toStdString();
    EXPECT_TRUE(toFile.out.isEmpty());
    EXPECT_TRUE(toFile.err.isEmpty()) << Text(toFile.err).toStdString();
    EXPECT_EQ(QImage(file).size(), QSize(300, 200));

    const ToolRun toPipe = RunTool({"render", "--ini", DataDir + "/Vastrel.ini"});
    EXPECT_EQ(toPipe.exitCode, 0) << Text(toPipe.err).toStdString();
    EXPECT_EQ(QImage::fromData(toPipe.out, "PNG").size(), QSize(443, 435));
}

TEST(VastrelToolCommandLine, RenderReadsTheFileBesideTheToolUnlessTold)
{
    const QString besideTheTool = QFileInfo(VASTREL_TOOL_PATH).absolutePath() + "/Vastrel.ini";
    const auto picture = [](const QStringList& arguments) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.exitCode, 0) << Text(run.err).toStdString();
        return QImage::fromData(run.out, "PNG").convertToFormat(QImage::Format_RGB32);
    };
    const QImage byDefault = picture({"render", "--angle", "70"});
    ASSERT_FALSE(byDefault.isNull());
    EXPECT_EQ(byDefault, picture({"render", "--angle", "70", "--ini", besideTheTool}));
    EXPECT_NE(byDefault, picture({"render", "--angle", "70", "--ini", DataDir + "/samples/va.ini"}));
}

TEST(VastrelToolCommandLine, NeverWritesTheMeasurementFile)
{
    const TempDir dir;
    const std::string ini = dir.Write("Vastrel.ini", "[R]\n50_gradation_0_degree=50\n");
    for (const QStringList& arguments :
         {QStringList{"render", "--ini", QString::fromStdString(ini), "-o", QString::fromStdString(ini)},
          QStringList{"report", QString::fromStdString(ini), "--png", QString::fromStdString(ini)}}) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(Text(run.err).contains("is the measurement file")) << Text(run.err).toStdString();
        std::ifstream in(ini);
        std::stringstream contents;
        contents << in.rdbuf();
        EXPECT_EQ(contents.str(), "[R]\n50_gradation_0_degree=50\n");
    }
}

} // namespace
