// The drawing mode's figure tool asks, on a double click, for the stored
// sizes of its figure: the view lets the user edit them in the figure's
// dialog, letting go of the mouse while the dialog runs.
#include "app/view/CDMShapesDialogs.h"
#include "app/view/CEditorView.h"

void CEditorView::SetDMShapesDragValue(unsigned figure) {
  std::unique_ptr<CDMShapesDialog> dialog = MakeFigureDialog(figure, this);
  if (!dialog) return;
  const bool captured = HasCapture();
  if (captured) ReleaseMouse();
  dialog->ShowModal();
  if (captured && !HasCapture()) CaptureMouse();
}
