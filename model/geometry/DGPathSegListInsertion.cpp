// Inserting and removing segments while formulas name their cells by row
// number (Geometry1.X3): the formulas that read moved rows are rewritten
// to the rows' new numbers, and those that read a removed row keep their
// last value as a constant.
#include <string>
#include <vector>

#include "model/formula/cells/FValue.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"

namespace {

// The readers of the segment's cells now name row `to` where they named
// row `from`; every reader is appended to `rewritten`.
void RenumberReaders(DGPathSeg& segment, int from, int to, std::vector<FValue*>& rewritten) {
  std::vector<FValue*> readers;
  segment.GetAllDependents2(readers);
  for (const char letter : {'X', 'Y', 'A', 'B', 'C', 'D'}) {
    const std::string old = letter + std::to_string(from);
    const std::string renamed = letter + std::to_string(to);
    for (FValue* reader : readers) reader->RepFormulaStr(old.c_str(), renamed.c_str());
  }
  rewritten.insert(rewritten.end(), readers.begin(), readers.end());
}

}  // namespace

void DGPathSegList::InsertAt(int index, DGPathSeg* segment) {
  if (!segment) return;
  if (index < 0) index = 0;
  if (index >= GetCount()) return AddTail(segment);
  // From the last row down, so that no reference is renumbered twice.
  std::vector<FValue*> rewritten;
  for (int p = GetCount() - 1; p >= index; --p) RenumberReaders(*m_segments[p], p + 1, p + 2, rewritten);
  m_segments.insert(m_segments.begin() + index, segment);
  segment->SetParentList(this);
  if (m_owner) {
    segment->SetMaster(m_owner);
    segment->BuildDependents();
  }
  for (FValue* reader : rewritten) reader->RebuildDependents();
}

void DGPathSegList::RemoveAt(int index, bool deleteSegment) {
  if (index < 0 || index >= GetCount()) return;
  DGPathSeg* removed = m_segments[index];
  std::vector<FValue*> readers;
  removed->GetAllDependents2(readers);
  for (FValue* reader : readers) {
    reader->ClearFormulaForce();
    reader->ClearPresRelation();
    reader->BuildDependents();
  }
  std::vector<FValue*> rewritten;
  for (int p = index + 1; p < GetCount(); ++p) RenumberReaders(*m_segments[p], p + 1, p, rewritten);
  removed->ClearDeps(false);
  m_segments.erase(m_segments.begin() + index);
  if (deleteSegment) delete removed;
  for (FValue* reader : rewritten) reader->RebuildDependents();
}
