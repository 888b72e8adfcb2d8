/*
 * Keeps a list of colour and fill samples and draws its entries. The base class holds the captions
 * and m_entries the value, colour key and paint, matched by index, so the two must grow and empty
 * together. Entries go in through Add; drawing and the lookups read them back by index. A negative
 * value makes an entry a command, and a null paint makes it a plain colour.
 */
#include "app/format/DGStyleCombox.h"

#include "app/format/SampleEntryDrawing.h"
#include "app/format/StandardColors.h"
#include "platform/gdiplus/drawing/Brush.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/SolidBrush.h"

namespace {

constexpr int kStyleEntryHeight = 18;
// The strip before an entry with a caption and a sample, and before any
// other entry.
constexpr int kCaptionedStrip = 22;
constexpr int kPlainStrip = 2;
// A fill entry's key.
constexpr uint32_t kWhiteKey = 0xFFFFFF;

// The key has red in its low byte: 0x336699 gives red 0x99, green 0x66 and blue 0x33, fully
// opaque.
Gdiplus::Color OpaqueColorOf(uint32_t key) {
  return Gdiplus::Color(255, key & 0xFF, (key >> 8) & 0xFF, (key >> 16) & 0xFF);
}

wxString HexCaption(uint32_t key) {
  return wxString::Format("#%x%x%x", key & 0xFF, (key >> 8) & 0xFF, (key >> 16) & 0xFF).Upper();
}

}  // namespace

DGStyleCombox::DGStyleCombox(wxWindow* parent, int id)
    : wxOwnerDrawnComboBox(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_READONLY) {}

int DGStyleCombox::Add(Entry entry, const wxString& caption) {
  const int index = Append(caption);
  // Stored only when the list took the caption, or later entries would no longer match their
  // index.
  if (index != wxNOT_FOUND) m_entries.push_back(std::move(entry));
  return index;
}

int DGStyleCombox::AddPaintItem(int value, const Paint& paint, const wxString& caption) {
  // The caption alone decides the kind: an empty one gives the sample the whole width. The paint
  // is copied, so the caller's may go afterwards.
  return Add({value, caption.empty() ? kSampleOnly : kCaptionAndSample, kWhiteKey, std::make_unique<Paint>(paint)},
             caption);
}

int DGStyleCombox::AddItem(int value, uint32_t key, const wxString& caption) {
  return Add({value, kSampleOnly, key, nullptr}, caption);
}

void DGStyleCombox::AddStandardColors() {
  const auto& colors = StandardColors();
  for (int k = 0; k < kStandardColorCount; ++k) {
    // Walks the table backwards: entry 0 takes the last colour and the last entry takes colour 0.
    const uint32_t key = colors[static_cast<size_t>(kStandardColorCount - 1 - k)];
    AddItem(k, key, HexCaption(key));
  }
}

int DGStyleCombox::GetValueByKey(uint32_t key) const {
  // With equal keys the entry added first wins.
  for (const Entry& entry : m_entries)
    if (entry.key == key) return entry.value;
  return -1;
}

void DGStyleCombox::ResetContent() {
  // Both halves are emptied, so that indices start again from 0 in each.
  Clear();
  m_entries.clear();
}

int DGStyleCombox::GetItemValue(int entry) const {
  // An index outside the list, such as the wxNOT_FOUND of an empty selection, gives -1.
  return entry >= 0 && static_cast<size_t>(entry) < m_entries.size() ? m_entries[static_cast<size_t>(entry)].value : -1;
}

uint32_t DGStyleCombox::GetItemKey(int entry) const {
  return entry >= 0 && static_cast<size_t>(entry) < m_entries.size() ? m_entries[static_cast<size_t>(entry)].key
                                                                     : kWhiteKey;
}

wxCoord DGStyleCombox::OnMeasureItem(size_t) const { return kStyleEntryHeight; }

// A command entry is a plain caption; any other a framed sample, a fill
// after its caption when it has one.
void DGStyleCombox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
  // The control can ask for a drawing with no entry selected, where item is negative.
  if (item < 0 || static_cast<size_t>(item) >= m_entries.size()) return;
  const Entry& entry = m_entries[static_cast<size_t>(item)];
  const bool selected = (flags & wxODCB_PAINTING_SELECTED) != 0;
  const wxString caption = GetString(static_cast<unsigned>(item));
  if (entry.value < 0) {
    DrawSampleCaption(dc, caption, wxRect(rect.x + 2, rect.y, rect.width - 4, rect.height), 10, *wxBLACK, true);
    return;
  }
  // The strip is the room left of the sample: wide for a caption, otherwise a thin margin.
  const int strip = entry.kind == kCaptionAndSample ? kCaptionedStrip : kPlainStrip;
  DrawSampleEntryFrame(dc, rect, strip, selected);
  if (entry.kind == kCaptionAndSample)
    DrawSampleCaption(dc, caption + ": ", rect, 8, SampleEntryTextColour(selected), true);
  // For an entry 100 wide and 18 high at the origin, a captioned sample starts at (23, 3) and is
  // 72 by 12; one without a caption starts at (3, 3) and is 92 by 12.
  const Gdiplus::RectF sample(static_cast<Gdiplus::REAL>(rect.x + strip + 1), static_cast<Gdiplus::REAL>(rect.y + 3),
                              static_cast<Gdiplus::REAL>(rect.width - strip - 6),
                              static_cast<Gdiplus::REAL>(rect.height - 6));
  DrawOnSampleEntry(dc, [&](Gdiplus::Graphics& g) {
    // The origin moves to the sample's corner because the brush is made for a box of that size
    // starting at 0, 0; a gradient would otherwise be shifted against the box.
    g.TranslateTransform(sample.X, sample.Y);
    if (!entry.fill) {
      const Gdiplus::SolidBrush key{OpaqueColorOf(entry.key)};
      g.FillRectangle(&key, 0.0f, 0.0f, sample.Width, sample.Height);
      return;
    }
    std::unique_ptr<Gdiplus::Brush> brush = entry.fill->GetBrush(sample.Width, sample.Height, nullptr);
    // When the paint gives no brush, the frame stays without a sample.
    if (brush) g.FillRectangle(brush.get(), 0.0f, 0.0f, sample.Width, sample.Height);
  });
}
