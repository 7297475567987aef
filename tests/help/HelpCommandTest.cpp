// The Help command (A1Click): which document it hands the desktop, depending on where
// "Vastrel.chm" lies and whether the desktop opens compiled help. The desktop is replaced by a
// recorder that answers as a desktop would: a CHM document opens only when it exists and a viewer
// is installed; web pages always open.
//
// This test program is built into a folder of its own, which plays the program's folder.
#include "main/Main.h"
#include "vcl/ShellApi.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// canonical() throws when the folder does not exist and resolves symbolic links, since the paths
// below are compared as plain strings. The closing slash lets file names simply be appended.
const std::string ProgramFolder = fs::canonical(VASTREL_TEST_PROGRAM_DIR).string() + "/";

struct Request {
    std::string File;
    std::string Parameters;
    bool operator==(const Request&) const = default;
};

void PrintTo(const Request& request, std::ostream* out)
{
    *out << "{\"" << request.File << "\", \"" << request.Parameters << "\"}";
}

enum class Place { Nowhere, WorkingFolder, ProgramFolder, Both, FolderInWorkingFolder };

struct Case {
    const char* name;
    Place document;
    bool desktopOpensChm;
    std::vector<Request> expected;
};

// A bare name, which the system resolves against the current folder. It is also the request
// expected when no document lies anywhere.
const Request WorkingCopy{"Vastrel.chm", "1.htm"};
const Request ProgramCopy{ProgramFolder + "Vastrel.chm", "1.htm"};
const Request WebPages{ProgramFolder + "help/1.htm", ""};

// Expected requests stand in the order they are made. With both copies but no viewer, the working
// copy is refused and the web pages come next; the program's copy is not tried in between.
const Case Cases[] = {
    {"in the working folder, viewer present", Place::WorkingFolder, true, {WorkingCopy}},
    {"in both folders, the working folder's wins", Place::Both, true, {WorkingCopy}},
    {"only in the program's folder", Place::ProgramFolder, true, {ProgramCopy}},
    {"in neither: the request fails, the web pages open", Place::Nowhere, true, {WorkingCopy, WebPages}},
    {"a folder of that name is no document", Place::FolderInWorkingFolder, true, {WorkingCopy, WebPages}},
    {"in the working folder, no viewer", Place::WorkingFolder, false, {WorkingCopy, WebPages}},
    {"in both folders, no viewer", Place::Both, false, {WorkingCopy, WebPages}},
    {"only in the program's folder, no viewer", Place::ProgramFolder, false, {ProgramCopy, WebPages}},
    {"in neither, no viewer", Place::Nowhere, false, {WorkingCopy, WebPages}},
};

void PutDocument(const fs::path& path)
{
    // The recorder asks only for a regular file, so these four bytes are never parsed. The
    // temporary stream closes with the statement, before any click.
    std::ofstream(path, std::ios::binary) << "ITSF";
}

class HelpCommand : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        application_ = new TApplication;
        Application->CreateForm(Form1);
    }
    static void TearDownTestSuite()
    {
        delete application_;
        application_ = nullptr;
    }

    void SetUp() override
    {
        previousFolder_ = fs::current_path();
        workingFolder_ = fs::temp_directory_path() / ("vastrel-help-command-" + std::to_string(::getpid()));
        fs::create_directories(workingFolder_);
        fs::current_path(workingFolder_);
    }

    void TearDown() override
    {
        // The handlers capture locals of the test body by reference, which are gone by now, so the
        // handler is dropped first.
        SetShellHandler(nullptr);
        // Leaves the folder before deleting it; otherwise the next SetUp would ask for a current
        // folder that no longer exists, and current_path() would throw.
        fs::current_path(previousFolder_);
        fs::remove_all(workingFolder_);
        fs::remove(ProgramFolder + "Vastrel.chm");
    }

    void PutDocumentAt(Place place)
    {
        // Clears what the row before left, file or folder. The row after the folder one writes a
        // file of the same name, which would fail if the folder stayed.
        fs::remove_all(workingFolder_ / "Vastrel.chm");
        fs::remove(ProgramFolder + "Vastrel.chm");
        if (place == Place::WorkingFolder || place == Place::Both) PutDocument(workingFolder_ / "Vastrel.chm");
        if (place == Place::ProgramFolder || place == Place::Both) PutDocument(ProgramFolder + "Vastrel.chm");
        if (place == Place::FolderInWorkingFolder) fs::create_directory(workingFolder_ / "Vastrel.chm");
    }

    inline static TApplication* application_ = nullptr;
    fs::path previousFolder_;
    fs::path workingFolder_;
};

TEST_F(HelpCommand, HandsTheDesktopTheDocumentOrElseTheWebPages)
{
    for (const Case& row : Cases) {
        SCOPED_TRACE(row.name);
        PutDocumentAt(row.document);
        std::vector<Request> requests;
        SetShellHandler([&](const TShellRequest& request) {
            EXPECT_EQ(request.Verb, "open");
            EXPECT_EQ(request.Directory, "");
            requests.push_back({request.File, request.Parameters});
            const bool isChm = request.File.ends_with(".chm");
            // With no document anywhere, "Vastrel.chm" is no regular file, so the answer is false
            // and A1Click goes on to help/1.htm, which is accepted as no CHM.
            return !isChm || (row.desktopOpensChm && fs::is_regular_file(request.File));
        });

        Form1->A1Click(Form1);

        EXPECT_EQ(requests, row.expected);
    }
}

TEST_F(HelpCommand, LooksInTheWorkingFolderOfTheMomentNotOfTheStart)
{
    const fs::path elsewhere = workingFolder_ / "elsewhere";
    fs::create_directories(elsewhere);
    PutDocument(ProgramFolder + "Vastrel.chm");
    PutDocument(elsewhere / "Vastrel.chm");
    std::vector<Request> requests;
    SetShellHandler([&](const TShellRequest& request) {
        requests.push_back({request.File, request.Parameters});
        return true;
    });

    // The first click finds nothing in workingFolder_ and takes the program's copy; after the
    // change of folder the same form must find the other. The handler accepts everything, so each
    // click makes one request.
    Form1->A1Click(Form1);
    fs::current_path(elsewhere);
    Form1->A1Click(Form1);

    EXPECT_EQ(requests, (std::vector<Request>{ProgramCopy, WorkingCopy}));
}

} // namespace
