/*
 * Draws a scrolled gallery of captioned item groups and passes mouse and menu input on to the
 * parent page. An item's record in m_items and its image in m_images share one index, so
 * insertions, swaps and removals touch both lists. Groups hold only a caption and a count and
 * claim items in list order; painting and hit testing both find an item through ItemArea. The menu
 * code relies on templates coming before examples, since it compares indexes with the page's
 * template count. Changes to the examples end in Regroup, which has the page set up its groups
 * again.
 */
#include "app/panes/backstage/CDGChooseTypeListCtrl.h"

#include <wx/dcbuffer.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>

#include "app/format/SampleEntryDrawing.h"
#include "app/panes/backstage/CBackStagePageNew.h"
#include "app/panes/backstage/ExampleCatalogue.h"
#include "app/shell/CLanguageLibrary.h"
#include "archive/CGZip.h"
#include "model/core/TextIds.h"
#include "model/document/PreviewBitmaps.h"
#include "model/document/support/ProductStrings.h"
#include "model/render/imaging/ImageUtil.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/StringFormat.h"

namespace {

constexpr int kGroupCaptionHeight = 28;
constexpr int kCaptionInset = 8;
constexpr int kImageTop = 3;
constexpr Gdiplus::ARGB kGalleryHotFill = 0xFFFCE4B8;
constexpr Gdiplus::ARGB kGallerySelectedFill = 0xFFF8C878;
constexpr Gdiplus::ARGB kGalleryCaptionText = 0xFF3C3C3C;

// The file name without the document extensions, as an example's name.
std::wstring ExampleNameOf(const std::filesystem::path& file) {
  std::wstring name = Platform::WideFromPath(file.filename());
  // The endings are tried in turn on what is left, so "plan.dgx.dgxz" loses both and becomes
  // "plan". A name that is nothing but an ending is kept.
  for (const wchar_t* extension : {L".dgxz", L".dgx", L".dgdx"}) {
    const std::wstring_view ending(extension);
    if (name.size() > ending.size() && name.ends_with(ending)) name.resize(name.size() - ending.size());
  }
  return name;
}

// The stored preview of a document file by its extension; null for other
// files and documents without one.
std::unique_ptr<Gdiplus::Bitmap> DocumentPreview(const std::filesystem::path& file) {
  std::wstring extension = Platform::WideFromPath(file.extension());
  // Lower case lets ".DGX" take the same branch as ".dgx". A .dgxz file is unpacked into memory
  // and handed over as text; the other two kinds are read from the file itself.
  std::transform(extension.begin(), extension.end(), extension.begin(), ::towlower);
  std::unique_ptr<Gdiplus::DeviceBitmap> bits;
  if (extension == L".dgxz") {
    zlib::CGZip gzip;
    std::string text;
    if (gzip.Open(Platform::WideFromPath(file), zlib::CGZip::modeRead) && gzip.ReadAll(text))
      bits = GetPreviewBitmapFromString(std::move(text));
  } else if (extension == L".dgx" || extension == L".dgdx") {
    bits = GetPreviewBitmapFromFile(Platform::WideFromPath(file));
  }
  return bits ? std::make_unique<Gdiplus::Bitmap>(*bits) : nullptr;
}

// An empty result stands for a missing encoder or a failed save, the same value SaveExamples uses
// for an example without a picture.
std::string PngBytesOf(Gdiplus::Bitmap& picture) {
  Gdiplus::CLSID png;
  std::vector<Gdiplus::BYTE> bytes;
  if (GetEncoderClsid(L"image/png", &png) < 0 || picture.Save(&bytes, &png) != Gdiplus::Ok) return {};
  return std::string(bytes.begin(), bytes.end());
}

// The gallery owns its images, so the caller's bitmap is cloned. Null stays null, and
// DrawGalleryItem then draws the caption alone.
std::unique_ptr<Gdiplus::Bitmap> CopyOf(const Gdiplus::Bitmap* bitmap) {
  return bitmap ? std::unique_ptr<Gdiplus::Bitmap>(bitmap->Clone()) : nullptr;
}

}  // namespace

