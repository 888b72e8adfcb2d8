#pragma once
// What the program does with an exception that no command caught. Ending
// the process would take every unsaved change with it; instead the user
// hears what went wrong and in which document, and may save a copy of that
// document before going on.
#include <string>

class CEditorDoc;

namespace UnexpectedFailure {

// The reason the exception being handled gives; call it inside a catch block.
std::wstring CurrentExceptionText();

// Shows the reason; with a document, names it and offers to save a copy of
// it where the user chooses. The document keeps its own file and name, and
// a copy that cannot be written is reported like any other save.
void Report(CEditorDoc* document, const std::wstring& reason);

}  // namespace UnexpectedFailure
