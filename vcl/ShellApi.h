// The desktop shell's request to open a document.
#pragma once

#include <functional>
#include <string>

struct TShellRequest {
    std::string Verb;       // "open"
    std::string File;       // a document; a name without a folder is looked up in the working folder
    std::string Parameters; // handed on where the desktop can take them (a help topic)
    std::string Directory;  // empty for none
};

// Asks the desktop to open the document. False, and nothing opens, when the document is not a
// file or no application on the desktop opens documents of its type; true when the desktop took
// the request.
bool ShellExecute(const TShellRequest& request);

// What ShellExecute does unless replaced: hands the request to the desktop (each backend its own way).
bool OpenWithDesktop(const TShellRequest& request);

// Replaces what ShellExecute does (tests record the request instead of opening anything);
// an empty handler restores the desktop.
void SetShellHandler(std::function<bool(const TShellRequest&)> handler);

// Whether the desktop has an application for the type of the document (by name and contents):
// one registered for the type, or the web browser for web pages. A compiled help document is known
// by its name even where the system's type database is missing. True when the desktop cannot be
// asked or the type is unknown: then opening is simply tried.
bool DesktopCanOpen(const std::string& file);