CDGChooseTypeListCtrl::CDGChooseTypeListCtrl(wxWindow* parent, wxWindowID id)
    : wxScrolledCanvas(parent, id, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxTAB_TRAVERSAL | wxWANTS_CHARS) {
  // wxAutoBufferedPaintDC in OnPaint needs this style, which also keeps the background from being
  // erased before each paint.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // Only vertical scrolling, in steps of 10 pixels: a change of width is met by changing the
  // number of columns.
  SetScrollRate(0, 10);
  Bind(wxEVT_PAINT, &CDGChooseTypeListCtrl::OnPaint, this);
  Bind(wxEVT_SIZE, &CDGChooseTypeListCtrl::OnSize, this);
  Bind(wxEVT_LEFT_DOWN, &CDGChooseTypeListCtrl::OnLeftDown, this);
  Bind(wxEVT_LEFT_DCLICK, &CDGChooseTypeListCtrl::OnLeftDoubleClick, this);
  Bind(wxEVT_MOTION, &CDGChooseTypeListCtrl::OnMotion, this);
  Bind(wxEVT_LEAVE_WINDOW, &CDGChooseTypeListCtrl::OnLeave, this);
  Bind(wxEVT_CONTEXT_MENU, &CDGChooseTypeListCtrl::OnContextMenu, this);
}

CDGChooseTypeListCtrl::~CDGChooseTypeListCtrl() = default;

// The page has to be the direct parent. Under any other parent the cast gives null, and a click
// then only changes the selection.
CBackStagePageNew* CDGChooseTypeListCtrl::Page() const { return dynamic_cast<CBackStagePageNew*>(GetParent()); }

void CDGChooseTypeListCtrl::AddTemplateItem(int index, const std::wstring& name, const std::wstring& key,
                                            const std::wstring& description, const Gdiplus::Bitmap* icon,
                                            const std::wstring& help, const std::wstring& category) {
  tagTemplateData item;
  item.name = name;
  item.key = key;
  item.description = description;
  item.help = help;
  item.category = category;
  // With three items, index 10 inserts at 3 and index -1 at 0. The new item has no place on screen
  // until a group counts it.
  const auto at = static_cast<size_t>(std::clamp(index, 0, GetItemCount()));
  m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  m_images.insert(m_images.begin() + static_cast<std::ptrdiff_t>(at), CopyOf(icon));
}

void CDGChooseTypeListCtrl::AddExampleItem(const std::wstring& name, const std::wstring& path,
                                           const Gdiplus::Bitmap* thumbnail, std::unique_ptr<Gdiplus::Bitmap> picture) {
  tagTemplateData item;
  item.name = name;
  item.key = name;
  item.path = path;
  item.picture = std::move(picture);
  item.kind = 1;
  m_items.push_back(std::move(item));
  m_images.push_back(CopyOf(thumbnail));
}

void CDGChooseTypeListCtrl::RemoveAllItems() {
  m_items.clear();
  m_images.clear();
  m_groups.clear();
  // Both are indexes into the list just emptied; if kept, they would mark whichever item later
  // took that number.
  m_selected = -1;
  m_hot = -1;
  Relayout();
}

void CDGChooseTypeListCtrl::AddGroup(const std::wstring& caption, int count) {
  // A negative count would move ItemArea's running index backwards, so it becomes 0: a caption
  // with no items.
  m_groups.push_back({caption, std::max(count, 0)});
  Relayout();
}

void CDGChooseTypeListCtrl::RemoveGroups() {
  // The items stay in the list, but ItemArea now gives them an empty rectangle, so they are
  // neither drawn nor hit until groups are added again.
  m_groups.clear();
  Relayout();
}

const tagTemplateData* CDGChooseTypeListCtrl::GetItem(int index) const {
  // The pointer leads into m_items, so it holds only until the next insertion or removal.
  return index >= 0 && index < GetItemCount() ? &m_items[static_cast<size_t>(index)] : nullptr;
}

void CDGChooseTypeListCtrl::SelectItem(int index) {
  m_selected = GetItem(index) ? index : -1;
  Refresh(false);
}

// At least 1, even in a window narrower than an item, because the layout divides by it.
int CDGChooseTypeListCtrl::Columns() const { return std::max(1, GetClientSize().x / kItemWidth); }

// Rows are rounded up: 400 pixels give 3 columns, so 5 items take (5 + 2) / 3 = 2 rows and the
// next group starts at 28 + 2 * 150 = 328. Relayout passes the number of groups to get the full
// height.
int CDGChooseTypeListCtrl::GroupTop(int group) const {
  int top = 0;
  for (int g = 0; g < group; ++g) {
    const int rows = (m_groups[static_cast<size_t>(g)].count + Columns() - 1) / Columns();
    top += kGroupCaptionHeight + rows * kItemHeight;
  }
  return top;
}

