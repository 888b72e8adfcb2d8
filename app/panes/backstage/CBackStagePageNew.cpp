/*
 * Builds the page on which a new document is chosen: categories, a gallery of templates followed
 * by example files, a preview and the unit buttons. Gallery items keep templates first, so an
 * index below m_templateCount means a template, and both counts must be right before
 * AddGalleryGroups runs. ShowExamples only appends, so its callers refill the gallery first;
 * m_shownTemplate lets it skip examples already there. Creating a document copies the selection,
 * hides the backstage view and then opens a file or runs the new-file command.
 */
#include "app/panes/backstage/CBackStagePageNew.h"

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <boost/algorithm/string/predicate.hpp>
#include <charconv>

#include "app/format/SampleEntryDrawing.h"
#include "app/frame/CMainFrame.h"
#include "app/panes/backstage/CDGChooseTypeListCtrl.h"
#include "app/panes/backstage/CDGListBox.h"
#include "app/panes/backstage/CDGSearchEdit.h"
#include "app/panes/backstage/ExampleCatalogue.h"
#include "app/panes/backstage/TemplateCatalogue.h"
#include "app/shell/CEditorApp.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/TemplateCategoryRules.h"
#include "app/view/CEditorView.h"
#include "app/view/GalleryThemes.h"
#include "base/StringConversions.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/document/support/ProductStrings.h"
#include "model/document/support/TempFileManager.h"
#include "model/layout/mmManager.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/StringFormat.h"

// Static, so that the category outlives the page and the next page opens on it; it is empty until
// LoadGalleries has settled on one.
std::wstring CBackStagePageNew::s_strCurrentGallery;

namespace {

constexpr int kCategoryListWidth = 200;
constexpr int kPreviewWidth = 280;
// These are values of the global setting MetricUnits, not button indexes; CheckUnitButton turns
// one into the other.
constexpr unsigned kMetric = 1;
constexpr unsigned kUS = 2;
// Any value but the two systems stands for "other".
constexpr unsigned kOtherUnits = 3;

// A leading slash is cut off because joining a folder with an absolute path drops the folder:
// "/library/a" would then be looked up from the root of the file system.
std::filesystem::path ProgramFile(const std::wstring& relative) {
  return Platform::ProgramFolder() / WCSToUTF8(relative.starts_with(L"/") ? relative.substr(1) : relative);
}

// A template's icon from the gallery's picture folder at the gallery's
// size; null when it cannot be read.
std::unique_ptr<Gdiplus::Bitmap> TemplateIcon(const std::wstring& icon) {
  // Only a bare file name is taken, so the picture comes from the images folder itself.
  if (icon.empty() || icon.find(L'/') != std::wstring::npos) return nullptr;
  const std::filesystem::path file = Platform::ProgramFolder() / "library" / "Gallery" / "images" / WCSToUTF8(icon);
  // With the error code a path that cannot be examined counts as no file instead of throwing.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  Gdiplus::Bitmap picture(Platform::WideFromPath(file).c_str());
  if (picture.GetLastStatus() != Gdiplus::Ok || picture.GetWidth() == 0) return nullptr;
  // The full picture is released on return; only the thumbnail goes on to the gallery.
  return CDGChooseTypeListCtrl::MakeThumbnail(&picture);
}

// The picture drawn into the box with its aspect kept, centred.
void DrawPreviewBitmap(Gdiplus::Graphics& g, Gdiplus::Bitmap& bitmap, int left, int top, int right, int bottom) {
  // The 30 units split unevenly: the drawing starts 10 from the left and 20 from the top, which
  // leaves 20 at the right and 10 at the bottom.
  const int boxWidth = right - left - 30;
  const int boxHeight = bottom - top - 30;
  const int w = static_cast<int>(bitmap.GetWidth());
  const int h = static_cast<int>(bitmap.GetHeight());
  if (w <= 0 || h <= 0 || boxWidth <= 0 || boxHeight <= 0) return;
  int width = 0;
  int height = 0;
  // The longer side is fitted first, and the other side is then checked because the box has its
  // own proportions. In a box of 250 by 400, a 500 by 600 picture gets height 400 and width 333,
  // which is too wide, so it becomes 250 by 300. A 300 by 200 picture gets 250 by 166 at once.
  if (w < h) {
    height = boxHeight;
    width = boxHeight * w / h;
    if (width > boxWidth) width = boxWidth, height = boxWidth * h / w;
  } else {
    width = boxWidth;
    height = boxWidth * h / w;
    if (height > boxHeight) height = boxHeight, width = boxHeight * w / h;
  }
  g.DrawImage(&bitmap, left + 10 + (boxWidth - width) / 2, top + 20 + (boxHeight - height) / 2, width, height);
}

// The solution's page kind, its grid, and what else a new page of it gets.
void ApplySolution(const TemplateEntry& entry, CEditorDoc& document, CEditorView& view, DGPage& page) {
  // Of the solutions below only the floor plan turns the grid on; the others turn it off.
  bool grid = false;
  if (entry.solution == L"eMind") {
    page.SetSolution(eMind, true);
    // A page that already has a central topic must not get a second one.
    if (!mmManager::mmGetCenterTopic(&page)) mmManager::mmCreateMainIdea(&view, L"");
  } else if (entry.solution == L"eOrg") {
    page.SetSolution(eOrg, true);
  } else if (entry.solution == L"eFloorPlan") {
    page.SetSolution(eFloorPlan, true);
    int scale = 0;
    const std::string text = WCSToUTF8(entry.drawingscale);
    // The whole text has to be one positive number. "50" sets the scale, while "1:50" and "50.5"
    // stop at a sign that is no digit, and they, like zero or a number too large for int, leave
    // the page's scale alone.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size() && scale > 0)
      page.SetHpScale(static_cast<float>(scale));
    grid = true;
  } else if (entry.solution == L"eGantt") {
    page.SetSolution(eGantt, true);
  } else if (entry.solution == L"eChart") {
    // A page for data charts starts with one, selected, so that its tab and
    // its commands are at hand.
    view.InsertSampleChart();
  } else {
    // Any other solution, or none, returns before the grid setting is touched.
    return;
  }
  document.GetDocConfig().ShowGrid = grid;
}

}  // namespace

