#pragma once
// Answers a file dialog as a user who typed a path and pressed OK would, for
// tests that drive commands ending in one.
#include <wx/string.h>

class wxFileDialog;

namespace QuilloGuiTest {

// Gives the dialog the path and waits until it holds it: the file chooser
// takes a new folder in asynchronously. wxID_OK once it does, wxID_CANCEL
// when it did not in time or the path is empty (the user cancelled).
int ChooseFile(wxFileDialog& files, const wxString& path);

}  // namespace QuilloGuiTest
