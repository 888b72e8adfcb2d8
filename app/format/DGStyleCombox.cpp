#include "app/format/DGStyleCombox.h"

#include "app/format/SampleEntryDrawing.h"
#include "platform/gdiplus/drawing/Brush.h"
#include "platform/gdiplus/drawing/Graphics.h"

namespace {

constexpr int kStyleEntryHeight = 18;
// The strip before an entry with a caption and a sample, and before any
// other entry.
constexpr int kCaptionedStrip = 22;
constexpr int kPlainStrip = 2;

}  // namespace

DGStyleCombox::DGStyleCombox(wxWindow* parent, int id)
    : wxOwnerDrawnComboBox(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_READONLY) {}

int DGStyleCombox::AddPaintItem(int value, const Paint& paint, const wxString& caption) {
  const int entry = Append(caption);
  if (entry == wxNOT_FOUND) return entry;
  m_entries.push_back({value, std::make_unique<Paint>(paint)});
  return entry;
}

void DGStyleCombox::ResetContent() {
  Clear();
  m_entries.clear();
}

int DGStyleCombox::GetItemValue(int entry) const {
  return entry >= 0 && static_cast<size_t>(entry) < m_entries.size() ? m_entries[static_cast<size_t>(entry)].value : -1;
}

wxCoord DGStyleCombox::OnMeasureItem(size_t) const { return kStyleEntryHeight; }

// A command entry is a plain caption; any other the caption followed by
// ": " when it has one, and its paint in the sample box.
void DGStyleCombox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
  if (item < 0 || static_cast<size_t>(item) >= m_entries.size()) return;
  const Entry& entry = m_entries[static_cast<size_t>(item)];
  const bool selected = (flags & wxODCB_PAINTING_SELECTED) != 0;
  const wxString caption = GetString(static_cast<unsigned>(item));
  if (entry.value < 0) {
    DrawSampleCaption(dc, caption, wxRect(rect.x + 2, rect.y, rect.width - 4, rect.height), 10, *wxBLACK, true);
    return;
  }
  const int strip = caption.empty() ? kPlainStrip : kCaptionedStrip;
  DrawSampleEntryFrame(dc, rect, strip, selected);
  if (!caption.empty()) DrawSampleCaption(dc, caption + ": ", rect, 8, SampleEntryTextColour(selected), true);
  const Gdiplus::RectF sample(static_cast<Gdiplus::REAL>(rect.x + strip + 1), static_cast<Gdiplus::REAL>(rect.y + 3),
                              static_cast<Gdiplus::REAL>(rect.width - strip - 6),
                              static_cast<Gdiplus::REAL>(rect.height - 6));
  DrawOnSampleEntry(dc, [&](Gdiplus::Graphics& g) {
    std::unique_ptr<Gdiplus::Brush> brush = entry.fill->GetBrush(sample.Width, sample.Height, nullptr);
    if (!brush) return;
    g.TranslateTransform(sample.X, sample.Y);
    g.FillRectangle(brush.get(), 0.0f, 0.0f, sample.Width, sample.Height);
  });
}
