// The profile reader's tokenizer, shared by the lookup (where the program's own reader is the
// platform's profile reader) and by the line listing: it walks a file read in fixed-size chunks
// and hands the parts of its section lines and key lines to a reader. Lines are never assembled.
#pragma once

#include "vcl/FileReader.h"
#include "vcl/IniFiles.h"

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace ini_scan {

constexpr std::size_t ChunkSize = 64 * 1024;

// The rules of the file's text, each written here once and followed by the tokenizer, the lookups
// and the listing; IniFiles.h states them in words.
constexpr std::size_t MaxValueLength = 2047; // and of a name the listing keeps
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
constexpr char SectionLineStart = '['; // as the line's first non-blank byte
constexpr char SectionNameDelimiter = ']';
constexpr char KeyNameDelimiter = '='; // only it gives a key a value
// A name ends at its delimiter, at a NUL byte (which ends its line's content) or at its line's end.
inline bool EndsName(char c, char delimiter) { return c == delimiter || IsLineEnd(c) || c == '\0'; }
inline char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// Two bytes of names are the same with ASCII letter case folded.
inline bool SameFoldedByte(char a, char b) { return a == b || FoldCase(a) == FoldCase(b); }

// The text without its surrounding blanks.
inline std::string_view Trimmed(const char* begin, const char* end)
{
    while (begin != end && IsBlank(*begin)) ++begin;
    while (end != begin && IsBlank(end[-1])) --end;
    return std::string_view(begin, static_cast<std::size_t>(end - begin));
}

constexpr std::uint64_t Ones = 0x0101010101010101; // 1 in every byte of a word

// Eight bytes with FoldCase applied to each: the bytes 'A' to 'Z', and no others, gain 0x20.
inline std::uint64_t FoldCaseOfWord(std::uint64_t word)
{
    const std::uint64_t low7 = word & (0x7F * Ones); // no byte carries into the next below
    const std::uint64_t fromA = low7 + (0x80 - 'A') * Ones;     // high bit: at least 'A'
    const std::uint64_t pastZ = low7 + (0x80 - 'Z' - 1) * Ones; // high bit: beyond 'Z'
    const std::uint64_t upper = fromA & ~pastZ & ~word & (0x80 * Ones);
    return word | (upper >> 2);
}

// Whether two names are the same with ASCII letter case folded. Eight bytes are compared at a
// time, and folded only where they differ, because comparing names is most of a lookup's work.
inline bool SameFolded(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    const std::size_t size = a.size();
    if (size < sizeof(std::uint64_t)) {
        for (std::size_t i = 0; i != size; ++i)
            if (!SameFoldedByte(a[i], b[i])) return false;
        return true;
    }
    const std::size_t lastWord = size - sizeof(std::uint64_t); // overlaps the one before it
    for (std::size_t at = 0;; at = std::min(at + sizeof(std::uint64_t), lastWord)) {
        std::uint64_t x, y;
        std::memcpy(&x, a.data() + at, sizeof x);
        std::memcpy(&y, b.data() + at, sizeof y);
        // Bytes that differ in more than the bit letter case changes differ whatever the case.
        if (x != y && (((x ^ y) & ~(0x20 * Ones)) != 0 || FoldCaseOfWord(x) != FoldCaseOfWord(y))) return false;
        if (at == lastWord) return true;
    }
}

// A hash under which names that are SameFolded hash alike, for sets of names. Letter case lives in
// one bit of each byte (0x20), which is cleared: names the same but for case lose their difference,
// and the few other pairs of bytes that differ in that bit alone merely share their hash. The bytes
// are taken eight at a time in four independent lanes, so that long names hash at the speed of
// reading them, and the last word is filled with zeros.
inline std::uint64_t FoldedNameHash(std::string_view name)
{
    constexpr std::uint64_t Odd = 0x9E3779B97F4A7C15; // 2^64 over the golden ratio, made odd
    constexpr std::size_t LaneCount = 4;
    std::array<std::uint64_t, LaneCount> lanes{name.size(), 1, 2, 3};
    const auto mix = [](std::uint64_t& lane, std::uint64_t word) { lane = std::rotl((lane ^ (word & ~(0x20 * Ones))) * Odd, 31); };
    const auto wordAt = [&name](std::size_t at) {
        std::uint64_t word;
        std::memcpy(&word, name.data() + at, sizeof word);
        return word;
    };
    constexpr std::size_t Block = LaneCount * sizeof(std::uint64_t);
    std::size_t at = 0;
    for (; at + Block <= name.size(); at += Block)
        for (std::size_t lane = 0; lane != LaneCount; ++lane) mix(lanes[lane], wordAt(at + lane * sizeof(std::uint64_t)));
    std::size_t lane = 0;
    for (; at + sizeof(std::uint64_t) <= name.size(); at += sizeof(std::uint64_t)) mix(lanes[lane++], wordAt(at));
    if (at != name.size()) {
        std::uint64_t last = 0;
        std::memcpy(&last, name.data() + at, name.size() - at);
        mix(lanes[lane], last);
    }
    std::uint64_t hash = 0;
    for (const std::uint64_t each : lanes) hash = std::rotl((hash ^ each) * Odd, 29);
    return hash ^ (hash >> 32);
}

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

    // The text as a value: without a matching pair of enclosing quotes, at most 2047 bytes. Valid
    // until the text is fed or cleared.
    std::string_view Value() const
    {
        const bool quoted = trimmedLength_ >= 2 && (kept_[0] == '"' || kept_[0] == '\'') && lastNonBlank_ == kept_[0];
        const std::uint64_t begin = quoted ? 1 : 0;
        const std::uint64_t end = quoted ? trimmedLength_ - 1 : trimmedLength_;
        return std::string_view(kept_.data() + begin, std::min<std::uint64_t>(end - begin, MaxValueLength));
    }

    // The text as a name: at most 2047 bytes. Valid until the text is fed or cleared.
    std::string_view Name() const { return std::string_view(kept_.data(), std::min<std::uint64_t>(trimmedLength_, MaxValueLength)); }
    bool LongerThanAName() const { return trimmedLength_ > MaxValueLength; }

private:
    std::array<char, MaxValueLength + 1> kept_; // room for an opening quote and 2047 bytes
    std::size_t keptLength_ = 0;
    std::uint64_t length_ = 0; // bytes seen since the leading blanks
    std::uint64_t trimmedLength_ = 0;
    char lastNonBlank_ = 0;
};

