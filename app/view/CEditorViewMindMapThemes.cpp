// The mind-map themes the top-level window offers, chosen from a topic's
// menu. The view does not keep the program's theme list: it asks for it
// each time, so it always sees the list the ribbon gallery shows.
#include "app/view/CEditorView.h"
#include "app/view/GalleryThemes.h"
#include "app/view/events/MindMapThemeQuery.h"
#include "model/render/mmThemes.h"

MindMapThemeQuery CEditorView::AskMindMapThemes(bool withPictures) {
  MindMapThemeQuery offered(withPictures);
  TellTopLevelWindow(offered);
  return offered;
}

// A place outside the list changes nothing and files no step.
void CEditorView::OnMindMapTheme(wxCommandEvent& event) {
  const MindMapThemeQuery offered = AskMindMapThemes(false);
  const mmTheme* theme = offered.themes ? offered.themes->GetMMThemeAt(event.GetInt()) : nullptr;
  if (theme) ChooseGalleryMindMapTheme(theme, *this);
}
