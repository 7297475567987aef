// Reader of initialisation files. Each read looks one value up by section and key.
//
// On Windows the lookups go through the system's profile reader (GetPrivateProfileStringW with the
// absolute path, the value in the process's ANSI code page), whose own rules hold there; the rules
// below are those of the program's reader, used elsewhere, and of the line listing everywhere.
//
// Lookup rules:
// - Section and key names compare without regard to ASCII letter case; other bytes (the file is
//   single-byte text, anything outside ASCII is taken as it is) compare exactly.
// - Blanks (space, tab) around names and values are ignored. A value enclosed in a matching pair of
//   single or double quotes is read without them. At most 2047 characters of a value are read,
//   counted after the quotes are removed.
// - A line whose first non-blank character is '[' starts a section, named by the text up to the
//   first ']' (or to the line's end if there is none); the rest of that line is ignored.
// - Any other line of a section holds a key: the name is the text before the first '=', the value
//   the text after it. A line without '=' holds a key with an empty value. Lines before the first
//   section belong to no section.
// - The first section of a name counts: a later section of the same name is not seen. Within it the
//   first line of a key counts.
// - There are no comments as such: a line starting with ';' is an ordinary line whose name matches
//   no wanted key, and text after a value ("42 ; note") belongs to the value.
// - CR, LF and CRLF each end a line. A UTF-8 byte-order mark at the very start of the file is skipped.
// - A NUL byte ends the content of its line, as a C string would end there: the rest of that line
//   up to its end is ignored.
//
// ReadValues looks several values up in one pass over the file, each under the rules above, as if
// each had been read alone at the same moment; the pass ends once every value is found.
//
// ReadLines hands every section line and key line to a visitor, split by the same code as the
// lookups, for tools that explain a file; the program itself only looks values up. ReadLinesWhile
// does the same until the visitor asks to stop.
//
// Making a reader does not touch the file. Every read opens the file anew, streams it and closes it,
// and keeps nothing of it for the next read; the file is never written, created or locked. Only
// regular files are read: a missing or unreadable file, a directory, a FIFO or a device gives the
// default value, so a read never blocks.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One section line or key line of a file, as the lookups see it.
struct TIniLine {
    enum class TKind { Section, Key };
    TKind Kind = TKind::Key;
    std::uint64_t Number = 0; // 1 for the file's first line; CR, LF and CRLF each end a line
    std::string Name;         // without surrounding blanks, at most 2047 characters
    bool NameCut = false;     // the name is longer and is cut; such a line never counts
    std::string Value;        // key lines: the value exactly as ReadString gives it
    bool HasEquals = false;   // key lines: whether the line holds a '='
    // Section lines: this is the first section of its name, the one lookups see. Key lines:
    // this is the line a lookup of its section and key finds (the first of its name in a
    // section that counts). Keys before the first section never count.
    bool Counts = false;
};

// A value to look up: its section and its key, in text the caller keeps for the lookup.
struct TIniKey {
    std::string_view Section;
    std::string_view Key;
};

// How a pass over the file went.
struct TIniFileStatus {
    enum class TCode { Read, CannotOpen, NotARegularFile, CannotRead };
    TCode Code = TCode::Read;
    int SystemError = 0; // the system's error code (errno, GetLastError), for CannotOpen and CannotRead
};

class TIniFile {
public:
    explicit TIniFile(const std::string& fileName);

    const std::string& FileName() const;

    // The value of the key, or defaultValue when the file, section or key is absent.
    std::string ReadString(std::string_view section, std::string_view key, const std::string& defaultValue) const;

    // The value of the key as decimal or hexadecimal integer text; defaultValue when it is absent,
    // empty or not a valid integer.
    int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;

    // The values of the keys, in their order, from one pass over the file: each as ReadString gives
    // it, or std::nullopt where ReadString gives its default.
    std::vector<std::optional<std::string>> ReadValues(std::span<const TIniKey> keys) const;

    // Every section line and key line, in file order. Lines holding only blanks, and lines whose
    // first non-blank character is a NUL byte, are neither.
    TIniFileStatus ReadLines(const std::function<void(const TIniLine&)>& visit) const;

    // The same, up to the first line for which the visitor says false: the rest of the file is not
    // read, nor could a failure to read it be seen.
    TIniFileStatus ReadLinesWhile(const std::function<bool(const TIniLine&)>& visit) const;

private:
    std::string fileName_;
};
