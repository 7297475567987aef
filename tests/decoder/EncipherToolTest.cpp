// Runs the built vastrel-encipher and deciphers what it prints.
#include "decoder/QelPswCoderUnit.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

using namespace std::string_literals;

namespace {

// A status of -1 stays when the pipe cannot be opened or the process does not exit normally; real
// exit statuses run from 0 to 255, so it cannot be mistaken for one.
struct ToolRun {
    int status = -1;
    std::vector<std::string> lines;
};

std::string ShellQuoted(const std::string& text)
{
    std::string quoted = "'";
    // Inside single quotes the shell takes everything literally except the quote itself, so that
    // one closes the string, adds an escaped quote and opens it again: a'b becomes 'a'\''b'.
    for (char c : text) quoted += c == '\'' ? "'\\''"s : std::string(1, c);
    return quoted + "'";
}

// The tool with the given arguments, its standard input fed from input.
ToolRun RunTool(const std::vector<std::string>& arguments, const std::string& input = "")
{
    // The '%s' format passes percent signs and backslashes through unchanged and adds no newline.
    // The tool stands last in the pipeline, so the shell's exit status is the tool's.
    std::string command = "printf '%s' " + ShellQuoted(input) + " | " + ShellQuoted(VASTREL_ENCIPHER_PATH);
    for (const std::string& argument : arguments) command += " " + ShellQuoted(argument);
    command += " 2>/dev/null";

    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string output;
    std::array<char, 4096> chunk;
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), pipe)) output.append(chunk.data(), count);
    // Called after the output is read to its end; pclose waits for the shell and returns a wait
    // status, which has to be unpacked to get the exit code.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;

    std::istringstream stream(output);
    // A final newline gives no extra empty line, and empty output gives no lines.
    for (std::string line; std::getline(stream, line);) run.lines.push_back(line);
    return run;
}

} // namespace

TEST(VastrelEncipher, RussianArgumentDeciphersToCodePage1251Bytes)
{
    // The argument is UTF-8 here and the expected bytes are code page 1251, one per character. The
    // last literal is split so that the digit 5 is not read as part of the hex escape before it.
    const ToolRun run = RunTool({"--key", "0x1234ABCD", "Привет, мир! Ёё №5"});
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(PswDecode(0x1234ABCD, run.lines[0]),
              "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0! \xA8\xB8 \xB9" "5");
}

TEST(VastrelEncipher, StandardInputLinesShareOneSeed)
{
    // The second line ends in CR LF, yet its expected text has no CR. The first eight digits hold
    // the seed, so equal beginnings mean an equal seed.
    const ToolRun run = RunTool({"--key", "305419896"}, "Первая\nВторая\r\n");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(PswDecode(305419896, run.lines[0]), "\xCF\xE5\xF0\xE2\xE0\xFF");
    EXPECT_EQ(PswDecode(305419896, run.lines[1]), "\xC2\xF2\xEE\xF0\xE0\xFF");
    EXPECT_EQ(run.lines[0].substr(0, 8), run.lines[1].substr(0, 8));
}

TEST(VastrelEncipher, GivenSeedIsWrittenFirstInUpperCase)
{
    // The seed is written low byte first: 0xA1B2C3D4 becomes D4 C3 B2 A1. An empty text still
    // gives 16 digits, eight for the seed and eight for the discarded word.
    const ToolRun run = RunTool({"--key", "$ffffffff", "--seed", "0xA1B2C3D4", "", "x"});
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0].size(), 16u);
    EXPECT_EQ(run.lines[0].substr(0, 8), "D4C3B2A1");
    EXPECT_EQ(PswDecode(0xFFFFFFFF, run.lines[0]), "");
    EXPECT_EQ(PswDecode(0xFFFFFFFF, run.lines[1]), "x");
}

TEST(VastrelEncipher, ExitStatusTellsWhatWentWrong)
{
    // Status 2 stands for arguments that cannot be used, 1 for a text that cannot be turned into
    // code page 1251.
    struct Row { std::vector<std::string> arguments; int status; };
    const Row rows[] = {
        {{"--help"}, 0},
        {{"Text"}, 2},                        // no key
        {{"--key", "0x100000000", "Text"}, 2}, // more than 32 bits
        {{"--key", "12ab", "Text"}, 2},
        {{"--key", "1", "--colour", "Text"}, 2},
        {{"--key", "1", "漢字"}, 1},           // not in code page 1251
        {{"--key", "1", "\xFF\xFE"}, 1},       // not UTF-8
    };
    for (const Row& row : rows) EXPECT_EQ(RunTool(row.arguments).status, row.status) << row.arguments[0];
}
