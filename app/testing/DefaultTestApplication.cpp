// Kept in its own file, so that a test binary defining CreateTestApplication
// never pulls this one from the library.
#include <wx/app.h>

#include "app/testing/TestApplication.h"

wxApp* QuilloGuiTest::CreateTestApplication() { return new wxApp; }
