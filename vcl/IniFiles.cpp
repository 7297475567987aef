// Written by hand because no packaged INI library reproduces these lookup rules (see IniFiles.h).
// One lookup is one pass over the file in fixed-size chunks: lines are never assembled, names are
// compared byte by byte as they arrive, at most 2048 bytes of the wanted value are kept, and the
// pass stops at the first match or where the wanted section ends.
#include "vcl/IniFiles.h"

#include "vcl/SysUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;
constexpr std::size_t MaxValueLength = 2047;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Compares a name arriving byte by byte with the wanted name, ignoring the arriving name's
// surrounding blanks and ASCII letter case.
class NameMatcher {
public:
    explicit NameMatcher(std::string_view wanted) : wanted_(wanted) {}

    void Reset() { *this = NameMatcher(wanted_); }

    void Feed(char c)
    {
        if (failed_) return;
        if (IsBlank(c)) {
            if (matched_ == 0) return; // leading blank
            if (matched_ < wanted_.size() && wanted_[matched_] == c) ++matched_;
            else unmatchedBlank_ = true; // fine only if it turns out to be trailing
            return;
        }
        if (unmatchedBlank_ || matched_ == wanted_.size() || FoldCase(wanted_[matched_]) != FoldCase(c)) {
            failed_ = true;
            return;
        }
        matchedWithoutTrailingBlanks_ = ++matched_;
    }

    bool Failed() const { return failed_; }
    bool Matches() const { return !failed_ && matchedWithoutTrailingBlanks_ == wanted_.size(); }

private:
    std::string_view wanted_;
    std::size_t matched_ = 0; // bytes of wanted_ matched so far, blanks included
    std::size_t matchedWithoutTrailingBlanks_ = 0;
    bool unmatchedBlank_ = false;
    bool failed_ = false;
};

// Keeps what is needed of a value arriving in pieces: its first bytes after the leading blanks,
// and where its last non-blank byte lies.
class ValueCollector {
public:
    void Feed(const char* begin, const char* end)
    {
        if (length_ == 0)
            while (begin != end && IsBlank(*begin)) ++begin;
        if (begin == end) return;
        const std::size_t count = static_cast<std::size_t>(end - begin);
        const std::size_t copied = std::min(count, kept_.size() - keptLength_);
        std::memcpy(kept_.data() + keptLength_, begin, copied);
        keptLength_ += copied;
        for (const char* p = end; p != begin; --p) {
            if (!IsBlank(p[-1])) {
                trimmedLength_ = length_ + static_cast<std::size_t>(p - begin);
                lastNonBlank_ = p[-1];
                break;
            }
        }
        length_ += count;
    }

    std::string Value() const
    {
        const bool quoted = trimmedLength_ >= 2 && (kept_[0] == '"' || kept_[0] == '\'') && lastNonBlank_ == kept_[0];
        const std::uint64_t begin = quoted ? 1 : 0;
        const std::uint64_t end = quoted ? trimmedLength_ - 1 : trimmedLength_;
        return std::string(kept_.data() + begin, std::min<std::uint64_t>(end - begin, MaxValueLength));
    }

private:
    std::array<char, MaxValueLength + 1> kept_; // room for an opening quote and 2047 bytes
    std::size_t keptLength_ = 0;
    std::uint64_t length_ = 0; // bytes seen since the leading blanks
    std::uint64_t trimmedLength_ = 0;
    char lastNonBlank_ = 0;
};

// Finds the next CR or LF in a chunk, remembering both positions so that a chunk is searched
// for each byte value at most once from any point.
class LineEndFinder {
public:
    void NewChunk(const char* end)
    {
        end_ = end;
        nextLf_ = nextCr_ = nullptr;
    }

    const char* Next(const char* from)
    {
        if (nextLf_ == nullptr || nextLf_ < from) nextLf_ = Find(from, '\n');
        if (nextCr_ == nullptr || nextCr_ < from) nextCr_ = Find(from, '\r');
        return std::min(nextLf_, nextCr_);
    }

private:
    const char* Find(const char* from, char c) const
    {
        const void* found = std::memchr(from, c, static_cast<std::size_t>(end_ - from));
        return found ? static_cast<const char*>(found) : end_;
    }

    const char* end_ = nullptr;
    const char* nextLf_ = nullptr;
    const char* nextCr_ = nullptr;
};

// Walks the file's bytes chunk by chunk, line by line, until the wanted value is found or
// can no longer be found.
class KeyScanner {
public:
    KeyScanner(std::string_view section, std::string_view key) : section_(section), key_(key) {}

    // True once the lookup is decided; Result() then holds the value, if found.
    bool Scan(const char* p, const char* end)
    {
        lineEnds_.NewChunk(end);
        while (p != end) {
            switch (state_) {
            case State::LineStart: p = LineStart(p); break;
            case State::SectionName: p = SectionName(p); break;
            case State::KeyName: p = KeyName(p); break;
            case State::Value: p = Value(p, end); break;
            case State::SkipLine: p = SkipLine(p, end); break;
            }
            if (done_) return true;
        }
        return false;
    }

