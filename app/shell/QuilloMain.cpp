// The program's entry point: the toolkit starts the application object.
#include "app/shell/CEditorApp.h"

wxIMPLEMENT_APP(CEditorApp);
