// vastrel-tool target as a user runs it: the name the target is written under, and the frames'
// files, their size and what is refused.
#include "tool/ToolRun.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QString>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

struct NameRow {
    std::string named;
    std::string written;
    std::string said; // on standard error, after "vastrel-tool target: "
};

TEST(TargetCommandLine, ANameWithoutAnExtensionGetsTi1AndSaysSo)
{
    const QByteArray target = RunTool({"target", "-"}).out;
    ASSERT_TRUE(target.startsWith("CTI1"));
    const TempDir dir;
    const std::string bare = dir.Path("vastrel");
    const std::vector<NameRow> rows = {
        {bare, bare + ".ti1", bare + " has no extension: writing " + bare + ".ti1, the file 'dispread " + bare + "' reads\n"},
        {dir.Path("given.ti1"), dir.Path("given.ti1"), ""},
        {dir.Path("given.txt"), dir.Path("given.txt"), ""},
    };
    for (const NameRow& row : rows) {
        const ToolRun run = RunTool({"target", Q(row.named)});
        EXPECT_EQ(run.exitCode, 0) << row.named;
        EXPECT_EQ(run.err.toStdString(), row.said.empty() ? "" : "vastrel-tool target: " + row.said);
        std::ifstream in(row.written, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), target.toStdString()) << row.written;
        EXPECT_FALSE(std::filesystem::exists(bare)) << row.named;
    }
}

struct FramesRow {
    QStringList arguments; // after "target"
    int status;
    std::string said; // on standard error, after "vastrel-tool target: ", its first line
    int files;        // frame files in the folder afterwards
};

TEST(TargetCommandLine, FramesAreWrittenAtASizeFromTheSmallestSideUpOrRefusedWithStatusTwo)
{
    const std::string sizeWanted = "--size wants WxH, each side from 240 to 8192, not ";
    const std::vector<FramesRow> rows = {
        {{"--size", "240x240"}, 0, "", 96},
        {{"--size", "8192x240"}, 0, "", 96},
        {{"--size", "239x240"}, 2, sizeWanted + "'239x240'", 0},
        {{"--size", "320x8193"}, 2, sizeWanted + "'320x8193'", 0},
        {{"--size", "320"}, 2, sizeWanted + "'320'", 0},
        {{"--size", "320x-240"}, 2, sizeWanted + "'320x-240'", 0},
        {{"--size", "wide"}, 2, sizeWanted + "'wide'", 0},
        {{"out.ti1"}, 2, "--frames writes the frames alone, no .ti1 file", 0},
    };
    for (const FramesRow& row : rows) {
        const TempDir dir;
        const std::string folder = dir.Path("frames");
        const ToolRun run = RunTool(QStringList{"target", "--frames", Q(folder)} + row.arguments);
        EXPECT_EQ(run.exitCode, row.status) << row.arguments.join(' ').toStdString();
        const std::string err = run.err.toStdString();
        EXPECT_EQ(err.substr(0, err.find('\n')), row.said.empty() ? "" : "vastrel-tool target: " + row.said) << row.arguments.join(' ').toStdString();
        const auto files = std::filesystem::exists(folder) ? std::distance(std::filesystem::directory_iterator(folder), {}) : 0;
        EXPECT_EQ(files, row.files) << row.arguments.join(' ').toStdString();
    }
}

TEST(TargetCommandLine, FramesReplaceFramesThereOnlyWithForceAndSizeGoesWithFrames)
{
    const TempDir dir;
    const std::string folder = dir.Path("frames");
    ASSERT_EQ(RunTool({"target", "--frames", Q(folder), "--size", "320x240"}).exitCode, 0);
    const ToolRun again = RunTool({"target", "--frames", Q(folder), "--size", "320x240"});
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_NE(again.err.toStdString().find("frame-01.png and 95 more frame files are there already; --force replaces them"), std::string::npos)
        << again.err.toStdString();
    EXPECT_EQ(RunTool({"target", "--frames", Q(folder), "--size", "320x240", "--force"}).exitCode, 0);

    const ToolRun alone = RunTool({"target", "--size", "320x240"});
    EXPECT_EQ(alone.exitCode, 2);
    EXPECT_TRUE(alone.err.startsWith("vastrel-tool target: --size is the frames' size and goes with --frames\n")) << alone.err.toStdString();
}

} // namespace
