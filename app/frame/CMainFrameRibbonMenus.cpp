// The ribbon's own elements made ready just before their drop-down opens:
// the help topic of the element, the galleries drawn again from the active
// document's theme with the selection's entry marked, and the colour
// buttons given the theme's colours and the selection's colour.
#include "app/format/RibbonColorLists.h"
#include "app/frame/CMainFrame.h"
#include "app/frame/ribbon/CRibbonColorButton.h"
#include "app/frame/ribbon/CRibbonListButton.h"
#include "app/frame/ribbon/RibbonEvents.h"
#include "app/frame/ribbon/RibbonGalleryStrips.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/events/DefaultTextFormatEvent.h"
#include "app/view/events/QuickStyleLineEvent.h"
#include "app/view/events/TextColorUsedEvent.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/render/DGView.h"
#include "model/render/Theme.h"
#include "model/render/gallery/GalleryPaints.h"

namespace {

const wchar_t* HelpTopicOf(int commandId) {
  switch (commandId) {
    case CommandIds::kThemeGallery:
      return L"theme.htm";
    case CommandIds::kThemeColorGallery:
      return L"themecolors.htm";
    case CommandIds::kQuickStyleGallery:
      return L"quickstyle.htm";
    case CommandIds::kInsertSymbolGallery:
      return L"fontsymbol.htm";
    case CommandIds::kFillColorButton:
      return L"fill.htm";
    case CommandIds::kLineColorButton:
      return L"outline.htm";
    default:
      return nullptr;
  }
}

// The arrow gallery's entry of the line's pair of arrow heads; -1 for none.
int ArrowEntryOf(const LineFormat& line) {
  for (int entry = 0; entry < gallery::kArrowPairs; ++entry) {
    const auto pair = gallery::ArrowGalleryPair(entry);
    if (pair->begin == line.m_beginMarker.GetID() && pair->end == line.m_endMarker.GetID()) return entry;
  }
  return -1;
}

// The entry a gallery marks as it opens: the selection's arrow heads, or
// none for the palettes that only apply.
void MarkChosenEntry(CRibbonListButton& gallery, DGItem* active) {
  switch (gallery.GetCommandId()) {
    case CommandIds::kArrowGallery:
      if (active) gallery.SelectPosition(ArrowEntryOf(active->GetLineFormat()));
      break;
    case CommandIds::kTextPositionGallery:
    case CommandIds::kBulletGallery:
      gallery.SelectPosition(-1);
      break;
    default:
      break;
  }
}

// The colour at the paint's first stop, as the button shows it.
wxColour ButtonColorOf(const Paint& paint) {
  const DGColor colour = paint.GetColorAt(0);
  return {colour.GetR(), colour.GetG(), colour.GetB()};
}

}  // namespace

void CMainFrame::BindRibbonMenus() {
  Bind(EVT_RIBBON_BEFORE_SHOW_ITEM_MENU, &CMainFrame::OnBeforeShowRibbonItemMenu, this);
  Bind(EVT_NO_QUICK_STYLE_LINE, &CMainFrame::OnNoQuickStyleLine, this);
  // The quick styles show the default text format that a text command with
  // nothing selected changed.
  Bind(EVT_DEFAULT_TEXT_FORMAT, [this](wxCommandEvent&) { UpdateQuickStyleGallery(); });
  Bind(EVT_TEXT_COLOR_USED, [this](wxCommandEvent& event) { m_recentTextColors.Add(event.GetInt()); });
}

const Theme& CMainFrame::GalleryTheme() const {
  static const Theme kDefaultTheme;
  const CEditorDoc* document = GetActiveEditorDoc();
  return document ? document->GetTheme() : kDefaultTheme;
}

void CMainFrame::FillGallery(CRibbonListButton& gallery) {
  if (gallery.GetCommandId() == CommandIds::kInsertTopicSymbol) return FillLibraryTopicsGallery(gallery);
  const CEditorDoc* document = GetActiveEditorDoc();
  const Paint* quickStyleLine = document && document->m_quickStyleLine ? &*document->m_quickStyleLine : nullptr;
  auto* view = GetActiveEditorView();
  DGItem* selected = view ? view->GetActiveObj() : nullptr;
  FillRibbonGallery(
      gallery,
      {GalleryTheme(), GetThemeLists().GetThemes(), GetThemeLists().GetColorSets(), GetThemeLists().GetFontSets(),
       GetThemeLists().GetEffectSets(), quickStyleLine, selected ? &selected->GetFormat().m_fill : nullptr,
       selected ? &selected->GetLineFormat().m_paint : nullptr, &GetThemeLists().GetMindMapThemes(),
       gallery.GetCommandId() == CommandIds::kChartLayoutGallery ? ActiveChartLayouts() : nullptr});
}

void CMainFrame::UpdateQuickStyleGallery() { RefillGalleries(CommandIds::kQuickStyleGallery); }

void CMainFrame::OnNoQuickStyleLine(wxCommandEvent& /*event*/) {
  CEditorDoc* document = GetActiveEditorDoc();
  if (!document) return;
  document->m_quickStyleLine.emplace().SetNone();
  UpdateQuickStyleGallery();
}

// The recent colours under their title, named by their red, green and
// blue.
void CMainFrame::AppendRecentTextColors(CRibbonColorButton& button) const {
  const std::vector<long>& recent = m_recentTextColors.GetColors();
  if (recent.empty()) return;
  PaletteGroup group{LoadResString(TextIds::Frame::kRecentColorsTitle), {}, false};
  for (const long colorRef : recent) {
    const wxColour colour(static_cast<unsigned long>(colorRef));
    group.colours.push_back(
        {colour, wxString::Format("%d, %d, %d", colour.Red(), colour.Green(), colour.Blue()).ToStdWstring()});
  }
  button.AppendPaletteGroup(std::move(group));
}

void CMainFrame::OnBeforeShowRibbonItemMenu(wxCommandEvent& event) {
  const int id = event.GetId();
  if (const wchar_t* topic = HelpTopicOf(id)) ShowHelpTopic(topic);
  auto* view = GetActiveEditorView();
  DGItem* active = view ? view->GetActiveObj() : nullptr;
  if (auto* gallery = dynamic_cast<CRibbonListButton*>(event.GetEventObject())) {
    FillGallery(*gallery);
    MarkChosenEntry(*gallery, active);
  }
  auto* button = dynamic_cast<CRibbonColorButton*>(event.GetEventObject());
  if (!button) return;
  RibbonColorLists lists;
  lists.InitColorLists();
  lists.FillFromTheme(GalleryTheme().GetThemeColor());
  button->FillThemeColorPalette(lists);
  if (id == CommandIds::kFontColorButton) AppendRecentTextColors(*button);
  if (!active) return;
  if (id == CommandIds::kFillColorButton) button->SetColor(ButtonColorOf(active->GetFormat().m_fill));
  if (id == CommandIds::kLineColorButton) button->SetColor(ButtonColorOf(active->GetLineFormat().m_paint));
}
