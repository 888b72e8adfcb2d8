// Formats of a chart's parts: the format of the sub-selected part as one
// shape format, format changes routed to that part, and the copies that
// undo steps keep. A change keeps only its own bit of the part's
// quick-style word (1 fill, 2 line, 4 label fill, 8 label line, 0x10 and
// 0x20 the legend's fill and line, 0x40 an axis line); the code 6 clears
// the word instead.
#include <memory>

#include "model/chart/DGChart.h"

namespace {

// Reads and writes the format of whichever part of the chart m_subItemType selects. With nothing
// selected the work goes to DGShape or the chart's own m_format; otherwise SelectedFormatTarget is
// asked for a series or point, and the legend and the selected axis are tried after it. FillFrom
// and TakeFrom carry a part's word, fill and line into a ShapeFormat and back. GetModifySFormats
// and SetModifySFormats must visit the same parts in the same order, since the list they share
// tells them apart by position alone.
constexpr unsigned kClearWordCode = 6;
constexpr unsigned kLegendFillBit = 0x10;
constexpr unsigned kLegendLineBit = 0x20;
constexpr unsigned kAxisLineBit = 0x40;

// The bit is kept, never set: with bit 2, a word of 3 becomes 2 and a word of 1 becomes 0.
void NarrowWord(unsigned& word, unsigned bit, unsigned code) { word = code == kClearWordCode ? 0 : (word & bit); }

// Tests a range of the enum, so the area kinds must stay next to each other between these two
// values.
bool IsAreaSeries(const DGSeries& series) {
  return series.m_seriesType >= eChartArea && series.m_seriesType <= eChartStackAreaPer;
}

// The series' or point's word, fill and line (or label fill and line).
void FillFrom(ShapeFormat& format, const DGDatePointAttribute& part, bool labels) {
  // The word goes over whole, with the bits of the other fill and line pair too, so that TakeFrom
  // can put back the full word.
  format.SetQuickMaskForce(static_cast<int>(part.m_ownFormats));
  format.m_fill = labels ? part.m_labelFill : part.m_fill;
  format.m_line = labels ? part.m_labelLine : part.m_border;
}

// Writes the fields directly instead of through the setters, which for a series would also reset
// its points' own lines.
void TakeFrom(DGDatePointAttribute& part, const ShapeFormat& format, bool labels) {
  part.m_ownFormats = static_cast<unsigned>(format.GetQuickMask());
  (labels ? part.m_labelFill : part.m_fill) = format.m_fill;
  (labels ? part.m_labelLine : part.m_border) = format.m_line;
}

std::unique_ptr<ShapeFormat> FormatOf(const DGDatePointAttribute& part, bool labels) {
  auto format = std::make_unique<ShapeFormat>();
  FillFrom(*format, part, labels);
  return format;
}

}  // namespace

// Null means that the selection is not a series or point part, or that no series is selected;
// callers then go on to the legend and the axis.
DGDatePointAttribute* DGChart::SelectedFormatTarget() const {
  DGSeries* series = GetSeledSeries();
  if (!series) return nullptr;
  switch (m_subItemType) {
    case kSubSeries:
    case kSubSeriesLabels:
      return series;
    case kSubPoint:
      // A selected point of an area kind stands for its whole series, while its label stays the
      // point's own. The cast gives both branches one pointer type.
      return IsAreaSeries(*series) ? static_cast<DGDatePointAttribute*>(series) : GetSeledDataPoint();
    case kSubPointLabel:
      return GetSeledDataPoint();
    default:
      return nullptr;
  }
}

// When no part is found, the caller's format is left as it came.
void DGChart::GetChartFormat(ShapeFormat& format) const {
  const bool labels = m_subItemType == kSubSeriesLabels || m_subItemType == kSubPointLabel;
  if (m_subItemType == kSubNone) {
    format = m_format;
  } else if (const DGDatePointAttribute* part = SelectedFormatTarget()) {
    FillFrom(format, *part, labels);
  } else if (m_subItemType == kSubLegend) {
    // The legend's style bits live in the chart's m_partsStyleMask, not in the legend itself.
    format.SetQuickMaskForce(static_cast<int>(m_partsStyleMask));
    format.m_fill = m_legend.m_fill;
    format.m_line = m_legend.m_border;
  } else if (const DGAxis* axis = GetSeledAxis()) {
    // An axis supplies just its word and line; the fill in the format stays what the caller had
    // there.
    format.SetQuickMaskForce(static_cast<int>(axis->m_styleFlag));
    format.m_line = axis->m_line;
  }
}

void DGChart::SetLineFormat(const LineFormat& line, unsigned code) {
  if (m_subItemType == kSubNone) return DGShape::SetLineFormat(line, code);
  const bool labels = m_subItemType == kSubSeriesLabels || m_subItemType == kSubPointLabel;
  if (DGDatePointAttribute* part = SelectedFormatTarget()) {
    // A series' setter also resets its points' own lines.
    if (labels)
      part->SetLabelLineStyle(line);
    else
      part->SetBorderStyle(line);
    // Narrowed after the setter has run: the bit survives only if the word holds it by then, as
    // NarrowWord cannot add it.
    NarrowWord(part->m_ownFormats, labels ? DGDatePointAttribute::kOwnLabelLine : DGDatePointAttribute::kOwnBorder,
               code);
  } else if (m_subItemType == kSubLegend) {
    m_legend.m_border = line;
    NarrowWord(m_partsStyleMask, kLegendLineBit, code);
  } else if (DGAxis* axis = GetSeledAxis()) {
    axis->m_line = line;
    // Both tick marks take the axis' line too; SetModifySFormats repeats this, so that undo keeps
    // the three alike.
    axis->m_majorTick.GetLine() = line;
    axis->m_minorTick.GetLine() = line;
    NarrowWord(axis->m_styleFlag, kAxisLineBit, code);
  }
}

