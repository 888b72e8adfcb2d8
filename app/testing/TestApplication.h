#pragma once
// The application object a GUI test binary starts the toolkit with. The
// support library gives a plain wxApp; a test binary that needs the
// program's own application object defines this function in its sources,
// and the linker then takes that definition instead.
class wxApp;

namespace QuilloGuiTest {

wxApp* CreateTestApplication();

}  // namespace QuilloGuiTest
