// The help pages as they lie beside the program: every link and picture between them resolves,
// every anchor named in a link exists, and the contents and index of the compiled help name
// existing topics and leave none out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Has to be in normal form, without "." or ".." parts: Unresolved compares it part by part with
// normalised targets.
const fs::path HelpFolder = fs::path(VASTREL_PROGRAM_DIR) / "help";
const fs::path HelpSource = VASTREL_HELP_SOURCE;

// A file that cannot be opened gives an empty string, not an error, so callers need a check that
// fails on empty text.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> Pages()
{
    std::vector<fs::path> pages;
    for (const auto& entry : fs::recursive_directory_iterator(HelpFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".htm") pages.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps failures in the same order from run to
    // run.
    std::sort(pages.begin(), pages.end());
    return pages;
}

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern)
{
    std::vector<std::string> found;
    // Takes the first capture group, so each pattern passed in needs one around the wanted value;
    // groups before it must be non-capturing, as in Anchors.
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) found.push_back((*it)[1]);
    return found;
}

// The anchors a page defines with id="..." or name="...".
std::set<std::string> Anchors(const fs::path& page)
{
    static const std::regex anchor(R"re(\b(?:id|name)\s*=\s*"([^"]*)")re", std::regex::icase);
    const auto names = Matches(ReadFile(page), anchor);
    return {names.begin(), names.end()};
}

// Why a reference from a file in `from` does not resolve inside the help folder; empty when it does.
std::string Unresolved(const fs::path& fromPage, const std::string& reference)
{
    if (reference.starts_with("http://") || reference.starts_with("https://") || reference.starts_with("mailto:")) return {};
    // Web and mail links have already returned unchecked, so a colon here means another scheme or
    // a drive letter, such as "file:" or "C:".
    if (reference.find(':') != std::string::npos) return "names a scheme the help cannot rely on";
    const std::size_t hash = reference.find('#');
    const std::string file = reference.substr(0, hash);
    // A bare "#top" leaves file empty and stays on the page itself; without a hash, substr up to
    // npos has kept the whole reference.
    const fs::path target = file.empty() ? fromPage : (fromPage.parent_path() / file).lexically_normal();

    // Compares folder by folder, so a sibling "help2" does not count as "help". From 1.htm,
    // "../x.htm" normalises to a path beside the help folder, the match stops before the folder's
    // last part, and the link is refused.
    const auto [rootEnd, unused] = std::mismatch(HelpFolder.begin(), HelpFolder.end(), target.begin(), target.end());
    if (rootEnd != HelpFolder.end()) return "leaves the help folder";
    if (!fs::is_regular_file(target)) return "names no file";
    if (hash != std::string::npos && !Anchors(target).contains(reference.substr(hash + 1))) return "names no anchor of the page";
    return {};
}

TEST(HelpPages, EveryLinkAndPictureBetweenThePagesResolves)
{
    static const std::regex reference(R"re(\b(?:href|src)\s*=\s*"([^"]*)")re", std::regex::icase);
    const auto pages = Pages();
    // Without this an empty folder would pass, as the loop would have nothing to check.
    ASSERT_GE(pages.size(), 4u) << "no help pages in " << HelpFolder;
    for (const fs::path& page : pages) {
        const auto references = Matches(ReadFile(page), reference);
        EXPECT_FALSE(references.empty()) << page.filename() << " links nowhere";
        for (const std::string& target : references) {
            EXPECT_EQ(Unresolved(page, target), "") << page.filename().string() << " -> " << target;
        }
    }
}

TEST(HelpPages, EveryPageHasATitleAndTheSharedStyle)
{
    static const std::regex title(R"re(<title>([^<]+)</title>)re", std::regex::icase);
    for (const fs::path& page : Pages()) {
        const std::string text = ReadFile(page);
        // An empty title does not match, so it counts as none; a second title fails too.
        EXPECT_EQ(Matches(text, title).size(), 1u) << page.filename();
        EXPECT_NE(text.find(R"(href="style.css")"), std::string::npos) << page.filename();
    }
}

TEST(HelpPages, TheVersionIsFilledIn)
{
    const std::string about = ReadFile(HelpFolder / "about.htm");
    EXPECT_EQ(about.find("@VERSION@"), std::string::npos);
    // Also catches a missing page, whose empty text passes the check before.
    EXPECT_NE(about.find(VASTREL_VERSION), std::string::npos);
}

// The entries of a contents or index file of the compiled help.
std::vector<std::string> SitemapTargets(const fs::path& sitemap)
{
    static const std::regex local(R"re(<param\s+name="Local"\s+value="([^"]*)")re", std::regex::icase);
    return Matches(ReadFile(sitemap), local);
}

TEST(CompiledHelpProject, ContentsAndIndexNameExistingTopicsAndAnchors)
{
    for (const char* sitemap : {"Vastrel.hhc", "Vastrel.hhk"}) {
        const auto targets = SitemapTargets(HelpSource / sitemap);
        EXPECT_FALSE(targets.empty()) << sitemap;
        for (const std::string& target : targets) {
            // The entries are relative to the project, which lies where the pages lie.
            EXPECT_EQ(Unresolved(HelpFolder / "1.htm", target), "") << sitemap << " -> " << target;
        }
    }
}

TEST(CompiledHelpProject, ContentsHoldsEveryTopicAndTheProjectListsEveryFile)
{
    std::set<std::string> inContents;
    // Drops the anchor, so "1.htm#keys" counts for 1.htm; several entries for one page collapse in
    // the set.
    for (const std::string& target : SitemapTargets(HelpSource / "Vastrel.hhc")) inContents.insert(target.substr(0, target.find('#')));

    const std::string project = ReadFile(HelpSource / "Vastrel.hhp");
    for (const auto& entry : fs::recursive_directory_iterator(HelpFolder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = fs::relative(entry.path(), HelpFolder).generic_string();
        if (entry.path().extension() == ".htm") {
            EXPECT_TRUE(inContents.contains(name)) << name << " is missing from the contents";
        }
        // The line breaks on both sides demand a whole line, so "11.htm" does not stand in for
        // "1.htm". The file is read unconverted, so its lines have to end in a bare line feed.
        EXPECT_NE(project.find("\n" + name + "\n"), std::string::npos) << name << " is missing from [FILES] of Vastrel.hhp";
    }
}

TEST(CompiledHelpProject, OpensAtTheStartPage)
{
    const std::string project = ReadFile(HelpSource / "Vastrel.hhp");
    EXPECT_NE(project.find("\nDefault topic=1.htm\n"), std::string::npos);
    // HelpCommandTest expects the Help command to ask for this file name, so the two have to
    // change together.
    EXPECT_NE(project.find("\nCompiled file=Vastrel.chm\n"), std::string::npos);
}

} // namespace
