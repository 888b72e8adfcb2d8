// Format commands on a Gantt chart act on what the user picked inside it:
// with no task selected the chart itself (its own format, and the column
// headers for text formats), with tasks selected the texts of those tasks'
// cells. The snapshot pair takes copies of exactly what a command changes,
// in the order in which the undo step puts them back.
#include <memory>

#include "model/core/FormatCodes.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/gantt/DGGantt.h"
#include "model/render/TextFormat.h"

using Lock = DGProtectionSheetU;

namespace {

// The shape-format snapshots cover whole formats and their parts.
constexpr unsigned kLastPartCode = 299;
// Codes that leave the shape formats alone.
constexpr unsigned kSelectionCode = 1;
constexpr unsigned kTextOnlyCode = 3;

bool InVector(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

}  // namespace

bool DGGantt::IsGanttFormatRefused() const {
  return IsLockFlag(Lock::kLockFormat) || (IsLockFlag(Lock::kLockGrpFormat) && !IsSelFlag(kSelSelected));
}

std::vector<DGGanttTask*> DGGantt::SelectedTasks() const {
  std::vector<DGGanttTask*> selected;
  GetSelectTasks(selected);
  return selected;
}

void DGGantt::SetFormat(const ShapeFormat& format, unsigned code) {
  if (IsGanttFormatRefused()) return;
  if (FormatCodes::IsWhole(code)) {
    m_format.Assign(format, false, false);
    FormatSelectedCells([&](ShapeFormat& cell) { cell.Assign(format, false, false); });
  } else if (FormatCodes::IsEffectCode(code)) {
    SetEffectFormat(format.m_effect, code);
  } else if (FormatCodes::IsLineCode(code)) {
    SetLineFormat(format.m_line, code);
  } else if (FormatCodes::IsFillCode(code)) {
    SetFillFormat(format.m_fill, code);
  }
}

bool DGGantt::FormatSelectedCells(const std::function<void(ShapeFormat&)>& change) {
  const std::vector<DGGanttTask*> selected = SelectedTasks();
  for (DGGanttTask* task : selected)
    for (DGGanttCell& cell : task->Cells)
      if (cell.Text) change(cell.Text->GetCellFormat());
  return !selected.empty();
}

void DGGantt::SetLineFormat(const LineFormat& format, unsigned code) {
  if (IsGanttFormatRefused()) return;
  if (!FormatSelectedCells([&](ShapeFormat& cell) { DGItem::SetLineFormat(cell, format, code); }))
    DGItem::SetLineFormat(format, code);
}

void DGGantt::SetFillFormat(const Paint& paint, unsigned code) {
  if (IsGanttFormatRefused()) return;
  if (!FormatSelectedCells([&](ShapeFormat& cell) { DGItem::SetFillFormat(cell, paint, code); }))
    DGItem::SetFillFormat(paint, code);
}

void DGGantt::SetEffectFormat(const EffectFormat& effect, unsigned code) {
  // Cell texts carry no effects: with tasks selected nothing changes.
  if (GetSelectedCellNum() == 0) DGItem::SetEffectFormat(effect, code);
}

void DGGantt::SetTextFormat(const TextFormat& format, unsigned mask, bool /*force*/) {
  const std::vector<DGGanttTask*> selected = SelectedTasks();
  if (selected.empty()) {
    for (const auto& column : Columns)
      if (column->Header) column->Header->SetCellTextFormat(format, mask);
    return;
  }
  for (DGGanttTask* task : selected)
    for (DGGanttCell& cell : task->Cells) {
      if (!cell.Text) continue;
      // The Task Name text keeps its horizontal placement, which carries
      // the outline's indent.
      const unsigned own = cell.Type == kTaskNameColumn ? mask & ~TextFormat::kChangeHAlign : mask;
      cell.Text->SetCellTextFormat(format, own);
    }
}

void DGGantt::GetModifySFormats(std::vector<ShapeFormat*>& formats, unsigned /*code*/) {
  auto own = std::make_unique<ShapeFormat>();
  own->Assign(m_format, false, false);
  formats.push_back(own.release());
  // Every cell text of the selected rows, since a command changes them all.
  for (DGGanttTask* task : SelectedTasks())
    for (DGGanttCell& cell : task->Cells) {
      if (!cell.Text) continue;
      auto copy = std::make_unique<ShapeFormat>();
      copy->Assign(cell.Text->GetCellFormat(), false, false);
      formats.push_back(copy.release());
    }
}

void DGGantt::SetModifySFormats(std::vector<ShapeFormat*>& formats, unsigned code, int& index) {
  if (code > kLastPartCode || code == kSelectionCode || code == kTextOnlyCode || IsLockFlag(Lock::kLockFormat)) return;
  if (!InVector(index, formats.size()) || !formats[index]) return;
  m_format.Assign(*formats[index], false, false);
  ++index;
  for (DGGanttTask* task : SelectedTasks())
    for (DGGanttCell& cell : task->Cells) {
      if (!cell.Text) continue;
      if (!InVector(index, formats.size())) return;
      if (const ShapeFormat* saved = formats[index]) cell.Text->GetCellFormat().Assign(*saved, false, false);
      ++index;
    }
}

std::vector<DGGanttText*> DGGantt::FormattedTexts() const {
  std::vector<DGGanttText*> texts;
  const std::vector<DGGanttTask*> selected = SelectedTasks();
  if (selected.empty()) {
    for (const auto& column : Columns)
      if (column->Header) texts.push_back(column->Header.get());
    return texts;
  }
  for (DGGanttTask* task : selected)
    for (DGGanttCell& cell : task->Cells)
      if (cell.Text) texts.push_back(cell.Text.get());
  return texts;
}

void DGGantt::GetModifyTFormats(std::vector<TextFormat*>& formats, std::vector<std::wstring>& rtfs, unsigned /*code*/) {
  for (DGGanttText* text : FormattedTexts()) {
    formats.push_back(std::make_unique<TextFormat>(text->GetCellTextFormat()).release());
    rtfs.push_back(text->GetCellRtf());
  }
}

void DGGantt::SetModifyTFormats(std::vector<TextFormat*>& formats, std::vector<std::wstring>& rtfs, unsigned /*mask*/,
                                int& index) {
  for (DGGanttText* text : FormattedTexts()) {
    // The two lists are filled together; a shorter one ends the restore.
    if (!InVector(index, formats.size()) || !InVector(index, rtfs.size()) || !formats[index]) return;
    text->GetCellTextFormat().Assign(*formats[index]);
    text->SetCellRtf(rtfs[index]);
    text->SetDirty();
    ++index;
  }
}
