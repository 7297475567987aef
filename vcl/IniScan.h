// The profile reader's tokenizer, shared by the lookup (where the program's own reader is the
// platform's profile reader) and by the line listing: it walks a file read in fixed-size chunks
// and hands the parts of its section lines and key lines to a reader. Lines are never assembled.
#pragma once

#include "vcl/FileReader.h"
#include "vcl/IniFiles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ini_scan {

constexpr std::size_t ChunkSize = 64 * 1024;
constexpr std::size_t MaxValueLength = 2047;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
inline char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Keeps what is needed of a text arriving in pieces: its first bytes after the leading blanks,
// and where its last non-blank byte lies.
class TrimmedText {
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

    void Clear()
    {
        keptLength_ = 0;
        length_ = trimmedLength_ = 0;
        lastNonBlank_ = 0;
    }

    // The text as a value: without a matching pair of enclosing quotes, at most 2047 bytes.
    std::string Value() const
    {
        const bool quoted = trimmedLength_ >= 2 && (kept_[0] == '"' || kept_[0] == '\'') && lastNonBlank_ == kept_[0];
        const std::uint64_t begin = quoted ? 1 : 0;
        const std::uint64_t end = quoted ? trimmedLength_ - 1 : trimmedLength_;
        return std::string(kept_.data() + begin, std::min<std::uint64_t>(end - begin, MaxValueLength));
    }

    // The text as a name: at most 2047 bytes.
    std::string Name() const { return std::string(kept_.data(), std::min<std::uint64_t>(trimmedLength_, MaxValueLength)); }
    bool LongerThanAName() const { return trimmedLength_ > MaxValueLength; }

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

// Walks the file's bytes chunk by chunk, line by line, and hands the parts of each section line
// and key line to a Reader, which may pass over the rest of a line and may end the walk:
//   bool SectionStart(std::uint64_t lineNumber);  false: pass over the line
//   bool SectionNamePart(const char* begin, const char* end, bool last);  false: pass over the rest of the line
//   void SectionEnd();                            the name is complete
//   bool KeyStart(std::uint64_t lineNumber);
//   bool KeyNamePart(const char* begin, const char* end, bool last);
//   bool KeyNameEnd(bool hasEquals);              false: the value is not wanted
//   void ValuePart(const char* begin, const char* end);
//   void ValueEnd();
//   bool Done() const;                            true: the walk ends
// A name or value that lies within one chunk comes as one part, so that a lookup compares whole
// names; one that runs across chunks comes in one part per chunk. A name part is last when the
// name is known to end with it.
template <class Reader>
class LineTokenizer {
public:
    explicit LineTokenizer(Reader& reader) : reader_(reader) {}

    // True once the reader is done.
    bool Scan(const char* p, const char* end)
    {
        lineEnds_.NewChunk(end);
        while (p != end) {
            switch (state_) {
            case State::LineStart: p = LineStart(p); break;
            case State::SectionName: p = SectionName(p, end); break;
            case State::KeyName: p = KeyName(p, end); break;
            case State::Value: p = Value(p, end); break;
            case State::SkipLine: p = SkipLine(p, end); break;
            }
            if (reader_.Done()) return true;
        }
        return false;
    }

    // The end of the file ends the last line.
    void Finish()
    {
        if (state_ == State::SectionName) reader_.SectionEnd();
        else if (state_ == State::KeyName) reader_.KeyNameEnd(false);
        else if (state_ == State::Value) reader_.ValueEnd();
        state_ = State::LineStart;
    }

private:
    enum class State { LineStart, SectionName, KeyName, Value, SkipLine };

    // Every line end passes through here, where the lines are counted.
    const char* LineStart(const char* p)
    {
        const char c = *p;
        if (IsLineEnd(c)) {
            if (c == '\r' || !afterCr_) ++lineNumber_; // the LF of a CRLF ends no further line
            afterCr_ = c == '\r';
            return p + 1;
        }
        afterCr_ = false;
        if (IsBlank(c)) return p + 1;
        if (c == '\0') {
            state_ = State::SkipLine;
            return p + 1;
        }
        if (c == '[') {
            state_ = reader_.SectionStart(lineNumber_) ? State::SectionName : State::SkipLine;
            return p + 1;
        }
        state_ = reader_.KeyStart(lineNumber_) ? State::KeyName : State::SkipLine;
        return p;
    }