// Finds the next line end (CR or LF) and the next NUL byte in a chunk, remembering where each
// byte value was found, so that a chunk is searched for each at most once from any point.
class ChunkFinder {
public:
    void NewChunk(const char* end)
    {
        end_ = end;
        nextLf_ = nextCr_ = nextNul_ = lineEnd_ = nullptr;
    }

    const char* LineEnd(const char* from)
    {
        if (lineEnd_ == nullptr || lineEnd_ < from) lineEnd_ = std::min(Next(nextLf_, from, '\n'), Next(nextCr_, from, '\r'));
        return lineEnd_;
    }
    const char* Nul(const char* from) { return Next(nextNul_, from, '\0'); }

private:
    const char* Next(const char*& found, const char* from, char c) const
    {
        if (found == nullptr || found < from) {
            const void* at = std::memchr(from, c, static_cast<std::size_t>(end_ - from));
            found = at ? static_cast<const char*>(at) : end_;
        }
        return found;
    }

    const char* end_ = nullptr;
    const char* nextLf_ = nullptr;
    const char* nextCr_ = nullptr;
    const char* nextNul_ = nullptr;
    const char* lineEnd_ = nullptr; // the nearer of the two line ends
};

// What the tokenizer hands the parts of the lines to. A reader may pass over the rest of a line
// (false from a ...Start or ...Part) and may end the walk (Done). NumbersLines says whether it uses
// the line numbers; a reader that does not says by WaitsForKeys whether any key line up to the next
// section line may be wanted.
template <class Reader>
concept TokenReader = requires(Reader& reader, const Reader& constReader, std::uint64_t lineNumber, const char* p,
                               std::string_view ahead, bool flag) {
    { reader.SectionStart(lineNumber) } -> std::same_as<bool>;
    { reader.SectionNamePart(p, p, flag) } -> std::same_as<bool>; // flag: the part is the name's last
    { reader.SectionEnd() } -> std::same_as<void>;
    { reader.KeyStart(lineNumber, ahead) } -> std::same_as<bool>; // never ends the walk
    { reader.KeyNamePart(p, p, flag) } -> std::same_as<bool>;     // flag: the part is the name's last
    { reader.KeyNameEnd(flag) } -> std::same_as<bool>;            // flag: the line holds '='; false: no value wanted
    { reader.ValuePart(p, p) } -> std::same_as<void>;
    { reader.ValueEnd() } -> std::same_as<void>;
    { constReader.Done() } -> std::same_as<bool>;
    typename std::bool_constant<Reader::NumbersLines>;
    requires Reader::NumbersLines || requires {
        { constReader.WaitsForKeys() } -> std::same_as<bool>;
    };
};

// Walks the file's bytes chunk by chunk, line by line, and hands the parts of each section line
// and key line to a TokenReader.
// A name or value that lies within one chunk comes as one part, so that a lookup compares whole
// names; one that runs across chunks comes in one part per chunk. A name part is last when the
// name is known to end with it. KeyStart is shown the bytes ahead, from the line's first
// non-blank byte to the chunk's end, so that a lookup can tell a key it does not want at once.
// For a reader that does not use the line numbers, the lines between its last wanted key and the
// next section line are passed over with one search for '[', uncounted.
template <TokenReader Reader>
class LineTokenizer {
public:
    explicit LineTokenizer(Reader& reader) : reader_(reader) {}

