// The ribbon galleries' hover and click reach the frame wherever the
// galleries sit in the ribbon: the entry under the pointer is previewed on
// the active drawing view, and a clicked theme applied to the document.
#include <wx/ribbon/gallery.h>

#include <string>

#include "app/frame/CMainFrame.h"
#include "app/frame/CMainStatusBar.h"
#include "app/frame/ribbon/RibbonCommandElement.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/GalleryThemes.h"

namespace {

// The status text of a hovered theme: its position and name.
constexpr unsigned kThemeStatusText = 2272;
// The status bar's field of information texts: the stretching one between
// the readouts and the zoom.
constexpr int kInformationField = 2;

// The position of the event's item in its gallery; -1 for none.
int HoveredIndex(wxRibbonGalleryEvent& event) {
  wxRibbonGallery* gallery = event.GetGallery();
  const wxRibbonGalleryItem* item = event.GetGalleryItem();
  if (!gallery || !item) return -1;
  for (unsigned i = 0; i < gallery->GetCount(); ++i)
    if (gallery->GetItem(i) == item) return static_cast<int>(i);
  return -1;
}

// The gallery's command id: its own window id may differ.
int GalleryCommandId(wxRibbonGalleryEvent& event) {
  return event.GetGallery() ? RibbonCommandIdOf(*event.GetGallery()) : event.GetId();
}

}  // namespace

void CMainFrame::BindGalleryPreviews() {
  Bind(wxEVT_RIBBONGALLERY_HOVER_CHANGED, &CMainFrame::OnGalleryHover, this);
  Bind(wxEVT_RIBBONGALLERY_CLICKED, &CMainFrame::OnGalleryClick, this);
}

void CMainFrame::OnGalleryHover(wxRibbonGalleryEvent& event) {
  event.Skip();
  OnHighlightRibbonListItem(HoveredIndex(event), GalleryCommandId(event));
}

void CMainFrame::OnHighlightRibbonListItem(int index, int elementId) {
  auto* view = dynamic_cast<CEditorView*>(GetActiveEditorView());
  if (!view) return;
  std::wstring status;
  switch (elementId) {
    case CommandIds::kThemeGallery: {
      ShowHelpTopic(L"theme.htm");
      const Theme* theme = index >= 1 ? m_themes.GetThemeAt(index - 1) : nullptr;
      ApplyGalleryTheme(theme, *view, true);
      if (theme) status = FormatResString(kThemeStatusText, {std::to_wstring(index - 1), theme->GetName()});
      break;
    }
    case CommandIds::kWatermarkGallery:
      view->SetWatermark(index < 0 ? CEditorView::kEndWatermarkPreview : index, true);
      break;
    default:
      return;
  }
  if (m_statusBar) m_statusBar->SetStatusText(index < 0 ? std::wstring() : status, kInformationField);
}

// Item 0 stands for the document's own theme: choosing it changes nothing.
void CMainFrame::OnGalleryClick(wxRibbonGalleryEvent& event) {
  event.Skip();
  if (GalleryCommandId(event) != CommandIds::kThemeGallery) return;
  auto* view = dynamic_cast<CEditorView*>(GetActiveEditorView());
  const int index = HoveredIndex(event);
  const Theme* theme = index >= 1 ? m_themes.GetThemeAt(index - 1) : nullptr;
  if (view && theme) ChooseGalleryTheme(*theme, *view);
}
