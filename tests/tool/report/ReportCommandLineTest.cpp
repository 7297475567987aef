// vastrel-tool report from outside: several files, the limits, the summary and the page.
#include "tool/ToolRun.h"

#include "support/TempDir.h"
#include "tool/ModelDisplay.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <filesystem>
#include <string>

namespace {

const QString DataDir = VASTREL_DATA_DIR;
const QString Ips = DataDir + "/samples/ips.ini";
const QString Va = DataDir + "/samples/va.ini";

QString Text(const QByteArray& bytes) { return QString::fromUtf8(bytes); }

TEST(VastrelToolReport, ComparesTwoAndThreeFilesSideBySide)
{
    for (const QStringList& files : {QStringList{Ips, Va}, QStringList{Ips, Va, DataDir + "/Vastrel.ini"}}) {
        const ToolRun run = RunTool(QStringList{"report"} + files);
        EXPECT_EQ(run.exitCode, 0) << Text(run.err).toStdString();
        const QStringList lines = Text(run.out).split('\n');
        for (const QString& file : files) {
            EXPECT_TRUE(lines[0].contains(file)) << file.toStdString();
            EXPECT_EQ(Text(run.out).count("  " + file + ": widest angle by colour shift within"), 6) << file.toStdString();
        }
        EXPECT_EQ(lines[1].count("Measured"), files.size());
    }
}

TEST(VastrelToolReport, TheSummaryTakesTheLimitsGiven)
{
    const ToolRun run = RunTool({"report", Ips, Va, "--summary", "--csv", "--max-de00", "1", "--max-duv=0.002", "--max-loss", "5"});
    EXPECT_EQ(run.exitCode, 0) << Text(run.err).toStdString();
    const QStringList lines = Text(run.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], "file,pair,max_de00,max_duv,widest_angle_de00,widest_angle_duv,measured_angles,max_white_loss_percent,"
                        "widest_angle_colour,widest_angle_brightness");
    EXPECT_EQ(lines[1], Ips + ",yellow-green,1.00,0.0020,40,50,0 10 20 30 40 50 60 70,5,50,50");
    EXPECT_TRUE(lines[7].startsWith(Va + ",yellow-green,1.00,0.0020,")) << lines[7].toStdString();
}

struct UsageRow {
    QStringList arguments;
    QString message;
};

TEST(VastrelToolReport, LimitsAndOutputsAreCheckedBeforeAnythingIsRead)
{
    const std::vector<UsageRow> rows = {
        {{"--max-de00", "-1"}, "report: --max-de00 wants a number not below 0, such as 2 or 3.5"},
        {{"--max-de00", "2,5"}, "report: --max-de00 wants a number not below 0, such as 2 or 3.5"},
        {{"--max-de00", "inf"}, "report: --max-de00 wants a number not below 0, such as 2 or 3.5"},
        {{"--max-duv", ""}, "report: --max-duv wants a number not below 0, such as 0.01"},
        {{"--max-loss", "101"}, "report: --max-loss wants a per cent from 0 to 100, such as 50"},
        {{"--html="}, "report: --html needs a file name"},
    };
    for (const UsageRow& row : rows) {
        const ToolRun run = RunTool(QStringList{"report", "missing.ini"} + row.arguments);
        EXPECT_EQ(run.exitCode, 2) << row.arguments.join(' ').toStdString();
        EXPECT_TRUE(Text(run.err).startsWith("vastrel-tool " + row.message)) << Text(run.err).toStdString();
    }
}

