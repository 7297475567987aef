// vastrel-tool target and fill as a user runs them: where the output goes, what is never
// overwritten, the exit statuses and the messages, and a file the check reads as written.
#include "tool/ToolRun.h"

#include "support/TempDir.h"
#include "tool/fill/ModelAngles.h"

#include <gtest/gtest.h>

#include <QString>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

namespace {

QString Text(const QByteArray& bytes) { return QString::fromUtf8(bytes); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// Readings of the model display at 0 and 40 degrees, as a .ti3 and as CSV.
struct Readings {
    TempDir dir;
    std::string straightOn = dir.Write("0.ti3", TModelDisplay().Ti3({1, 1, 1}));
    std::string at40 = dir.Write("40.csv", TModelDisplay().Csv({1.16, 0.92, 1.22}));
};

TEST(FillCommandLine, WritesToStandardOutputWithoutOAndWarnsOfMissingAngles)
{
    const Readings readings;
    const ToolRun run = RunTool({"fill", "--reading", Q("0=" + readings.straightOn), "--reading", Q("40=" + readings.at40)});
    EXPECT_EQ(run.exitCode, 1) << Text(run.err).toStdString();
    EXPECT_TRUE(Text(run.out).startsWith("; Made by vastrel-tool fill")) << Text(run.out).toStdString();
    EXPECT_TRUE(Text(run.out).contains("\n[G]\n50_gradation_0_degree=50\n")) << Text(run.out).toStdString();
    EXPECT_TRUE(Text(run.out).contains("\n150_gradation_40_degree=")) << Text(run.out).toStdString();
    const QStringList warnings = Text(run.err).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(warnings.size(), 6) << Text(run.err).toStdString();
    EXPECT_EQ(warnings[0], "vastrel-tool fill: no readings at 10 degrees: its keys are left out, the program shows 200 there");
}

TEST(FillCommandLine, AllAnglesWriteAFileTheCheckReadsAsWrittenAndNeverOverwriteUnlessForced)
{
    const Readings readings;
    QStringList arguments = {"fill"};
    for (std::size_t a = 0; a < AngleDegrees.size(); ++a) {
        const std::string degrees = std::to_string(AngleDegrees[a]);
        const std::string file = a == 0 ? readings.straightOn : a == 4 ? readings.at40 : readings.dir.Write(degrees + ".ti3", TModelDisplay().Ti3(Powers[a]));
        arguments << "--reading" << Q(degrees + "=" + file);
    }
    const std::string output = readings.dir.Path("Vastrel.ini");

    const ToolRun written = RunTool(arguments + QStringList{"-o", Q(output)});
    EXPECT_EQ(written.exitCode, 0) << Text(written.err).toStdString();
    EXPECT_TRUE(written.out.isEmpty());
    EXPECT_EQ(Text(written.err), Q("vastrel-tool fill: wrote " + output + ": 72 keys at 0-70 degrees, no warnings\n"));
    const std::string file = Contents(output);

    const ToolRun check = RunTool({"check", Q(output)});
    EXPECT_EQ(check.exitCode, 0) << Text(check.out).toStdString();
    EXPECT_TRUE(Text(check.out).contains("72 keys: 72 as written")) << Text(check.out).toStdString();

    readings.dir.Write("Vastrel.ini", "[R]\n");
    const ToolRun refused = RunTool(arguments + QStringList{"-o", Q(output)});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(Text(refused.err), Q("vastrel-tool fill: " + output + ": exists already; add --force to write over it\n"));
    EXPECT_EQ(Contents(output), "[R]\n");

    const ToolRun forced = RunTool(arguments + QStringList{"-o", Q(output), "--force"});
    EXPECT_EQ(forced.exitCode, 0) << Text(forced.err).toStdString();
    EXPECT_EQ(Contents(output), file);
}

TEST(FillCommandLine, NeverWritesOverAReadingsFileWhateverTheForceOrTheSpelling)
{
    const Readings readings;
    const std::string straightOn = Contents(readings.straightOn);
    const std::string at40 = Contents(readings.at40);
    std::filesystem::create_directory(readings.dir.Path("sub"));
    const std::vector<std::tuple<std::string, std::string, QStringList>> rows = {
        {readings.straightOn, readings.straightOn, {}},
        {readings.at40, readings.at40, {"--force"}},
        {readings.dir.Path("sub/../40.csv"), readings.at40, {"--force"}},
    };
    for (const auto& [output, reading, extra] : rows) {
        const ToolRun run = RunTool(QStringList{"fill", "--reading", Q("0=" + readings.straightOn), "--reading", Q("40=" + readings.at40),
                                                "-o", Q(output)} + extra);
        EXPECT_EQ(run.exitCode, 2) << output;
        EXPECT_EQ(Text(run.err), Q("vastrel-tool fill: " + output + ": is the same file as " + reading + ", which the command reads; name another file\n"));
        EXPECT_EQ(Contents(readings.straightOn), straightOn) << output;
        EXPECT_EQ(Contents(readings.at40), at40) << output;
    }
}

struct UsageRow {
    QStringList arguments;
    QString message;
};

TEST(FillCommandLine, UsageErrorsExitWithTwoAndWriteNothing)
{
    const Readings readings;
    const QString zero = Q("0=" + readings.straightOn);
    const std::vector<UsageRow> rows = {
        {{"fill"}, "fill: --reading 0=FILE or --photos 0=PATH is needed: the readings straight on are the reference"},
        {{"fill", "--reading", Q("40=" + readings.at40)}, "fill: --reading 0=FILE or --photos 0=PATH is needed"},
        {{"fill", "--reading", zero, "--reading", "35=x.ti3"}, "fill: --reading wants ANGLE=FILE with ANGLE 0, 10, 20, 30, 40, 50, 60 or 70, not 35=x.ti3"},
        {{"fill", "--reading", Q(readings.straightOn)}, "fill: --reading wants ANGLE=FILE"},
        {{"fill", "--reading", "0="}, "fill: --reading wants ANGLE=FILE"},
        {{"fill", "--reading", zero, "-o", ""}, "fill: -o needs a file name"},
        {{"fill", "--reading", zero, "extra"}, "fill: unexpected argument extra"},
        {{"fill", "--reading", zero, "--display", ""}, "fill: --display needs a name"},
        {{"fill", "--reading", zero, "--note", "one", "--note", ""}, "fill: --note needs a text"},
        {{"target", "a.ti1", "b.ti1"}, "target: one file at most"},
    };
    for (const UsageRow& row : rows) {
        const ToolRun run = RunTool(row.arguments);
        EXPECT_EQ(run.exitCode, 2) << row.arguments.join(' ').toStdString();
        EXPECT_TRUE(Text(run.err).contains(row.message)) << Text(run.err).toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << row.arguments.join(' ').toStdString();
    }
}

TEST(FillCommandLine, AReadingsFileThatCannotBeReadIsNamedWithTheReason)
{
    const Readings readings;
    const std::string missing = readings.dir.Path("missing.ti3");
    const std::string broken = readings.dir.Write("broken.csv", "channel,level,Y\nR,10,bright\n");
    const std::string output = readings.dir.Path("Vastrel.ini");
    const std::vector<std::pair<std::string, std::string>> rows = {
        {missing, "No such file or directory"},
        {readings.dir.Path(""), "not a regular file"},
        {broken, "line 2: Y 'bright' is no number"},
        {readings.dir.Write("photo.jpg", "\xFF\xD8\xFF\xE0\x00\x10JFIF\x1B[2J"), "a binary file (JPEG picture?), not readings\n"},
        {readings.dir.Write("bell.csv", "channel,level,Y\nR,0,\x07\x1B[2J\n"), "line 2: Y '\\x07\\x1B[2J' is no number\n"},
    };
    for (const auto& [file, reason] : rows) {
        const ToolRun run = RunTool({"fill", "--reading", Q("0=" + readings.straightOn), "--reading", Q("10=" + file), "-o", Q(output)});
        EXPECT_EQ(run.exitCode, 2) << file;
        EXPECT_TRUE(Text(run.err).startsWith(Q("vastrel-tool fill: " + file + ": "))) << Text(run.err).toStdString();
        EXPECT_TRUE(Text(run.err).contains(Q(reason))) << Text(run.err).toStdString();
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

TEST(FillCommandLine, ReadingsOfOneAngleMayBeGivenMoreThanOnce)
{
    const Readings readings;
    const ToolRun run = RunTool({"fill", "--reading", Q("0=" + readings.straightOn), "--reading", Q("40=" + readings.at40),
                                 "--reading", Q("40=" + readings.at40)});
    EXPECT_EQ(run.exitCode, 1) << Text(run.err).toStdString();
    EXPECT_FALSE(Text(run.err).contains("twice")) << Text(run.err).toStdString();
    EXPECT_TRUE(Text(run.out).contains(";   40 degrees: 40.csv\n;   40 degrees: 40.csv\n"))
        << Text(run.out).toStdString();
    EXPECT_TRUE(Text(run.out).contains("\n150_gradation_40_degree=")) << Text(run.out).toStdString();
}

TEST(FillCommandLine, WithOItEndsSayingWhatItWrote)
{
    const Readings readings;
    const std::string output = readings.dir.Path("Vastrel.ini");
    const ToolRun run = RunTool({"fill", "--reading", Q("0=" + readings.straightOn), "--reading", Q("40=" + readings.at40), "-o", Q(output)});
    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = Text(run.err).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 7) << Text(run.err).toStdString();
    EXPECT_EQ(lines.back(), Q("vastrel-tool fill: wrote " + output + ": 18 keys at 0 and 40 degrees, 6 warnings"));
}

TEST(FillCommandLine, TheDisplayAndTheNotesHeadTheFileAndTheReadingsAreNamedByFileName)
{
    const Readings readings;
    const ToolRun run = RunTool({"fill", "--reading", Q("0=" + readings.straightOn), "--display", "Office \"TN\" 24", "--note", "hood on",
                                 "--note", "two\nlines"});
    EXPECT_TRUE(Text(run.out).startsWith("; Display: Office \"TN\" 24\n; Note: hood on\n; Note: two lines\n"
                                         "; Made by vastrel-tool fill from the readings\n;   0 degrees: 0.ti3\n\n[R]\n"))
        << Text(run.out).toStdString();
}

// The model display's readings at every angle, dimming with it, each file named after its angle.
QStringList DimmingReadings(const TempDir& dir, const std::vector<std::pair<int, int>>& exchanged = {})
{
    std::vector<std::string> texts = ModelTexts(false, {}, ModelDimming);
    for (const auto& [first, second] : exchanged) std::swap(texts[static_cast<std::size_t>(first / 10)], texts[static_cast<std::size_t>(second / 10)]);
    QStringList arguments = {"fill"};
    for (std::size_t a = 0; a < AngleDegrees.size(); ++a) {
        const std::string degrees = std::to_string(AngleDegrees[a]);
        arguments << "--reading" << Q(degrees + "=" + dir.Write(degrees + ".ti3", texts[a]));
    }
    return arguments;
}

TEST(FillCommandLine, ReadingsStraightOnSwappedWithAnotherAngleAreOneHint)
{
    const TempDir dir;
    const ToolRun run = RunTool(DimmingReadings(dir, {{0, 70}}) << "-o" << Q(dir.Path("Vastrel.ini")));
    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = Text(run.err).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << Text(run.err).toStdString();
    EXPECT_TRUE(lines[0].startsWith(Q("vastrel-tool fill: angles 0 and 70 look swapped: " + dir.Path("0.ti3") + ", " + dir.Path("70.ti3") + " (")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith("; 21 keys held to 0 or 255 follow from it")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(": 72 keys at 0-70 degrees, 1 warning")) << lines[1].toStdString();
}

// The readings as ArgyllCMS writes them normalised to a white of Y = 100, without that white's luminance.
std::string NormalisedWithoutWhite(const std::string& ti3)
{
    const TReadingsResult read = ReadingsFromText(ti3);
    double white = 0;
    for (const TChannelReading& reading : *read.Readings) white += reading.Level > 254 ? reading.Y : 0;
    std::string text = "CTI3\nNORMALIZED_TO_Y_100 \"YES\"\nBEGIN_DATA_FORMAT\nRGB_R RGB_G RGB_B XYZ_Y\nEND_DATA_FORMAT\nBEGIN_DATA\n";
    for (const TPatchReading& patch : read.Patches)
        text += std::to_string(patch.R / 2.55) + " " + std::to_string(patch.G / 2.55) + " " + std::to_string(patch.B / 2.55) + " " +
                std::to_string(patch.Y * 100 / white) + "\n";
    return text + "END_DATA\n";
}

TEST(FillCommandLine, NormalisedReadingsWithoutTheirWhiteAreRefusedBesideAbsoluteOnes)
{
    const TempDir dir;
    QStringList arguments = DimmingReadings(dir);
    const std::string at30 = dir.Path("30.ti3");
    const std::string normalised = dir.Write("30 normalised.ti3", NormalisedWithoutWhite(Contents(at30)));
    arguments.replaceInStrings(Q(at30), Q(normalised));
    const std::string output = dir.Path("Vastrel.ini");

    const ToolRun refused = RunTool(arguments << "-o" << Q(output));
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(Text(refused.err).startsWith(Q("vastrel-tool fill: " + normalised + " is normalised to a white of Y = 100 without that "
                                               "white's luminance (LUMINANCE_XYZ_CDM2), " + dir.Path("0.ti3") + ", ")))
        << Text(refused.err).toStdString();
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST(FillCommandLine, ACsvSavedAsUnicodeTextGivesTheSameFile)
{
    const Readings readings;
    std::string utf16 = "\xFF\xFE";
    for (const char c : Contents(readings.at40)) utf16 += std::string{c, '\0'};
    const std::string unicode = readings.dir.Write("40 unicode.txt", utf16);
    const ToolRun fromUtf8 = RunTool({"fill", "--reading", Q("0=" + readings.straightOn), "--reading", Q("40=" + readings.at40)});
    const ToolRun fromUtf16 = RunTool({"fill", "--reading", Q("0=" + readings.straightOn), "--reading", Q("40=" + unicode)});
    EXPECT_EQ(fromUtf16.exitCode, 1) << Text(fromUtf16.err).toStdString();
    EXPECT_EQ(Text(fromUtf16.out).replace("40 unicode.txt", "40.csv"), Text(fromUtf8.out));
}

TEST(TargetCommandLine, WritesTheTargetToStandardOutputOrToANewFile)
{
    const ToolRun out = RunTool({"target"});
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_TRUE(Text(out.out).startsWith("CTI1")) << Text(out.out).toStdString();
    EXPECT_TRUE(Text(out.out).contains("\nNUMBER_OF_SETS 96\n"));

    const TempDir dir;
    const std::string file = dir.Path("vastrel.ti1");
    EXPECT_EQ(RunTool({"target", Q(file)}).exitCode, 0);
    EXPECT_EQ(Q(Contents(file)), Text(out.out));

    const ToolRun again = RunTool({"target", Q(file)});
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_TRUE(Text(again.err).contains("exists already; add --force to write over it"));
    EXPECT_EQ(RunTool({"target", Q(file), "--force"}).exitCode, 0);
}

} // namespace