// With 3 columns and groups of 5 and 4, item 6 is n = 1 of the second group, so its left is 125
// and its top 328 + 28 = 356. An index past the last group gives an empty rectangle.
wxRect CDGChooseTypeListCtrl::ItemArea(int index) const {
  int first = 0;
  for (size_t g = 0; g < m_groups.size(); ++g) {
    if (index < first + m_groups[g].count) {
      const int n = index - first;
      const int top = GroupTop(static_cast<int>(g)) + kGroupCaptionHeight;
      return {(n % Columns()) * kItemWidth, top + (n / Columns()) * kItemHeight, kItemWidth, kItemHeight};
    }
    first += m_groups[g].count;
  }
  return {};
}

wxRect CDGChooseTypeListCtrl::GetItemRect(int index) const {
  wxRect area = ItemArea(index);
  if (area.IsEmpty()) return area;
  area.SetPosition(CalcScrolledPosition(area.GetPosition()));
  return area;
}

int CDGChooseTypeListCtrl::HitTest(wxPoint client) const {
  // The point is moved into the scrolled area once, instead of moving each item into the client
  // area. Captions and blank cells match no item and give -1.
  const wxPoint at = CalcUnscrolledPosition(client);
  for (int n = 0; n < GetItemCount(); ++n)
    if (ItemArea(n).Contains(at)) return n;
  return -1;
}

void CDGChooseTypeListCtrl::Relayout() {
  SetVirtualSize(Columns() * kItemWidth, GroupTop(static_cast<int>(m_groups.size())));
  Refresh(false);
}

void CDGChooseTypeListCtrl::OnSize(wxSizeEvent& event) {
  event.Skip();
  Relayout();
}

void CDGChooseTypeListCtrl::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  DrawOnSampleEntry(dc, [this](Gdiplus::Graphics& g) { DrawGallery(g); });
}

void CDGChooseTypeListCtrl::DrawGallery(Gdiplus::Graphics& g) const {
  g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  // Drawing is in client coordinates, so the group tops need the scroll offset: scrolled down by
  // 50 pixels, origin.y is -50. GetItemRect has already applied it to the items.
  const wxPoint origin = CalcScrolledPosition(wxPoint(0, 0));
  const Gdiplus::Font captionFont(L"DejaVu Sans", 10, Gdiplus::FontStyleBold, Gdiplus::UnitPoint);
  const Gdiplus::SolidBrush captionBrush{Gdiplus::Color(kGalleryCaptionText)};
  const Gdiplus::Pen rule(Gdiplus::Color(0xFFC8C8C8), 1);
  for (size_t group = 0; group < m_groups.size(); ++group) {
    const auto top = static_cast<Gdiplus::REAL>(GroupTop(static_cast<int>(group)) + origin.y);
    g.DrawString(m_groups[group].caption.c_str(), -1, &captionFont, Gdiplus::PointF(6, top + 6), &captionBrush);
    g.DrawLine(&rule, 4.0f, top + kGroupCaptionHeight - 2, static_cast<Gdiplus::REAL>(GetClientSize().x - 4),
               top + kGroupCaptionHeight - 2);
  }
  for (int n = 0; n < GetItemCount(); ++n) {
    const wxRect rect = GetItemRect(n);
    // Leaves out items that no group counts and those wholly above or below the view.
    if (rect.IsEmpty() || rect.GetBottom() < 0 || rect.GetTop() > GetClientSize().y) continue;
    DrawGalleryItem(g, rect, n, n == m_selected, n == m_hot);
  }
}

