// The subcommands, each given the arguments that follow its name; each returns the exit status.
#pragma once

#include <string>
#include <vector>

int RunCheck(const std::vector<std::string>& arguments);
int RunReport(const std::vector<std::string>& arguments);
int RunRender(const std::vector<std::string>& arguments);
int RunTarget(const std::vector<std::string>& arguments);
int RunFill(const std::vector<std::string>& arguments);