    // The end of the file ends the last line.
    void Finish()
    {
        if (state_ == State::KeyName) EndKeyName();
        else if (state_ == State::Value) EndValue();
    }

    const std::optional<std::string>& Result() const { return result_; }

private:
    enum class State { LineStart, SectionName, KeyName, Value, SkipLine };

    const char* SkipLine(const char* p, const char* end)
    {
        const char* lineEnd = lineEnds_.Next(p);
        if (lineEnd != end) state_ = State::LineStart;
        return lineEnd;
    }

    // The line's first non-blank byte decides what the line is.
    const char* LineStart(const char* p)
    {
        const char c = *p;
        if (IsBlank(c) || IsLineEnd(c)) return p + 1;
        if (c == '\0') {
            state_ = State::SkipLine;
            return p + 1;
        }
        if (c == '[') {
            section_.Reset();
            state_ = State::SectionName;
            return p + 1;
        }
        if (!inWantedSection_) {
            state_ = State::SkipLine;
            return p;
        }
        key_.Reset();
        state_ = State::KeyName;
        return p;
    }

    const char* SectionName(const char* p)
    {
        const char c = *p;
        if (c == ']' || c == '\0' || IsLineEnd(c)) {
            EndSectionName();
            state_ = IsLineEnd(c) ? State::LineStart : State::SkipLine;
            return p + 1;
        }
        section_.Feed(c);
        if (section_.Failed()) { // not the wanted section, whatever follows
            EndSectionName();
            state_ = State::SkipLine;
        }
        return p + 1;
    }

    void EndSectionName()
    {
        if (inWantedSection_) done_ = true; // a later section of the same name is not seen
        else inWantedSection_ = section_.Matches();
    }

    const char* KeyName(const char* p)
    {
        const char c = *p;
        if (c == '=') {
            state_ = key_.Matches() ? State::Value : State::SkipLine;
            return p + 1;
        }
        if (c == '\0' || IsLineEnd(c)) { // a key without '=' has an empty value
            EndKeyName();
            state_ = IsLineEnd(c) ? State::LineStart : State::SkipLine;
            return p + 1;
        }
        key_.Feed(c);
        if (key_.Failed()) state_ = State::SkipLine;
        return p + 1;
    }

    void EndKeyName()
    {
        if (!key_.Matches()) return;
        result_ = std::string();
        done_ = true;
    }

    const char* Value(const char* p, const char* end)
    {
        const char* lineEnd = lineEnds_.Next(p);
        const void* nul = std::memchr(p, '\0', static_cast<std::size_t>(lineEnd - p));
        const char* contentEnd = nul ? static_cast<const char*>(nul) : lineEnd;
        value_.Feed(p, contentEnd);
        if (contentEnd != end) EndValue();
        return contentEnd;
    }

    void EndValue()
    {
        result_ = value_.Value();
        done_ = true;
    }

    NameMatcher section_;
    NameMatcher key_;
    ValueCollector value_;
    LineEndFinder lineEnds_;
    State state_ = State::LineStart;
    bool inWantedSection_ = false;
    bool done_ = false;
    std::optional<std::string> result_;
};

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }

private:
    int fd_;
};

// Reads up to size bytes; fewer only at the end of the file. -1 on a read error.
ssize_t ReadRetrying(int fd, char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t count = ::read(fd, buffer, size);
        if (count >= 0 || errno != EINTR) return count;
    }
}

std::optional<std::string> LookUp(const std::string& fileName, std::string_view section, std::string_view key)
{
    // O_NONBLOCK keeps the open itself from waiting on a FIFO or device before fstat refuses it.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    const FileDescriptor file(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    const auto buffer = std::make_unique_for_overwrite<char[]>(ChunkSize);
    KeyScanner scanner(section, key);

    // The first chunk holds at least the three bytes that may be a byte-order mark.
    std::size_t length = 0;
    while (length < ByteOrderMark.size()) {
        const ssize_t count = ReadRetrying(fd, buffer.get() + length, ChunkSize - length);
        if (count < 0) return std::nullopt;
        if (count == 0) break;
        length += static_cast<std::size_t>(count);
    }
    const std::string_view first(buffer.get(), length);
    const std::size_t skipped = first.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    if (scanner.Scan(buffer.get() + skipped, buffer.get() + length)) return scanner.Result();

    for (;;) {
        const ssize_t count = ReadRetrying(fd, buffer.get(), ChunkSize);
        if (count < 0) return std::nullopt;
        if (count == 0) break;
        if (scanner.Scan(buffer.get(), buffer.get() + count)) return scanner.Result();
    }
    scanner.Finish();
    return scanner.Result();
}

} // namespace

TIniFile::TIniFile(const std::string& fileName) : fileName_(fileName) {}

const std::string& TIniFile::FileName() const { return fileName_; }

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& defaultValue) const
{
    return LookUp(fileName_, section, key).value_or(defaultValue);
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int defaultValue) const
{
    // An empty text is not a valid integer either, so it gives the default as well.
    return StrToIntDef(ReadString(section, key, std::string()), defaultValue);
}