void CDGChooseTypeListCtrl::DrawGalleryItem(Gdiplus::Graphics& g, wxRect rect, int index, bool selected,
                                            bool hot) const {
  if (selected || hot) {
    const Gdiplus::SolidBrush fill(Gdiplus::Color(selected ? kGallerySelectedFill : kGalleryHotFill));
    g.FillRectangle(&fill, rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2);
  }
  if (Gdiplus::Bitmap* image = m_images[static_cast<size_t>(index)].get())
    g.DrawImage(image, rect.x + (rect.width - kImageSize) / 2, rect.y + kImageTop, kImageSize, kImageSize);
  // In a cell of 125 x 150 the image starts at (12, 3), and the caption gets 109 x 42 pixels from
  // y = 105.
  const Gdiplus::RectF caption(static_cast<Gdiplus::REAL>(rect.x + kCaptionInset),
                               static_cast<Gdiplus::REAL>(rect.y + kImageTop + kImageSize + 2),
                               static_cast<Gdiplus::REAL>(rect.width - 2 * kCaptionInset),
                               static_cast<Gdiplus::REAL>(rect.height - kImageSize - 2 * kImageTop - 2));
  Gdiplus::StringFormat format;
  format.SetAlignment(Gdiplus::StringAlignmentCenter);
  format.SetTrimming(Gdiplus::StringTrimmingEllipsisCharacter);
  const Gdiplus::Font font(L"DejaVu Sans", 9, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
  const Gdiplus::SolidBrush text(Gdiplus::Color(0xFF000000));
  g.DrawString(m_items[static_cast<size_t>(index)].name.c_str(), -1, &font, caption, &format, &text);
}

void CDGChooseTypeListCtrl::OnLeftDown(wxMouseEvent& event) {
  SetFocus();
  const int index = HitTest(event.GetPosition());
  if (index < 0) return;
  SelectItem(index);
  if (CBackStagePageNew* page = Page()) page->OnHighlightItem(index, true);
}

void CDGChooseTypeListCtrl::OnLeftDoubleClick(wxMouseEvent& event) {
  if (HitTest(event.GetPosition()) < 0) return;
  // No index is passed on: the first press of the double click has already selected the item
  // through OnLeftDown.
  if (CBackStagePageNew* page = Page()) page->OnCreateDocument();
}

void CDGChooseTypeListCtrl::OnMotion(wxMouseEvent& event) {
  const int index = HitTest(event.GetPosition());
  // Moves within one item stop here, so the gallery repaints only when the item under the pointer
  // changes. Moving to a blank spot clears the highlight without telling the page.
  if (index == m_hot) return;
  m_hot = index;
  Refresh(false);
  if (CBackStagePageNew* page = Page(); page && index >= 0) page->OnHighlightItem(index, false);
}

void CDGChooseTypeListCtrl::OnLeave(wxMouseEvent&) {
  if (m_hot < 0) return;
  m_hot = -1;
  Refresh(false);
}

void CDGChooseTypeListCtrl::OnContextMenu(wxContextMenuEvent&) {
  CBackStagePageNew* page = Page();
  if (!page) return;
  // The commands act on the selected item, not on the one under the pointer. Without a selection
  // this is -1, which disables removing and moving, while an added document goes to the end.
  const int index = m_selected;
  const bool onExample = index >= page->GetTemplateCount();
  wxMenu menu;
  menu.Append(kAddExample, LoadResString(TextIds::BackStage::kAddExample));
  menu.Append(kRemoveExample, LoadResString(TextIds::BackStage::kRemoveExample))->Enable(onExample);
  menu.Append(kMoveUp, LoadResString(TextIds::BackStage::kMoveExampleUp))->Enable(onExample);
  menu.Append(kMoveDown, LoadResString(TextIds::BackStage::kMoveExampleDown))->Enable(onExample);
  menu.Append(kSaveExamples, LoadResString(TextIds::BackStage::kSaveExamples));
  const int command = GetPopupMenuSelectionFromUser(menu);
  if (command != wxID_NONE) RunMenuCommand(command, index);
}

void CDGChooseTypeListCtrl::RunMenuCommand(int command, int index) {
  CBackStagePageNew* page = Page();
  const wxBusyCursor wait;
  const int firstExample = page->GetTemplateCount();
  const int last = GetItemCount() - 1;
  switch (command) {
    case kAddExample: {
      wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString, LoadResString(TextIds::Shell::kOpenFilter),
                          wxFD_OPEN | wxFD_FILE_MUST_EXIST);
      if (dialog.ShowModal() == wxID_OK) AddExampleFromFile(dialog.GetPath().ToStdWstring(), {}, index);
      break;
    }
    case kRemoveExample:
      RemoveExample(index);
      break;
    case kMoveUp:
    case kMoveDown: {
      // With 5 templates and 8 items the examples are 5 to 7. Moving 5 up or 7 down gives the item
      // itself as target, so an example does not cross into the templates.
      const int target =
          command == kMoveUp ? (index > firstExample ? index - 1 : firstExample) : (index < last ? index + 1 : last);
      if (SwapItems(index, target)) SelectItem(target);
      break;
    }
    case kSaveExamples:
      SaveExamples();
      break;
    default:
      break;
  }
}

// The kind, description, help and category stay with the position. Two examples agree in these,
// since both ways of adding one set the kind to 1 and leave the rest empty. The selection does not
// follow; the menu command selects the target itself.
bool CDGChooseTypeListCtrl::SwapItems(int a, int b) {
  if (!Page() || !GetItem(a) || !GetItem(b)) return false;
  auto& first = m_items[static_cast<size_t>(a)];
  auto& second = m_items[static_cast<size_t>(b)];
  std::swap(first.name, second.name);
  std::swap(first.key, second.key);
  std::swap(first.path, second.path);
  std::swap(first.picture, second.picture);
  std::swap(m_images[static_cast<size_t>(a)], m_images[static_cast<size_t>(b)]);
  Regroup();
  return true;
}