// The controls come first, since the two calls after it set the unit buttons and fill the lists.
CBackStagePageNew::CBackStagePageNew(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
  BuildControls();
  CheckUnitButton();
  LoadGalleries();
}

void CBackStagePageNew::BuildControls() {
  SetBackgroundColour(*wxWHITE);
  m_search = new CDGSearchEdit(this, kSearch, LoadResString(TextIds::BackStage::kSearchPrompt));
  m_categories = new CDGListBox(this, kCategoryList);
  m_gallery = new CDGChooseTypeListCtrl(this, kGallery);
  m_preview = new wxWindow(this, kPreview);
  // wxAutoBufferedPaintDC in OnPaintPreview requires this style; the handler then clears the whole
  // background itself.
  m_preview->SetBackgroundStyle(wxBG_STYLE_PAINT);
  m_preview->Bind(wxEVT_PAINT, &CBackStagePageNew::OnPaintPreview, this);
  auto* create = new wxButton(this, kCreate, LoadResString(TextIds::BackStage::kCreate));
  create->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCreateDocument(); });
  Bind(wxEVT_CHAR_HOOK, &CBackStagePageNew::OnCharHook, this);
  // wxRB_GROUP starts the group and the next two buttons join it, so setting one clears the
  // others. The order in m_units is the index that ChooseUnitSystem takes.
  m_units[0] = new wxRadioButton(this, kUnitMetric, LoadResString(TextIds::BackStage::kUnitMetric), wxDefaultPosition,
                                 wxDefaultSize, wxRB_GROUP);
  m_units[1] = new wxRadioButton(this, kUnitUS, LoadResString(TextIds::BackStage::kUnitUS));
  m_units[2] = new wxRadioButton(this, kUnitOther, LoadResString(TextIds::BackStage::kUnitOther));
  m_units[0]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnUnitMetric(); });
  m_units[1]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnUnitUS(); });
  m_units[2]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnUnitOther(); });

  auto* side = new wxBoxSizer(wxVERTICAL);
  side->Add(m_preview, 1, wxEXPAND | wxBOTTOM, 8);
  side->Add(create, 0, wxEXPAND | wxBOTTOM, 8);
  for (wxRadioButton* unit : m_units) side->Add(unit, 0, wxBOTTOM, 4);
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  body->Add(m_categories, 0, wxEXPAND | wxRIGHT, 8);
  body->Add(m_gallery, 1, wxEXPAND | wxRIGHT, 8);
  body->Add(side, 0, wxEXPAND);
  m_categories->SetMinSize(wxSize(kCategoryListWidth, -1));
  m_preview->SetMinSize(wxSize(kPreviewWidth, -1));
  auto* page = new wxBoxSizer(wxVERTICAL);
  page->Add(m_search, 0, wxEXPAND | wxALL, 8);
  page->Add(body, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  SetSizer(page);
}

