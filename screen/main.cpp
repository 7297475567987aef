// vastrel-screen: the photo target's frames full screen, for a camera to photograph.
#include "screen/ScreenCommand.h"
#include "screen/ScreenForm.h"
#include "tools/vastrel-tool/target/PhotoFrames.h"
#include "vcl/WindowProgram.h"

// Settles the command line before the application object and the form exist, so the help, the
// version or a usage error appears as a message and ends the program with its status. Otherwise
// CreateForm must precede ShowFrames, which works through the ScreenForm pointer.
int main(int argc, char** argv)
{
    const std::vector<std::string> arguments = StartWindowProgram(argc, argv);
    const TScreenCommand command = ParseScreenCommand({arguments.begin() + 1, arguments.end()}, static_cast<int>(PhotoTargetFrames().size()));
    if (!command.Show) {
        ShowProgramText(ScreenTitle, command.Text, command.ExitStatus == 0 ? TProgramTextKind::Information : TProgramTextKind::Error);
        return command.ExitStatus;
    }
    TApplication application;
    Application->Initialize();
    Application->Title = ScreenTitle;
    Application->CreateForm(ScreenForm);
    ScreenForm->ShowFrames(*command.Show);
    return Application->Run();
}
