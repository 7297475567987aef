// One command's command line: the options and arguments it takes, what was given, and its help.
// The rules, those of the usual Unix tools:
//  - "--name VALUE" and "--name=VALUE" give an option its value, "-n VALUE" and "-nVALUE" too;
//    the value is the next argument whatever it looks like.
//  - A flag takes no value. An option given again adds a value; where one is wanted, the last counts.
//  - "--" ends the options; "-" alone is an argument, as is everything not starting with '-'.
//  - "-h" or "--help" asks for the help; whatever follows it is not looked at.
// Arguments are UTF-8 text, kept as given.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

struct TOption {
    std::string Name;        // the long name, without "--"
    char Short = 0;          // the one-letter name, without "-"; 0 for none
    std::string ValueName;   // what the value is ("file", "WxH"); empty for a flag
    std::string Description; // for the help
    std::string Default;     // the value when the option is not given
};

struct TArgumentHelp {
    std::string Name;        // "FILE"
    std::string Description; // for the help
    std::string Syntax;      // as the usage line shows it: "[FILE]"
};

class TCommandLine {
public:
    // The command as it is called ("check"), and what it does, for the help; a program of its own
    // (vastrel-screen) names itself and no command.
    TCommandLine(std::string command, std::string description, std::string program = "vastrel-tool");

    const std::string& Command() const { return command_; }

    void AddOption(TOption option);
    void AddArgument(TArgumentHelp argument);

    enum class TOutcome { Parsed, HelpWanted, UsageError };
    // Reads the arguments that follow the command's name; on a usage error, Error() says what is wrong.
    TOutcome Parse(const std::vector<std::string>& arguments);
    const std::string& Error() const { return error_; }

    bool IsSet(const std::string& name) const;
    // The option's last value, or its default when not given.
    std::string Value(const std::string& name) const;
    // Every value given, in order.
    std::vector<std::string> Values(const std::string& name) const;
    // The arguments that are no options, in order.
    const std::vector<std::string>& Arguments() const { return arguments_; }

    // "Usage: PROGRAM COMMAND [options] ...", the description, the options and the arguments.
    std::string HelpText() const;

private:
    const TOption* LongOption(const std::string& name) const;
    const TOption* ShortOption(char name) const;
    const TOption& Declared(const std::string& name) const;
    TOutcome Fail(std::string error);

    std::string command_;
    std::string description_;
    std::string program_;
    std::vector<TOption> options_;
    std::vector<TArgumentHelp> argumentHelp_;
    std::map<std::string, std::vector<std::string>> given_; // option name -> values ("" for a flag)
    std::vector<std::string> arguments_;
    std::string error_;
};