bool CDGChooseTypeListCtrl::RemoveExample(int index) {
  CBackStagePageNew* page = Page();
  const tagTemplateData* item = GetItem(index);
  // Templates are refused. The item points into m_items, so its kind has to be read before the
  // erase below.
  if (!page || !item || item->kind != 1) return false;
  m_items.erase(m_items.begin() + index);
  m_images.erase(m_images.begin() + index);
  page->SetExampleCount(page->GetExampleCount() - 1);
  // Otherwise the index stays and the selection passes to the item that followed. Removing item 7
  // of 8 leaves 7 items, so the selection is cleared.
  if (m_selected >= GetItemCount()) m_selected = -1;
  Regroup();
  return true;
}

bool CDGChooseTypeListCtrl::AddExampleFromFile(const std::wstring& path, std::wstring name, int index) {
  CBackStagePageNew* page = Page();
  const std::filesystem::path file = Platform::PathFromWide(path);
  std::error_code error;
  if (!page || !std::filesystem::is_regular_file(file, error)) return false;
  // An index among the templates or past the end becomes -1, which appends; any other inserts
  // before the example now there.
  if (index < page->GetTemplateCount() || index > GetItemCount()) index = -1;
  std::unique_ptr<Gdiplus::Bitmap> preview = DocumentPreview(file);
  // A document without a stored preview is refused, before the list or the page's count has
  // changed.
  if (!preview) return false;
  if (name.empty()) name = ExampleNameOf(file);
  tagTemplateData item;
  item.name = name;
  item.key = name;
  item.path = ExampleCatalogue::StoredPath(file, Platform::ProgramFolder());
  item.kind = 1;
  // Has to come before the move below, which leaves preview null; MakeThumbnail would then return
  // a plain white square.
  std::unique_ptr<Gdiplus::Bitmap> thumbnail = MakeThumbnail(preview.get());
  item.picture = std::move(preview);
  const auto at = index < 0 ? m_items.end() : m_items.begin() + index;
  const auto imageAt = index < 0 ? m_images.end() : m_images.begin() + index;
  m_items.insert(at, std::move(item));
  m_images.insert(imageAt, std::move(thumbnail));
  // Raised before Regroup, so that the page sets up its groups with the new number.
  page->SetExampleCount(page->GetExampleCount() + 1);
  Regroup();
  return true;
}

bool CDGChooseTypeListCtrl::SaveExamples() {
  CBackStagePageNew* page = Page();
  if (!page) return false;
  std::vector<ExampleEntry> examples;
  // Examples go out in gallery order, so moved ones keep their new places. Each carries its whole
  // preview as PNG, not the thumbnail.
  for (tagTemplateData& item : m_items) {
    if (item.kind != 1) continue;
    examples.push_back({item.key, item.path, item.picture ? PngBytesOf(*item.picture) : std::string()});
  }
  return ExampleCatalogue::Save(Platform::PathFromWide(GetExamplesXMLFilePath()), Platform::ProgramFolder(),
                                CBackStagePageNew::s_strCurrentGallery, page->GetShownTemplate(), examples);
}

void CDGChooseTypeListCtrl::Regroup() {
  if (CBackStagePageNew* page = Page()) page->AddGalleryGroups();
}

std::unique_ptr<Gdiplus::Bitmap> CDGChooseTypeListCtrl::MakeThumbnail(Gdiplus::Image* image) {
  auto thumbnail = std::make_unique<Gdiplus::Bitmap>(kImageSize, kImageSize, Gdiplus::PixelFormat32bppARGB);
  Gdiplus::Graphics g(thumbnail.get());
  g.Clear(Gdiplus::Color(0xFFFFFFFF));
  if (!image) return thumbnail;
  int w = static_cast<int>(image->GetWidth());
  int h = static_cast<int>(image->GetHeight());
  // Without a size there is no ratio, and h / w would divide by zero, so a square is assumed.
  if (w == 0 || h == 0) w = h = 64;
  Gdiplus::Rect place;
  // The longer side fills the 100 pixels and the other is centred: 200 x 400 becomes 50 x 100 at X
  // = 25, and 400 x 300 becomes 100 x 75 at Y = 12.
  if (w < h) {
    place.Width = kImageSize * w / h;
    place.Height = kImageSize;
    place.X = (kImageSize - place.Width) / 2;
  } else {
    place.Width = kImageSize;
    place.Height = kImageSize * h / w;
    place.Y = (kImageSize - place.Height) / 2;
  }
  g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
  g.DrawImage(image, place);
  return thumbnail;
}
