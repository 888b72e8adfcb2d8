// The ribbon galleries', colour buttons' and font boxes' hover and click
// reach the frame wherever they sit in the ribbon: the entry under the
// pointer is previewed on the active drawing view, a clicked theme or
// theme part is applied to the document and another clicked entry runs
// its gallery's command.
#include <wx/ctrlsub.h>
#include <wx/ribbon/gallery.h>
#include <wx/utils.h>

#include <string>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/frame/CMainStatusBar.h"
#include "app/frame/ribbon/RibbonCommandElement.h"
#include "app/frame/ribbon/RibbonEvents.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/ContextMenu.h"
#include "app/view/GalleryFormats.h"
#include "app/view/GalleryTextFormats.h"
#include "app/view/GalleryThemes.h"
#include "model/core/TextIds.h"

namespace {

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

// The text of the entry of the box of that command in the ribbon; empty
// for none.
wxString BoxEntryText(wxWindow& ribbon, int commandId, int index) {
  const auto* box = dynamic_cast<const wxItemContainerImmutable*>(FindRibbonElement(ribbon, commandId));
  return box && index >= 0 && static_cast<unsigned>(index) < box->GetCount()
             ? box->GetString(static_cast<unsigned>(index))
             : wxString();
}

std::wstring ColorStatus(long colorRef) {
  return FormatResString(TextIds::Frame::kColorStatusText,
                         {std::to_wstring(colorRef & 0xFF), std::to_wstring((colorRef >> 8) & 0xFF),
                          std::to_wstring((colorRef >> 16) & 0xFF)});
}

// The entries of a gallery item's menu, each with its text: a quick style
// is applied to the selection or made the default of new shapes, a theme
// the default of new drawings. Only the quick styles of the theme's matrix
// have the menu.
struct GalleryItemMenuEntry {
  int gallery;
  int command;
  unsigned text;
};
constexpr GalleryItemMenuEntry kGalleryItemMenuEntries[] = {
    {CommandIds::kQuickStyleGallery, CommandIds::kApplyQuickStyle, 536},
    {CommandIds::kQuickStyleGallery, CommandIds::kSetDefaultQuickStyle, 537},
    {CommandIds::kThemeGallery, CommandIds::kSetDefaultTheme, 67750},
};
constexpr int kQuickStylesWithMenu = 42;

// The chosen entry's command carries the item, as the gallery's click does.
void ShowGalleryItemMenu(CMainFrame& frame, const wxCommandEvent& event) {
  const int gallery = event.GetId();
  const int item = event.GetInt();
  auto* over = dynamic_cast<wxWindow*>(event.GetEventObject());
  if (!over || (gallery == CommandIds::kQuickStyleGallery && item >= kQuickStylesWithMenu)) return;
  std::vector<ContextMenu::Entry> entries;
  for (const GalleryItemMenuEntry& entry : kGalleryItemMenuEntries)
    if (entry.gallery == gallery) entries.push_back({entry.command, LoadResString(entry.text)});
  if (entries.empty()) return;
  ContextMenu menu(0);
  menu.InsertAtTop(entries);
  const int chosen = menu.Choose(*over, over->ScreenToClient(wxGetMousePosition()));
  if (!chosen) return;
  wxCommandEvent run(wxEVT_MENU, chosen);
  run.SetInt(item);
  run.SetEventObject(&frame);
  frame.ProcessWindowEvent(run);
}

}  // namespace

