// The forms the report is written in. Text forms go to standard output, one at a time: the one
// whose flags are exactly those given. File forms each go to the file their option names, any
// number at once, or one of them to standard output in the text form's place. A new form is one
// more entry here and the writer it calls.
#pragma once

#include "tools/vastrel-tool/report/DisplayFigures.h"
#include "tools/vastrel-tool/report/ReportedFile.h"
#include "tools/vastrel-tool/report/ViewingAngleVerdict.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct TReport {
    std::vector<TReportedFile> Files;
    TVerdictLimits Limits;
    std::vector<TAngleFigures> Figures; // from the readings given, if any
};

// A flag that chooses among the text forms.
struct TFormFlag {
    std::string Name; // without "--"
    std::string Description;
};
const std::vector<TFormFlag>& TextFormFlags();

struct TTextForm {
    std::vector<std::string> Flags; // the flags that choose it, and no other of TextFormFlags
    void (*Write)(std::ostream& out, const TReport& report);
};
// The form that the flags given choose.
const TTextForm& ChosenTextForm(const std::function<bool(const std::string& flag)>& isGiven);

struct TFileForm {
    std::string Option; // without "--"; its value is the file
    std::string Description;
    std::string Failure; // what went wrong when Make gives nothing
    // The form's bytes, or nothing when its encoder failed. Needs the drawing application.
    std::optional<std::string> (*Make)(const TReport& report);
};
const std::vector<TFileForm>& FileForms();