TEST(VastrelToolReport, ThePageNeedsNothingElseAndItsPicturesDecode)
{
    const TempDir dir;
    const QString page = QString::fromStdString(dir.Path("cmp.html"));
    const ToolRun run = RunTool({"report", Ips, Va, "--html", page});
    EXPECT_EQ(run.exitCode, 0) << Text(run.err).toStdString();
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());

    const QRegularExpression address(R"((?:src|href)\s*=\s*"([^"]*)\")");
    QList<QSize> sizes;
    for (const QRegularExpressionMatch& match : address.globalMatch(html)) {
        const QString value = match.captured(1);
        ASSERT_TRUE(value.startsWith("data:image/png;base64,")) << value.left(60).toStdString();
        const QImage picture = QImage::fromData(QByteArray::fromBase64(value.mid(22).toLatin1()), "PNG");
        ASSERT_FALSE(picture.isNull());
        sizes.append(picture.size());
    }
    EXPECT_EQ(sizes.size(), 3 + 2 * 2) << "two charts, the diagram, and the window at 0 and 70 degrees per file";
    EXPECT_EQ(sizes.count(QSize(443, 435)), 4);
    EXPECT_EQ(sizes.count(QSize(680, 520)), 2) << "the charts at twice the 340 by 260 CSS pixels they are shown at";
    EXPECT_EQ(sizes.count(QSize(680, 680)), 1) << "the diagram";
    for (const char* outside : {"http:", "https:", "url(", "<link", "<script"}) EXPECT_FALSE(html.contains(outside)) << outside;
    EXPECT_TRUE(html.contains("Modelled on: Vertical alignment (VA) panel.")) << "the file's own comments";
    EXPECT_FALSE(html.contains(DataDir)) << "the files named, never the folders they were read from";
    EXPECT_TRUE(html.contains(QString("vastrel-tool ") + VASTREL_VERSION));
}

TEST(VastrelToolReport, NeverWritesOverAnyFileItReads)
{
    const TempDir dir;
    const std::string contents = "[R]\n50_gradation_0_degree=50\n";
    const QString second = QString::fromStdString(dir.Write("second.ini", contents));
    const std::vector<QStringList> rows = {
        {second, "--png", second},
        {second, "--png", second, "--force"},
        {Ips, second, "--png", second, "--force"},
        {Ips, second, "--html", second, "--force"},
    };
    for (const QStringList& arguments : rows) {
        const ToolRun run = RunTool(QStringList{"report"} + arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        // After the note that the file lacks values.
        const QString refusal = "vastrel-tool report: " + second + ": is the same file as " + second + ", which the command reads; name another file\n";
        EXPECT_TRUE(Text(run.err).endsWith(refusal)) << Text(run.err).toStdString();
        EXPECT_EQ(std::filesystem::file_size(second.toStdString()), contents.size()) << arguments.join(' ').toStdString();
    }
}

TEST(VastrelToolReport, APictureOrAPageSentToStandardOutputTakesTheTablesPlace)
{
    const ToolRun png = RunTool({"report", Ips, "--png", "-"});
    EXPECT_EQ(png.exitCode, 0) << Text(png.err).toStdString();
    EXPECT_FALSE(QImage::fromData(png.out, "PNG").isNull());
    const ToolRun html = RunTool({"report", Ips, "--html", "-"});
    EXPECT_EQ(html.exitCode, 0) << Text(html.err).toStdString();
    EXPECT_TRUE(html.out.startsWith("<!DOCTYPE html>")) << html.out.left(60).toStdString();

    const std::vector<UsageRow> rows = {
        {{"--png", "-", "--html", "-"}, "report: one output at a time goes to standard output"},
        {{"--html", "-", "--csv"}, "report: --html - takes standard output; --csv and --summary choose what goes there otherwise"},
        {{"--png", "-", "--summary"}, "report: --png - takes standard output; --csv and --summary choose what goes there otherwise"},
    };
    for (const UsageRow& row : rows) {
        const ToolRun run = RunTool(QStringList{"report", Ips} + row.arguments);
        EXPECT_EQ(run.exitCode, 2) << row.arguments.join(' ').toStdString();
        EXPECT_TRUE(Text(run.err).startsWith("vastrel-tool " + row.message)) << Text(run.err).toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << row.arguments.join(' ').toStdString();
    }
}

} // namespace

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The model display straight on and dimmed to 60 % at 40 degrees, as ArgyllCMS readings with a white patch:
// white 0.05 + 21.26 + 71.52 + 7.22 cd/m², black 0.05.
struct DisplayReadings {
    TempDir dir;
    std::string straightOn = dir.Write("0.ti3", TModelDisplay().MeasuredTi3({1, 1, 1}, {{255, 255, 255}}, "NORMALIZED_TO_Y_100 \"NO\"\n"));
    std::string at40 = dir.Write("40.ti3", [] {
        TModelDisplay display;
        display.Dim = 0.6;
        return display.MeasuredTi3({1, 1, 1}, {{255, 255, 255}}, "NORMALIZED_TO_Y_100 \"NO\"\n");
    }());
};

TEST(VastrelToolReportReadings, WithoutAMeasurementFileTheFiguresStandAlone)
{
    const DisplayReadings readings;
    const ToolRun run = RunTool({"report", "--reading", Q("0=" + readings.straightOn), "--reading", Q("40=" + readings.at40)});
    EXPECT_EQ(run.exitCode, 0) << Text(run.err).toStdString();
    const QStringList lines = Text(run.out).split('\n');
    ASSERT_GT(lines.size(), 4);
    EXPECT_EQ(lines[0], "Measured from the readings, per viewing angle");
    EXPECT_TRUE(lines[2].startsWith("    0   cd/m²  100.05     0.0  0.0500  1.00    2001:1     2.20     2.20     2.20           —")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("   40   cd/m²   60.03    40.0  0.0300  0.60    2001:1     2.20     2.20     2.20           —")) << lines[3].toStdString();
    EXPECT_TRUE(Text(run.out).contains("readings at 40 degrees: " + Q(readings.at40) + "\n"));
}

TEST(VastrelToolReportReadings, AfterTheReportTheFiguresFollowInItsForm)
{
    const DisplayReadings readings;
    for (const QStringList& form : {QStringList{}, QStringList{"--csv"}, QStringList{"--summary"}}) {
        const ToolRun before = RunTool(QStringList{"report", Ips} + form);
        const ToolRun run = RunTool(QStringList{"report", Ips, "--reading", Q("0=" + readings.straightOn), "--reading",
                                                Q("40=" + readings.at40), "--reading", Q("40=" + readings.at40)} + form);
        EXPECT_EQ(run.exitCode, before.exitCode) << Text(run.err).toStdString();
        ASSERT_TRUE(run.out.startsWith(before.out + "\n")) << form.join(' ').toStdString();
        const QString figures = Text(run.out.mid(before.out.size() + 1));
        const bool csv = form.contains("--csv");
        EXPECT_TRUE(figures.startsWith(csv ? "angle,luminance_unit," : "Measured from the readings")) << figures.toStdString();
        // Two readings of one angle are averaged, and named together.
        EXPECT_TRUE(figures.contains(Q(readings.at40 + " + " + readings.at40))) << figures.toStdString();
    }
}

struct ReadingsUsageRow {
    QStringList arguments;
    QString message;
};

TEST(VastrelToolReportReadings, ReadingsAreCheckedAsFillChecksThem)
{
    const DisplayReadings readings;
    const QString straightOn = Q("0=" + readings.straightOn);
    const QString missing = Q(readings.dir.Path("missing.ti3"));
    const std::vector<ReadingsUsageRow> rows = {
        {{"--reading", "5=" + missing}, "report: --reading wants ANGLE=FILE with ANGLE 0, 10, 20, 30, 40, 50, 60 or 70, not 5="},
        {{"--reading", "40="}, "report: --reading wants ANGLE=FILE with ANGLE"},
        {{"--reading", Q("40=" + readings.at40)}, "report: --reading 0=FILE is needed: the readings straight on are the reference"},
        {{"--reading", straightOn, "--html", Q(readings.dir.Path("page.html"))},
         "report: the picture and the page show measurement files; --reading without one prints the figures alone"},
        {{"--reading", "0=" + missing}, "report: " + missing + ": "},
        {{"--reading", straightOn, "--reading", Q("0=" + readings.dir.Write("0.csv", TModelDisplay().Csv({1, 1, 1})))},
         "report: " + Q(readings.dir.Path("0.csv")) + ": its luminance is on another scale than that of " + Q(readings.straightOn)},
    };
    for (const ReadingsUsageRow& row : rows) {
        const ToolRun run = RunTool(QStringList{"report"} + row.arguments);
        EXPECT_EQ(run.exitCode, 2) << row.arguments.join(' ').toStdString();
        EXPECT_TRUE(Text(run.err).startsWith("vastrel-tool " + row.message)) << Text(run.err).toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << row.arguments.join(' ').toStdString();
    }
}

} // namespace