void CMainFrame::BindGalleryPreviews() {
  Bind(wxEVT_RIBBONGALLERY_HOVER_CHANGED, &CMainFrame::OnGalleryHover, this);
  Bind(wxEVT_RIBBONGALLERY_CLICKED, &CMainFrame::OnGalleryClick, this);
  Bind(EVT_RIBBON_HIGHLIGHT_ITEM,
       [this](wxCommandEvent& event) { OnHighlightRibbonListItem(event.GetInt(), event.GetId()); });
  Bind(EVT_RIBBON_ITEM_CONTEXT_MENU, [this](wxCommandEvent& event) { ShowGalleryItemMenu(*this, event); });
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
      const Theme* theme = index >= 1 ? GetThemeLists().GetThemes().GetThemeAt(index - 1) : nullptr;
      ApplyGalleryTheme(theme, *view, true);
      if (theme)
        status = FormatResString(TextIds::Frame::kThemeStatusText, {std::to_wstring(index - 1), theme->GetName()});
      break;
    }
    case CommandIds::kThemeColorGallery:
      ApplyGalleryThemeColors(*view, GetThemeLists().GetColorSets().GetThemeClrAt(index), true);
      break;
    case CommandIds::kThemeFontGallery:
      ApplyGalleryThemeFonts(GetThemeLists().GetFontSets().GetThemeTxtAt(index), *view, true);
      break;
    case CommandIds::kThemeEffectGallery:
      ApplyGalleryThemeEffects(*view, GetThemeLists().GetEffectSets().GetThemeEffAt(index), true);
      break;
    case CommandIds::kWatermarkGallery:
      view->SetWatermark(index < 0 ? CEditorView::kEndWatermarkPreview : index, true);
      break;
    case CommandIds::kQuickStyleGallery:
      ShowHelpTopic(L"quickstyle.htm");
      ApplyGalleryQuickStyle(*view, index < 0 ? kEndEntryPreview : index, true);
      break;
    case CommandIds::kLineWeightGallery:
      ApplyGalleryLineWeight(*view, GalleryLineWeight(index), true);
      break;
    case CommandIds::kLineDashGallery:
      ApplyGalleryLineDash(*view, index, true);
      break;
    case CommandIds::kArrowGallery:
      ApplyGalleryArrows(*view, index, true);
      break;
    case CommandIds::kFillGradientGallery:
      ApplyGalleryFillGradient(*view, index, true);
      break;
    case CommandIds::kLineGradientGallery:
      ApplyGalleryLineGradient(*view, index, true);
      break;
    case CommandIds::kHatchGallery:
      ApplyGalleryHatch(*view, index, true);
      break;
    case CommandIds::kTextureGallery:
      ApplyGalleryTexture(*view, index, true);
      break;
    case CommandIds::kPresetShadowGallery:
      ApplyGalleryPresetShadow(*view, index, true);
      break;
    case CommandIds::kShadowColorButton:
      ApplyGalleryShadowColor(index, *view, true);
      break;
    case CommandIds::kNoFill:
      ApplyGalleryNoFill(*view, true, index < 0);
      break;
    case CommandIds::kFillColorButton:
      ApplyGalleryFillColor(index, *view, true, true);
      if (index >= 0) status = ColorStatus(index);
      break;
    case CommandIds::kLineColorButton:
      ApplyGalleryLineColor(index, *view, true, true);
      if (index >= 0) status = ColorStatus(index);
      break;
    case CommandIds::kPageColorButton:
      ApplyGalleryPageColor(index, *view, true);
      if (index >= 0) status = ColorStatus(index);
      break;
    case CommandIds::kTextFontFace:
      PreviewGalleryTextFormat(*view, index, kEndColorPreview, kPreviewFontFace);
      if (index >= 0)
        status = FormatResString(TextIds::Frame::kFontStatusText,
                                 {BoxEntryText(*m_ribbon, elementId, index).ToStdWstring()});
      break;
    case CommandIds::kTextFontSize:
      PreviewGalleryTextFormat(*view, index, kEndColorPreview, kPreviewFontSize);
      break;
    case CommandIds::kTextPositionGallery:
      PreviewGalleryTextFormat(*view, index, kEndColorPreview, kPreviewTextPosition);
      break;
    case CommandIds::kBulletGallery:
      PreviewGalleryTextFormat(*view, index, kEndColorPreview, kPreviewBullet);
      break;
    case CommandIds::kFontColorButton:
    case CommandIds::kHighlightColorButton:
      PreviewGalleryTextFormat(*view, -1, index,
                               elementId == CommandIds::kFontColorButton ? kPreviewFontColor : kPreviewHighlightColor);
      if (index >= 0) status = ColorStatus(index);
      break;
    default:
      return;
  }
  if (m_statusBar) m_statusBar->SetStatusText(index < 0 ? std::wstring() : status, kInformationField);
}

// The preview ends before the entry is applied. Item 0 of the theme
// gallery stands for the document's own theme: choosing it changes nothing.
// Another gallery's entry is its command with the entry's position.
void CMainFrame::OnGalleryClick(wxRibbonGalleryEvent& event) {
  event.Skip();
  const int id = GalleryCommandId(event);
  const int index = HoveredIndex(event);
  OnHighlightRibbonListItem(-1, id);
  if (ChooseThemeGalleryItem(id, index)) return;
  // The bullets button's own command switches bullets on and off; its
  // entries have a command of their own.
  wxCommandEvent command(wxEVT_MENU, id == CommandIds::kBulletGallery ? CommandIds::kBulletStyle : id);
  command.SetEventObject(this);
  command.SetInt(index);
  ProcessWindowEvent(command);
  // A chart of another type is offered the layouts of its type.
  if (id == CommandIds::kChartTypeGallery) RefillGalleries(CommandIds::kChartLayoutGallery);
}

// The theme galleries address the frame's lists, which the view does not
// know: their entries are applied here, each as one step.
bool CMainFrame::ChooseThemeGalleryItem(int id, int index) {
  auto* view = dynamic_cast<CEditorView*>(GetActiveEditorView());
  switch (id) {
    case CommandIds::kThemeGallery:
      m_chosenThemeItem = index;
      if (const Theme* theme = GetThemeLists().GetThemes().GetThemeAt(index - 1); view && theme)
        ChooseGalleryTheme(*theme, *view);
      return true;
    case CommandIds::kThemeColorGallery:
      m_chosenColorSetItem = index;
      if (const ThemeColor* colors = GetThemeLists().GetColorSets().GetThemeClrAt(index); view && colors)
        ChooseGalleryThemeColors(*colors, *view);
      return true;
    case CommandIds::kThemeFontGallery:
      if (const ThemeText* fonts = GetThemeLists().GetFontSets().GetThemeTxtAt(index); view && fonts)
        ChooseGalleryThemeFonts(*fonts, *view);
      return true;
    case CommandIds::kThemeEffectGallery:
      if (const ThemeEffect* effect = GetThemeLists().GetEffectSets().GetThemeEffAt(index); view && effect)
        ChooseGalleryThemeEffects(*effect, *view);
      return true;
    case CommandIds::kMindMapThemeGallery:
      ShowHelpTopic(L"mindmaptheme.htm");
      if (view && index >= 0) ChooseGalleryMindMapTheme(GetThemeLists().GetMindMapThemes().GetMMThemeAt(index), *view);
      return true;
    default:
      return false;
  }
}
