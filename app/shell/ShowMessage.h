#pragma once
// The program's message box: the text under the program's name, owned by
// the main window. Tests answer it through the toolkit's modal dialog hook.
#include <string>

// style takes the toolkit's message box flags (wxOK, wxYES_NO, wxICON_...);
// the result is wxOK, wxYES, wxNO or wxCANCEL.
int ShowMessage(const std::wstring& text, long style);