    // True once the reader is done.
    bool Scan(const char* p, const char* end)
    {
        finder_.NewChunk(end);
        while (p != end) {
            switch (state_) {
            case State::LineStart: p = LineStart(p, end); break;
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

    // Every line end passes through here, where the lines are counted for a reader that uses them.
    // Key lines the reader passes over at their start, most lines of most files, are passed over
    // here, one search each, as KeyStart never ends the walk.
    const char* LineStart(const char* p, const char* end)
    {
        while (p != end) {
            const char c = *p;
            if (IsLineEnd(c)) {
                if constexpr (Reader::NumbersLines) {
                    if (c == '\r' || !afterCr_) ++lineNumber_; // the LF of a CRLF ends no further line
                    afterCr_ = c == '\r';
                }
                ++p;
                continue;
            }
            if constexpr (Reader::NumbersLines) afterCr_ = false;
            if (IsBlank(c)) {
                ++p;
                continue;
            }
            if (c == SectionLineStart) {
                state_ = reader_.SectionStart(lineNumber_) ? State::SectionName : State::SkipLine;
                return p + 1;
            }
            if (c != '\0' && reader_.KeyStart(lineNumber_, std::string_view(p, static_cast<std::size_t>(end - p)))) {
                state_ = State::KeyName;
                return KeyName(p, end);
            }
            if constexpr (!Reader::NumbersLines) {
                if (!reader_.WaitsForKeys()) {
                    p = NextSectionLine(p, end);
                    continue;
                }
            }
            p = finder_.LineEnd(p);
            if (p == end) state_ = State::SkipLine;
        }
        return p;
    }

    // From p, a line's first byte that is neither blank nor '[': the next '[' that is the first
    // non-blank byte of its line, or the chunk's end, where the walk goes on at a line's start or
    // in the middle of a line as the chunk's last bytes say.
    const char* NextSectionLine(const char* p, const char* end)
    {
        // Walking back over blanks from just before q ends at p's byte at the latest.
        const auto lineStartsBefore = [](const char* q) {
            while (IsBlank(q[-1])) --q;
            return IsLineEnd(q[-1]);
        };
        for (const char* q = p + 1; q != end; ++q) {
            q = static_cast<const char*>(std::memchr(q, SectionLineStart, static_cast<std::size_t>(end - q)));
            if (q == nullptr) break;
            if (lineStartsBefore(q)) return q;
        }
        state_ = lineStartsBefore(end) ? State::LineStart : State::SkipLine;
        return end;
    }

    const char* SkipLine(const char* p, const char* end)
    {
        const char* lineEnd = finder_.LineEnd(p);
        state_ = lineEnd != end ? State::LineStart : State::SkipLine;
        return lineEnd;
    }

    // Where a name that starts at p ends: the first byte for which EndsName holds, found by search
    // (the chunk's end if the line goes on in the next chunk).
    const char* NameEnd(const char* p, char delimiter)
    {
        const char* lineEnd = finder_.LineEnd(p);
        const void* found = std::memchr(p, delimiter, static_cast<std::size_t>(lineEnd - p));
        const char* stop = found ? static_cast<const char*>(found) : lineEnd;
        return std::min(stop, finder_.Nul(p));
    }

    const char* SectionName(const char* p, const char* end)
    {
        const char* stop = NameEnd(p, SectionNameDelimiter);
        if (stop != p && !reader_.SectionNamePart(p, stop, stop != end)) return SkipLine(stop, end);
        if (stop == end) return stop;
        reader_.SectionEnd();
        return EndOfName(stop);
    }

    const char* KeyName(const char* p, const char* end)
    {
        const char* stop = NameEnd(p, KeyNameDelimiter);
        if (stop != p && !reader_.KeyNamePart(p, stop, stop != end)) return SkipLine(stop, end);
        if (stop == end) return stop;
        const bool hasEquals = *stop == KeyNameDelimiter;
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
        const char* contentEnd = std::min(finder_.LineEnd(p), finder_.Nul(p));
        reader_.ValuePart(p, contentEnd);
        if (contentEnd != end) {
            reader_.ValueEnd();
            state_ = State::SkipLine;
        }
        return contentEnd;
    }

    Reader& reader_;
    ChunkFinder finder_;
    State state_ = State::LineStart;
    std::uint64_t lineNumber_ = 1;
    bool afterCr_ = false;
};

// One pass of the tokenizer over the file, until its end or until the reader is done.
template <TokenReader Reader>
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