// A selected axis has no fill, so a fill change on it falls through every branch and does nothing.
void DGChart::SetFillFormat(const Paint& fill, unsigned code) {
  if (m_subItemType == kSubNone) return DGShape::SetFillFormat(fill, code);
  const bool labels = m_subItemType == kSubSeriesLabels || m_subItemType == kSubPointLabel;
  if (DGDatePointAttribute* part = SelectedFormatTarget()) {
    if (labels)
      part->SetLabelFillStyle(fill);
    else
      part->SetFillStyle(fill);
    NarrowWord(part->m_ownFormats, labels ? DGDatePointAttribute::kOwnLabelFill : DGDatePointAttribute::kOwnFill, code);
  } else if (m_subItemType == kSubLegend) {
    m_legend.m_fill = fill;
    NarrowWord(m_partsStyleMask, kLegendFillBit, code);
  }
}

void DGChart::SetFormat(const ShapeFormat& format, unsigned code) {
  if (m_subItemType == kSubNone) return DGShape::SetFormat(format, code);
  // Line and fill are two separate changes, each narrowing the word in turn: a legend word of 0x30
  // is 0x20 after the line and 0 after the fill.
  SetLineFormat(format.m_line, code);
  SetFillFormat(format.m_fill, code);
}

// Effects belong to the whole chart; while a part is selected the call does nothing.
void DGChart::SetEffectFormat(const EffectFormat& effect, unsigned code) {
  if (m_subItemType == kSubNone) DGShape::SetEffectFormat(effect, code);
}

void DGChart::SetTextFormat(const TextFormat& /*format*/, unsigned /*mask*/, bool /*force*/) {}

// Appends newly allocated formats whose ownership passes to the holder of the list through
// release().
void DGChart::GetModifySFormats(std::vector<ShapeFormat*>& formats, unsigned code) {
  if (m_subItemType == kSubNone) return DGShape::GetModifySFormats(formats, code);
  const DGSeries* series = GetSeledSeries();
  if ((m_subItemType == kSubSeries || m_subItemType == kSubSeriesLabels) && series) {
    const bool labels = m_subItemType == kSubSeriesLabels;
    // The points are kept along with the series because a change to the series can reset their own
    // formats. A series with three points, one of them null, gives three entries: the series and
    // two points.
    formats.push_back(FormatOf(*series, labels).release());
    for (const auto& point : series->GetPoints().Items())
      if (point) formats.push_back(FormatOf(*point, labels).release());
    return;
  }
  // Exactly one entry is added here even when no part is found, which matches the single entry
  // SetModifySFormats takes.
  auto format = std::make_unique<ShapeFormat>();
  GetChartFormat(*format);
  formats.push_back(format.release());
}

void DGChart::SetModifySFormats(std::vector<ShapeFormat*>& formats, unsigned code, int& index) {
  if (m_subItemType == kSubNone) return DGShape::SetModifySFormats(formats, code, index);
  // Hands out the format at the caller's index and moves the index on, so that it ends just past
  // the last format used. Out of range it gives null and leaves the index alone.
  const auto next = [&formats, &index]() -> const ShapeFormat* {
    if (index < 0 || index >= static_cast<int>(formats.size())) return nullptr;
    return formats[static_cast<size_t>(index++)];
  };
  const bool labels = m_subItemType == kSubSeriesLabels || m_subItemType == kSubPointLabel;
  DGSeries* series = GetSeledSeries();
  if ((m_subItemType == kSubSeries || m_subItemType == kSubSeriesLabels) && series) {
    if (const ShapeFormat* format = next()) TakeFrom(*series, *format, labels);
    for (const auto& point : series->GetPoints().Items()) {
      // Null points take no format, just as they gave none to the list; otherwise later points
      // would receive a neighbour's format.
      if (!point) continue;
      const ShapeFormat* format = next();
      // If the list runs out early, the remaining points keep their present formats.
      if (!format) return;
      TakeFrom(*point, *format, labels);
    }
    return;
  }
  const ShapeFormat* format = next();
  if (!format) return;
  if (DGDatePointAttribute* part = SelectedFormatTarget()) {
    TakeFrom(*part, *format, labels);
  } else if (m_subItemType == kSubLegend) {
    // The saved word is restored whole, without the narrowing that a new format change applies.
    m_partsStyleMask = static_cast<unsigned>(format->GetQuickMask());
    m_legend.m_fill = format->m_fill;
    m_legend.m_border = format->m_line;
  } else if (DGAxis* axis = GetSeledAxis()) {
    axis->m_styleFlag = static_cast<unsigned>(format->GetQuickMask());
    axis->m_line = format->m_line;
    axis->m_majorTick.GetLine() = format->m_line;
    axis->m_minorTick.GetLine() = format->m_line;
  }
}
