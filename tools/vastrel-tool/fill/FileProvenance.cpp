#include "tools/vastrel-tool/fill/FileProvenance.h"

#include <algorithm>

namespace {

constexpr std::string_view DisplayLabel = "Display: ";
constexpr std::string_view NoteLabel = "Note: ";
constexpr std::string_view Blanks = " \t";

std::string_view TrimmedLeft(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view TrimmedRight(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(Blanks);
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

} // namespace

std::string CommentLine(std::string_view text)
{
    std::string line(text);
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return "; " + line + "\n";
}

std::string ProvenanceLines(const TProvenance& provenance)
{
    std::string lines;
    if (!provenance.Display.empty()) lines += CommentLine(std::string(DisplayLabel) + provenance.Display);
    for (const std::string& note : provenance.Notes) lines += CommentLine(std::string(NoteLabel) + note);
    return lines;
}

TProvenance ReadProvenance(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    TProvenance provenance;
    bool displayRead = false;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = TrimmedLeft(text.substr(0, end));
        text.remove_prefix(std::min(text.find_first_not_of("\r\n", end), text.size()));
        if (!line.starts_with(';')) continue;
        const std::string_view comment = TrimmedRight(TrimmedLeft(line.substr(1)));
        if (comment.starts_with(DisplayLabel) && !displayRead) {
            provenance.Display = comment.substr(DisplayLabel.size());
            displayRead = true;
        } else if (comment.starts_with(NoteLabel)) {
            provenance.Notes.emplace_back(comment.substr(NoteLabel.size()));
        } else {
            provenance.Comments.emplace_back(comment);
        }
    }
    return provenance;
}
