// The ribbon's fill, line and page colour buttons: the colour picked in
// their theme palette goes to the selected shapes or the active page as one
// undo step.
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/GalleryFormats.h"

void CEditorView::BindColorButtonCommands() {
  for (const int id : {CommandIds::kFillColorButton, CommandIds::kLineColorButton}) {
    Bind(wxEVT_MENU, &CEditorView::OnColorButton, this, id);
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateNeedsSelection, this, id);
  }
  Bind(wxEVT_MENU, &CEditorView::OnColorButton, this, CommandIds::kPageColorButton);
}

void CEditorView::OnColorButton(wxCommandEvent& event) {
  const long colorRef = event.GetInt();
  // A negative colour would end a preview; a command only applies.
  if (colorRef < 0) return;
  switch (event.GetId()) {
    case CommandIds::kFillColorButton:
      ApplyGalleryFillColor(colorRef, *this, false, true);
      break;
    case CommandIds::kLineColorButton:
      ApplyGalleryLineColor(colorRef, *this, false, true);
      break;
    default:
      ApplyGalleryPageColor(colorRef, *this, false);
      break;
  }
}
