#include "tools/vastrel-tool/cli/CommandLine.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int HelpWidth = 79; // the columns of a terminal, one left free

const TOption HelpOption{.Name = "help", .Short = 'h', .ValueName = "", .Description = "Show this help.", .Default = ""};

// Characters, not bytes: the help's "ΔE00" is as wide as "dE00".
int Columns(const std::string& text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t start = text.find_first_not_of(' ');
    while (start != std::string::npos) {
        const std::size_t end = text.find(' ', start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
    }
    return words;
}

// "  NAME  description", the description wrapped into its column.
std::string HelpEntry(const std::string& name, int nameColumns, const std::string& description)
{
    const std::string indent(static_cast<std::size_t>(2 + nameColumns + 2), ' ');
    std::string entry = "  " + name + std::string(static_cast<std::size_t>(nameColumns - Columns(name) + 2), ' ');
    int column = static_cast<int>(indent.size());
    bool lineStart = true;
    for (const std::string& word : Words(description)) {
        if (!lineStart && column + 1 + Columns(word) > HelpWidth) {
            entry += "\n" + indent;
            column = static_cast<int>(indent.size());
            lineStart = true;
        }
        if (!lineStart) {
            entry += ' ';
            ++column;
        }
        entry += word;
        column += Columns(word);
        lineStart = false;
    }
    return entry + "\n";
}

std::string OptionNames(const TOption& option)
{
    std::string names = option.Short ? std::string("-") + option.Short + ", --" + option.Name : "--" + option.Name;
    if (!option.ValueName.empty()) names += " <" + option.ValueName + ">";
    return names;
}

} // namespace

TCommandLine::TCommandLine(std::string command, std::string description, std::string program)
    : command_(std::move(command)), description_(std::move(description)), program_(std::move(program))
{
    options_.push_back(HelpOption);
}

void TCommandLine::AddOption(TOption option)
{
    options_.push_back(std::move(option));
}

void TCommandLine::AddArgument(TArgumentHelp argument)
{
    argumentHelp_.push_back(std::move(argument));
}

const TOption* TCommandLine::LongOption(const std::string& name) const
{
    const auto found = std::find_if(options_.begin(), options_.end(), [&](const TOption& option) { return option.Name == name; });
    return found == options_.end() ? nullptr : &*found;
}

const TOption* TCommandLine::ShortOption(char name) const
{
    const auto found = std::find_if(options_.begin(), options_.end(), [&](const TOption& option) { return option.Short == name; });
    return found == options_.end() ? nullptr : &*found;
}

const TOption& TCommandLine::Declared(const std::string& name) const
{
    const TOption* option = LongOption(name);
    // A name the command never declared is a slip in the command's own code.
    if (!option) throw std::logic_error("no option --" + name);
    return *option;
}

TCommandLine::TOutcome TCommandLine::Fail(std::string error)
{
    error_ = std::move(error);
    return TOutcome::UsageError;
}

TCommandLine::TOutcome TCommandLine::Parse(const std::vector<std::string>& arguments)
{
    given_.clear();
    arguments_.clear();
    error_.clear();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            arguments_.insert(arguments_.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
            break;
        }
        if (argument.size() < 2 || argument[0] != '-') {
            arguments_.push_back(argument);
            continue;
        }

        // The option, as it was written, and a value given in the same argument.
        const TOption* option = nullptr;
        std::string written;
        std::optional<std::string> attached;
        if (argument[1] == '-') {
            const std::size_t equals = argument.find('=');
            written = argument.substr(0, equals);
            if (equals != std::string::npos) attached = argument.substr(equals + 1);
            option = LongOption(written.substr(2));
        } else {
            written = argument.substr(0, 2);
            if (argument.size() > 2) attached = argument.substr(2);
            option = ShortOption(argument[1]);
        }
        if (!option) return Fail("unknown option '" + (argument[1] == '-' ? written : argument) + "'");
        if (option->Name == HelpOption.Name && !attached) return TOutcome::HelpWanted;

        if (option->ValueName.empty()) {
            if (attached) return Fail("option '" + written + "' takes no value");
            given_[option->Name].emplace_back();
        } else if (attached) {
            given_[option->Name].push_back(*attached);
        } else if (i + 1 < arguments.size()) {
            given_[option->Name].push_back(arguments[++i]);
        } else {
            return Fail("missing value after '" + written + "'");
        }
    }
    return TOutcome::Parsed;
}

bool TCommandLine::IsSet(const std::string& name) const
{
    Declared(name);
    return given_.contains(name);
}

std::string TCommandLine::Value(const std::string& name) const
{
    const TOption& option = Declared(name);
    const auto found = given_.find(name);
    return found == given_.end() ? option.Default : found->second.back();
}

std::vector<std::string> TCommandLine::Values(const std::string& name) const
{
    Declared(name);
    const auto found = given_.find(name);
    return found == given_.end() ? std::vector<std::string>() : found->second;
}

std::string TCommandLine::HelpText() const
{
    std::string usage = "Usage: " + program_ + (command_.empty() ? "" : " " + command_) + " [options]";
    for (const TArgumentHelp& argument : argumentHelp_) usage += " " + argument.Syntax;

    int nameColumns = 0;
    for (const TOption& option : options_) nameColumns = std::max(nameColumns, Columns(OptionNames(option)));
    for (const TArgumentHelp& argument : argumentHelp_) nameColumns = std::max(nameColumns, Columns(argument.Name));

    std::string help = usage + "\n" + description_ + "\n\nOptions:\n";
    for (const TOption& option : options_) help += HelpEntry(OptionNames(option), nameColumns, option.Description);
    if (!argumentHelp_.empty()) {
        help += "\nArguments:\n";
        for (const TArgumentHelp& argument : argumentHelp_) help += HelpEntry(argument.Name, nameColumns, argument.Description);
    }
    return help;
}