    const char* SkipLine(const char* p, const char* end)
    {
        const char* lineEnd = lineEnds_.Next(p);
        if (lineEnd != end) state_ = State::LineStart;
        return lineEnd;
    }

    // Where a name that starts at p ends: at the delimiter, at a NUL byte or at the line's end
    // (the chunk's end if the line goes on in the next chunk).
    const char* NameEnd(const char* p, char delimiter)
    {
        const char* lineEnd = lineEnds_.Next(p);
        const void* found = std::memchr(p, delimiter, static_cast<std::size_t>(lineEnd - p));
        const char* stop = found ? static_cast<const char*>(found) : lineEnd;
        const void* nul = std::memchr(p, '\0', static_cast<std::size_t>(stop - p));
        return nul ? static_cast<const char*>(nul) : stop;
    }

    // A section's name ends at ']', at a NUL byte or at the line's end.
    const char* SectionName(const char* p, const char* end)
    {
        const char* stop = NameEnd(p, ']');
        if (stop != p && !reader_.SectionNamePart(p, stop, stop != end)) {
            state_ = State::SkipLine;
            return stop;
        }
        if (stop == end) return stop;
        reader_.SectionEnd();
        return EndOfName(stop);
    }

    // A key's name ends at '=', at a NUL byte or at the line's end; only '=' gives it a value.
    const char* KeyName(const char* p, const char* end)
    {
        const char* stop = NameEnd(p, '=');
        if (stop != p && !reader_.KeyNamePart(p, stop, stop != end)) {
            state_ = State::SkipLine;
            return stop;
        }
        if (stop == end) return stop;
        const bool hasEquals = *stop == '=';
        if (reader_.KeyNameEnd(hasEquals) && hasEquals) {
            state_ = State::Value;
            return stop + 1;
        }
        return EndOfName(stop);
    }

    // After a name: a line end starts the next line, anything else leaves the rest of this one.
    const char* EndOfName(const char* stop)
    {
        if (IsLineEnd(*stop)) {
            state_ = State::LineStart;
            return stop;
        }
        state_ = State::SkipLine;
        return stop + 1;
    }

    const char* Value(const char* p, const char* end)
    {
        const char* lineEnd = lineEnds_.Next(p);
        const void* nul = std::memchr(p, '\0', static_cast<std::size_t>(lineEnd - p));
        const char* contentEnd = nul ? static_cast<const char*>(nul) : lineEnd;
        reader_.ValuePart(p, contentEnd);
        if (contentEnd != end) {
            reader_.ValueEnd();
            state_ = State::SkipLine;
        }
        return contentEnd;
    }

    Reader& reader_;
    LineEndFinder lineEnds_;
    State state_ = State::LineStart;
    std::uint64_t lineNumber_ = 1;
    bool afterCr_ = false;
};

// One pass of the tokenizer over the file, until its end or until the reader is done.
template <class Reader>
TIniFileStatus ScanFile(const std::string& fileName, Reader& reader)
{
    TFileReader file(fileName);
    switch (file.OpenResult()) {
    case TFileReader::TOpenResult::Opened: break;
    case TFileReader::TOpenResult::CannotOpen: return {TIniFileStatus::TCode::CannotOpen, file.SystemError()};
    case TFileReader::TOpenResult::NotARegularFile: return {TIniFileStatus::TCode::NotARegularFile, 0};
    }
    const auto failedRead = [&file] { return TIniFileStatus{TIniFileStatus::TCode::CannotRead, file.SystemError()}; };

    const auto buffer = std::make_unique_for_overwrite<char[]>(ChunkSize);
    LineTokenizer<Reader> tokenizer(reader);

    // The first chunk holds at least the three bytes that may be a byte-order mark.
    std::size_t length = 0;
    while (length < ByteOrderMark.size()) {
        const std::optional<std::size_t> count = file.Read(buffer.get() + length, ChunkSize - length);
        if (!count) return failedRead();
        if (*count == 0) break;
        length += *count;
    }
    const std::string_view first(buffer.get(), length);
    const std::size_t skipped = first.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    if (tokenizer.Scan(buffer.get() + skipped, buffer.get() + length)) return {};

    for (;;) {
        const std::optional<std::size_t> count = file.Read(buffer.get(), ChunkSize);
        if (!count) return failedRead();
        if (*count == 0) break;
        if (tokenizer.Scan(buffer.get(), buffer.get() + *count)) return {};
    }
    tokenizer.Finish();
    return {};
}

} // namespace ini_scan
