#pragma once
// Reads back what a window shows on the screen, to compare it with what the
// model draws headlessly.
#include <wx/image.h>
#include <wx/window.h>

namespace QuilloGuiTest {

// The window's client area as the X server holds it now; an invalid image
// when the window is not shown. Pump events first so that it has painted.
wxImage CaptureWindow(wxWindow& window);

}  // namespace QuilloGuiTest