void CBackStagePageNew::CheckUnitButton() {
  const unsigned units = GetGlobalConfig().MetricUnits;
  // Every value but 1 and 2 falls to the third button. Setting the value from code sends no event,
  // so the settings are not written back.
  m_units[units == kMetric ? 0 : units == kUS ? 1 : 2]->SetValue(true);
}

// Runs while the page is made, before anything of it shows, so without a
// busy cursor.
bool CBackStagePageNew::LoadGalleries() {
  TemplateCatalogue catalogue;
  if (!catalogue.Load(Platform::PathFromWide(GetGalleryXMLFilePath()))) return false;
  m_categories->ClearRows();
  for (const TemplateCategory& category : catalogue.categories)
    m_categories->AppendRow(category.name, category.key, category.description);
  // The recent templates are no category of the catalogue, so their row is added by hand, after
  // all the others.
  m_categories->AppendRow(LoadResString(TextIds::BackStage::kRecentTemplates), TemplateCatalogue::kRecentKey, {});
  const std::wstring shown = s_strCurrentGallery.empty() ? catalogue.defaultKey : s_strCurrentGallery;
  const int row = m_categories->FindKey(shown);
  // A remembered category that the catalogue no longer has leaves the page with its categories but
  // nothing chosen; that does not count as a failure.
  if (row < 0) return true;
  // Has to be set before ShowExamples, which compares its category with this one.
  s_strCurrentGallery = shown;
  m_categories->SetSelection(row);
  // The catalogue just read holds the shown category's templates; the
  // recent ones have a file of their own.
  if (shown != TemplateCatalogue::kRecentKey)
    AddTemplatesOf(catalogue, shown);
  else if (!ShowGallery(shown))
    return true;
  ShowExamples(shown, {});
  m_gallery->SelectItem(-1);
  return true;
}

// Reads the catalogue again on each call, from the recent list's own file for that key. When the
// file cannot be read, the gallery keeps what it shows.
bool CBackStagePageNew::ShowGallery(const std::wstring& key) {
  const wxBusyCursor wait;
  TemplateCatalogue catalogue;
  const bool recent = key == TemplateCatalogue::kRecentKey;
  if (!catalogue.Load(
          Platform::PathFromWide(recent ? TempFileManager::GetRecentTempPathName() : GetGalleryXMLFilePath())))
    return false;
  AddTemplatesOf(catalogue, key);
  return true;
}

void CBackStagePageNew::AddTemplatesOf(const TemplateCatalogue& catalogue, const std::wstring& key) {
  m_templateCount = 0;
  const TemplateCategory* category = catalogue.FindCategory(key);
  if (!category) return;
  m_gallery->RemoveAllItems();
  m_shownTemplate.clear();
  int count = 0;
  for (const TemplateEntry& entry : category->templates) {
    const std::unique_ptr<Gdiplus::Bitmap> icon = TemplateIcon(entry.icon);
    // The last argument, the category, stays empty here. OnHighlightItem takes that as the sign of
    // an item from a category and not from a search.
    m_gallery->AddTemplateItem(count++, entry.name, entry.key, entry.description, icon.get(), entry.help, {});
  }
  // Both counts are set before the groups are made from them; the examples follow later and
  // rebuild the groups.
  m_templateCount = count;
  m_exampleCount = 0;
  AddGalleryGroups();
  // Whatever the next examples are, they are loaded.
  m_shownTemplate = key;
}

