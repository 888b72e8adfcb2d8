#pragma once
// What a window showing an editor draws over its text: the selection as
// translucent bars over the selected part of each line, and the caret as a
// line where the empty selection stands; both in the editor's client
// pixels.
namespace Gdiplus {
class Graphics;
}
class CRichEditCtrl;

void DrawEditorSelection(Gdiplus::Graphics& g, const CRichEditCtrl& editor);
void DrawEditorCaret(Gdiplus::Graphics& g, const CRichEditCtrl& editor);
