// Fuzz target of the profile reader. The input is "<section>\n<key>\n<file content>": the content
// is put in a file, and the section and key given, and the first few section and key names that
// the content itself spells, are looked up. Every answer must be that of a plain reading of the
// lookup rules over the whole content in memory. An input whose first byte is odd has a comment
// line of nearly 64 KiB put before its content, so that its lines straddle the reader's first read.
#include "fuzz/FuzzCheck.h"
#include "support/PlainIniLookUp.h"
#include "vcl/IniFiles.h"
#include "vcl/SysUtils.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t FirstReadSize = 64 * 1024;
constexpr std::size_t NamesTakenFromContent = 4;

// One in-memory file for the whole run, reached by name through /proc like any other file.
class MemoryFile {
public:
    MemoryFile() : fd_(::memfd_create("vastrel-fuzz.ini", MFD_CLOEXEC)), path_("/proc/self/fd/" + std::to_string(fd_))
    {
        if (fd_ < 0) std::abort();
    }

    const std::string& Path() const { return path_; }

    void Replace(std::string_view content) const
    {
        if (::ftruncate(fd_, 0) != 0) std::abort();
        std::size_t written = 0;
        while (written < content.size()) {
            const ssize_t count = ::pwrite(fd_, content.data() + written, content.size() - written, static_cast<off_t>(written));
            if (count <= 0) std::abort();
            written += static_cast<std::size_t>(count);
        }
    }

private:
    int fd_;
    std::string path_;
};

std::string_view TakeLine(std::string_view& input)
{
    const std::size_t end = input.find('\n');
    const std::string_view line = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    return line;
}

// Section names and key names as the content spells them, found without the reader's rules:
// whatever follows a '[' up to a ']', and whatever precedes a '=' back to the line's start.
void CollectNames(std::string_view content, std::vector<std::string>& sections, std::vector<std::string>& keys)
{
    while (!content.empty() && (sections.size() < NamesTakenFromContent || keys.size() < NamesTakenFromContent)) {
        const std::string_view line = TakeLine(content);
        if (const std::size_t open = line.find('['); open != std::string_view::npos && sections.size() < NamesTakenFromContent)
            sections.emplace_back(line.substr(open + 1, line.find(']', open) - open - 1));
        if (const std::size_t equals = line.find('='); equals != std::string_view::npos && keys.size() < NamesTakenFromContent)
            keys.emplace_back(plain_ini::Trim(line.substr(0, equals)));
    }
}

void CheckLookUp(const TIniFile& file, std::string_view content, const std::string& section, const std::string& key,
                 std::string_view input)
{
    static const std::string Absent = "<absent>";
    const std::string expected = PlainLookUp(content, section, key).value_or(Absent);
    const std::string value = file.ReadString(section, key, Absent);
    if (value != expected)
        FuzzFail("ReadString agrees with the plain reading: [" + section + "] " + key + " gave \"" + value + "\", not \""
                     + expected + "\"",
                 input);
    const int expectedInteger = StrToIntDef(expected == Absent ? "" : expected, 200);
    if (file.ReadInteger(section, key, 200) != expectedInteger)
        FuzzFail("ReadInteger converts what ReadString finds: [" + section + "] " + key, input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const MemoryFile memory;
    const std::string input(reinterpret_cast<const char*>(data), size);

    std::string_view rest(input);
    std::vector<std::string> sections{std::string(TakeLine(rest))};
    std::vector<std::string> keys{std::string(TakeLine(rest))};

    // The comment line put before the content is read like an empty line, and is given to the
    // plain reading as one: it only moves the content away from the file's start.
    std::string content(rest), plainContent(rest);
    if (!input.empty() && input[0] % 2 != 0) {
        std::string comment(FirstReadSize - static_cast<unsigned char>(input.back()) % 64, ';');
        comment.back() = '\n';
        content.insert(0, comment);
        plainContent.insert(0, "\n");
    }
    memory.Replace(content);
    CollectNames(rest, sections, keys);

    const TIniFile file(memory.Path());
    for (const std::string& section : sections)
        for (const std::string& key : keys) CheckLookUp(file, plainContent, section, key, input);
    return 0;
}
