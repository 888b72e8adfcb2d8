#pragma once
// How the modeless format sheets close: OK runs the sheet's own closing
// (which hides it), Esc and the caption's close box only hide it, so the
// main window keeps the sheet for the next opening. A close that cannot be
// refused (the main window going) destroys it.
#include <functional>

class wxDialog;

void HideSheetOnClose(wxDialog& sheet, std::function<void()> onOk);