// Appends the examples of a category, or of one template in it, behind what the gallery already
// holds. It returns false for an empty category key or a failed load; finding no examples is a
// success.
bool CBackStagePageNew::ShowExamples(const std::wstring& galleryKey, const std::wstring& templateKey) {
  if (galleryKey.empty()) return false;
  // These examples are already in the gallery, and a second load would list them twice.
  if (galleryKey == s_strCurrentGallery && templateKey == m_shownTemplate) return true;
  m_shownTemplate = templateKey;
  if (templateKey.empty()) m_gallery->SelectItem(-1);
  const std::optional<std::vector<ExampleEntry>> examples = ExampleCatalogue::Load(
      Platform::PathFromWide(GetExamplesXMLFilePath()), Platform::ProgramFolder(), galleryKey, templateKey);
  if (!examples) return false;
  if (examples->empty()) return true;
  for (const ExampleEntry& example : *examples) {
    std::unique_ptr<Gdiplus::Bitmap> picture(Gdiplus::Bitmap::FromMemory(
        reinterpret_cast<const Gdiplus::BYTE*>(example.picture.data()), example.picture.size()));
    // An example whose picture cannot be decoded is left out altogether.
    if (!picture || picture->GetLastStatus() != Gdiplus::Ok || picture->GetWidth() == 0) continue;
    const std::unique_ptr<Gdiplus::Bitmap> thumbnail = CDGChooseTypeListCtrl::MakeThumbnail(picture.get());
    // The item takes over the full picture for the preview, so the thumbnail has to be made from
    // it beforehand.
    m_gallery->AddExampleItem(example.name, example.path, thumbnail.get(), std::move(picture));
  }
  // Counted from the gallery because examples may have been skipped, and because a search calls
  // this once per hit: with 6 templates and 5 examples of which one is unreadable, 10 items give 4
  // examples.
  m_exampleCount = m_gallery->GetItemCount() - m_templateCount;
  AddGalleryGroups();
  return true;
}

// Groups cover the items by count and in order, so templates must come first. They are rebuilt
// from nothing each time, and an empty examples group is left out.
void CBackStagePageNew::AddGalleryGroups() {
  m_gallery->RemoveGroups();
  m_gallery->AddGroup(LoadResString(TextIds::BackStage::kTemplatesGroup), m_templateCount);
  if (m_exampleCount > 0) m_gallery->AddGroup(LoadResString(TextIds::BackStage::kExamplesGroup), m_exampleCount);
}

// Returns 1 only for a blank search text, which leaves the gallery as it is; in all other cases, a
// failed load included, it returns 0.
int CBackStagePageNew::OnSearch() {
  const std::wstring text = m_search->GetValue().Strip(wxString::both).ToStdWstring();
  if (text.empty()) return 1;
  const wxBusyCursor wait;
  TemplateCatalogue catalogue;
  if (!catalogue.Load(Platform::PathFromWide(GetGalleryXMLFilePath()))) return 0;
  m_templateCount = 0;
  m_exampleCount = 0;
  m_gallery->RemoveAllItems();
  const std::vector<TemplateSearchHit> hits = catalogue.Search(text);
  for (const TemplateSearchHit& hit : hits) {
    const std::unique_ptr<Gdiplus::Bitmap> icon = TemplateIcon(hit.entry->icon);
    // The hit's category goes with the item, so that a later click on it does not replace the
    // results with a whole category.
    m_gallery->AddTemplateItem(m_templateCount++, hit.entry->name, hit.entry->key, hit.entry->description, icon.get(),
                               hit.entry->help, hit.categoryKey);
  }
  // Otherwise a hit whose examples were shown before the search would be taken as still loaded,
  // although the gallery has been emptied.
  m_shownTemplate.clear();
  AddGalleryGroups();
  // A second loop, because all templates must be in place before the first example is appended.
  for (const TemplateSearchHit& hit : hits) ShowExamples(hit.categoryKey, hit.entry->key);
  return 0;
}

void CBackStagePageNew::OnHighlightItem(int index, bool byClick) {
  m_highlighted = index;
  m_preview->Refresh();
  // Paints the new preview at once, before the slower reload below.
  m_preview->Update();
  // Only a click on a template reloads the gallery; other moves of the highlight, and examples,
  // which start at m_templateCount, change just the preview.
  if (!byClick || index < 0 || index >= m_templateCount) return;
  const tagTemplateData* item = m_gallery->GetItem(index);
  if (!item || !item->category.empty()) return;
  // Copied because ShowGallery removes all items, and the one pointed to goes with them.
  const std::wstring key = item->key;
  // Refilling the category is what removes the examples of the template chosen before.
  ShowGallery(s_strCurrentGallery);
  m_categories->SetSelection(m_categories->FindKey(s_strCurrentGallery));
  ShowExamples(s_strCurrentGallery, key);
  // The templates come back in the same order, so the index still means the clicked one.
  m_gallery->SelectItem(index);
}

void CBackStagePageNew::OnPaintPreview(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(m_preview);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  // Without an item for the selection the preview stays white.
  const tagTemplateData* item = m_gallery->GetItem(m_gallery->GetSelectedItem());
  if (item) DrawOnSampleEntry(dc, [&](Gdiplus::Graphics& g) { DrawPreview(g, *item, m_preview->GetClientSize()); });
}

void CBackStagePageNew::DrawPreview(Gdiplus::Graphics& g, const tagTemplateData& item, wxSize size) {
  g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  const Gdiplus::Font title(L"DejaVu Sans", 13, Gdiplus::FontStyleBold, Gdiplus::UnitPoint);
  const Gdiplus::Font body(L"DejaVu Sans", 10, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
  const Gdiplus::SolidBrush black(Gdiplus::Color(0xFF000000));
  const Gdiplus::SolidBrush bodyText(Gdiplus::Color(0xFF1C1C1C));
  // Kind 1 is an example, kind 0 a template, which has no large picture. It is drawn first so that
  // the title lies on top.
  if (item.kind == 1 && item.picture) DrawPreviewBitmap(g, *item.picture, 0, 0, size.x, size.y);
  Gdiplus::StringFormat oneLine(Gdiplus::StringFormatFlagsNoWrap);
  oneLine.SetTrimming(Gdiplus::StringTrimmingEllipsisCharacter);
  const Gdiplus::RectF titleBox(0, 0, static_cast<Gdiplus::REAL>(size.x), 0);
  Gdiplus::RectF measured;
  g.MeasureString(item.name.c_str(), -1, &title, titleBox, &oneLine, &measured);
  g.DrawString(item.name.c_str(), -1, &title, titleBox, &oneLine, &black);
  if (item.description.empty()) return;
  // The description's frame follows the title's real height: in a preview 400 high a title of 22
  // puts the frame at 32 with a height of 358, and the text inside gets 342.
  const Gdiplus::REAL top = measured.Height + 10;
  const Gdiplus::RectF frame(0, top, static_cast<Gdiplus::REAL>(size.x - 10),
                             static_cast<Gdiplus::REAL>(size.y - 10) - top);
  const Gdiplus::Pen border(Gdiplus::Color(0xFF787878), 1);
  g.DrawRectangle(&border, frame);
  Gdiplus::StringFormat wrapped;
  wrapped.SetTrimming(Gdiplus::StringTrimmingEllipsisWord);
  const Gdiplus::RectF inner(frame.X + 8, frame.Y + 8, frame.Width - 16, frame.Height - 16);
  g.DrawString(item.description.c_str(), -1, &body, inner, &wrapped, &bodyText);
}

void CBackStagePageNew::FocusGallery() { m_gallery->SetFocus(); }

// The search box's Return runs the search.
void CBackStagePageNew::OnCharHook(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  const bool enter = key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
  wxWindow* focus = FindFocus();
  // Return goes on to the search box when that has the focus, and any combination with a modifier
  // key is passed on too.
  if (!enter || event.HasAnyModifiers() || (focus && (focus == m_search || m_search->IsDescendant(focus))))
    return event.Skip();
  // Put off until the key event is finished, because creating a document takes away the page that
  // is still handling the key.
  CallAfter([this] { OnCreateDocument(); });
}

void CBackStagePageNew::OnCreateDocument() {
  const wxBusyCursor wait;
  const int selected = m_gallery->GetSelectedItem();
  const tagTemplateData* item = m_gallery->GetItem(selected);
  // The page goes with the backstage view: what it holds is copied first.
  const std::wstring key = item && item->kind == 0 ? item->key : std::wstring();
  const std::wstring examplePath = item && item->kind == 1 ? item->path : std::wstring();
  CMainFrame* frame = CMainFrame::Get();
  // From here on no member data is read: NewFromTemplate works with its argument, static values
  // and what the frame hands out.
  if (frame) frame->ShowBackStage(false);
  if (!examplePath.empty()) {
    std::error_code error;
    std::filesystem::path file = WCSToUTF8(examplePath);
    // The path is tried as it stands first, and only then below the program's folder.
    if (!std::filesystem::exists(file, error)) file = ProgramFile(examplePath);
    if (std::filesystem::is_regular_file(file, error))
      if (CEditorApp* app = CEditorApp::Get()) app->OpenDocumentFile(Platform::WideFromPath(file));
    return;
  }
  NewFromTemplate(key);
  if (key.empty() || !frame) return;
  if (auto* view = dynamic_cast<CEditorView*>(frame->GetActiveEditorView())) view->ViewEventsProc(14, 0);
}

void CBackStagePageNew::NewFromTemplate(const std::wstring& templateKey) {
  CMainFrame* frame = CMainFrame::Get();
  if (!frame) return;
  // A new document takes its kind's settings from the group its template
  // stands in, or from the group shown when none was chosen.
  if (templateKey.empty()) {
    // Set before the command runs, because the new document reads it while it is being made.
    g_strTemplateCategory = s_strCurrentGallery;
    const wxBusyCursor wait;
    frame->RunCommand(CommandIds::kFileNew);
    return;
  }
  TemplateCatalogue catalogue;
  TemplateEntry entry;
  // The entry is filled only when the catalogue loads and still has the key. A template known only
  // to the recent list leads to an empty category and a plain new document.
  const bool found =
      catalogue.Load(Platform::PathFromWide(GetGalleryXMLFilePath())) && catalogue.FindTemplate(templateKey, entry);
  g_strTemplateCategory = found ? catalogue.CategoryOf(templateKey) : std::wstring();
  if (found) {
    TemplateCatalogue recent;
    const std::filesystem::path recentFile = Platform::PathFromWide(TempFileManager::GetRecentTempPathName());
    // A list that cannot be read or is empty is replaced by a fresh one, so nothing half read is
    // saved again.
    if (!recent.Load(recentFile) || recent.categories.empty()) recent = TemplateCatalogue();
    // A template already listed is not added twice and keeps its place.
    if (!recent.IsRecentTemplate(templateKey)) {
      recent.AddRecentTemplate(entry, LoadResString(TextIds::BackStage::kRecentTemplates));
      // A list that cannot be written only loses this entry.
      (void)recent.Save(recentFile);
    }
    for (const TemplateLibrary& library : entry.libraries)
      frame->LoadLibraryFile(Platform::WideFromPath(ProgramFile(library.path)));
  }
  // A template based on a file opens that file, and the solution and theme of the entry are not
  // applied.
  if (found && !entry.baseon.empty()) {
    if (CEditorApp* app = CEditorApp::Get()) app->OpenDocumentFile(Platform::WideFromPath(ProgramFile(entry.baseon)));
    frame->UpdateQuickStyleGallery();
    return;
  }
  frame->RunCommand(CommandIds::kFileNew);
  // Asked for only after the command, which makes the new document the active one. Each of the
  // three may be missing, so all are tested before use.
  CEditorDoc* document = frame->GetActiveEditorDoc();
  auto* view = dynamic_cast<CEditorView*>(frame->GetActiveEditorView());
  DGPage* page = frame->GetActivePage();
  if (found && document && view && page) {
    ApplySolution(entry, *document, *view, *page);
    // An entry without a theme, or with a name the frame does not know, keeps the document's
    // theme.
    if (const Theme* theme = entry.theme.empty() ? nullptr : frame->GetThemes().GetThemeByName(entry.theme))
      ApplyGalleryTheme(theme, *view, false);
    view->Refresh();
  }
  frame->UpdateQuickStyleGallery();
}

void CBackStagePageNew::OnUnitMetric() { ChooseUnitSystem(0); }

void CBackStagePageNew::OnUnitUS() { ChooseUnitSystem(1); }

void CBackStagePageNew::OnUnitOther() { ChooseUnitSystem(2); }

void CBackStagePageNew::ChooseUnitSystem(int button) {
  // What new documents read: the page unit and papers of the metric and
  // US systems; "other" keeps the units and papers chosen before.
  struct UnitSystem {
    unsigned metricUnits, pageUnit, paper;
  };
  // One row for each of the first two buttons. US units, button 1, set MetricUnits to 2, the page
  // unit to 10008 and both papers to 0; button 2 has no row, hence the test below.
  constexpr UnitSystem kSystems[] = {{kMetric, 10001, 13}, {kUS, 10008, 0}};
  Config& config = GetGlobalConfig();
  if (button < 2) {
    const UnitSystem& system = kSystems[button];
    config.MetricUnits = system.metricUnits;
    config.PageUnit = system.pageUnit;
    config.PaperSizeIndex = system.paper;
    config.PrintPaperSizeIndex = system.paper;
  } else {
    // Only this value changes; on the next page CheckUnitButton turns it back into the third
    // button.
    config.MetricUnits = kOtherUnits;
  }
  // Sends no event, so a click does not lead back into this method.
  m_units[button]->SetValue(true);
}
