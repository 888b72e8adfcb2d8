// Inserting and removing segments and sections while formulas name their
// cells by number (Geometry1.X3): the formulas that read moved rows or
// sections are rewritten to the new numbers, and those that read a removed
// row keep their last value as a constant.
//
// Only references qualified by the section ("Geometry1.X3") are rewritten,
// so that a formula naming the same row of another section keeps it.
#include <memory>
#include <string>
#include <vector>

#include "model/formula/cells/FValue.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"

namespace {

std::string SectionToken(int number) { return "Geometry" + std::to_string(number); }

// The readers of the segment's cells in section `section` (from 1) now name
// row `to` where they named row `from`; every reader is appended to
// `rewritten`.
void RenumberReaders(DGPathSeg& segment, int section, int from, int to, std::vector<FValue*>& rewritten) {
  std::vector<FValue*> readers;
  segment.GetAllDependents2(readers);
  const std::string prefix = SectionToken(section) + ".";
  for (const char letter : {'X', 'Y', 'A', 'B', 'C', 'D'}) {
    const std::string old = prefix + letter + std::to_string(from);
    const std::string renamed = prefix + letter + std::to_string(to);
    for (FValue* reader : readers) reader->RepFormulaStr(old.c_str(), renamed.c_str());
  }
  rewritten.insert(rewritten.end(), readers.begin(), readers.end());
}

// The readers of cells about to go keep their last values as constants,
// guarded formulas included.
void DetachReaders(const std::vector<FValue*>& readers) {
  for (FValue* reader : readers) reader->ClearFormulaForce();
}

}  // namespace

int DGPathSegList::GetSectionNumber() const {
  if (!m_owner) return 0;
  const DGShape::SectionList& sections = m_owner->GetGeomsList();
  for (size_t k = 0; k < sections.size(); ++k)
    if (sections[k] == this) return static_cast<int>(k) + 1;
  return 0;
}

void DGPathSegList::InsertAt(int index, DGPathSeg* segment) {
  if (!segment) return;
  if (index < 0) index = 0;
  if (index >= GetCount()) return AddTail(segment);
  // From the last row down, so that no reference is renumbered twice.
  std::vector<FValue*> rewritten;
  const int section = GetSectionNumber();
  for (int p = GetCount() - 1; p >= index; --p) RenumberReaders(*m_segments[p], section, p + 1, p + 2, rewritten);
  m_segments.insert(m_segments.begin() + index, segment);
  segment->SetParentList(this);
  if (m_owner) {
    segment->SetMaster(m_owner);
    segment->BuildDependents();
  }
  for (FValue* reader : rewritten) reader->RebuildDependents();
  Validate();
}

void DGPathSegList::RemoveAt(int index, bool deleteSegment) {
  if (index < 0 || index >= GetCount()) return;
  DGPathSeg* removed = m_segments[index];
  std::vector<FValue*> readers;
  removed->GetAllDependents2(readers);
  DetachReaders(readers);
  // Upwards: the token a step writes is never looked for by a later step.
  std::vector<FValue*> rewritten;
  const int section = GetSectionNumber();
  for (int p = index + 1; p < GetCount(); ++p) RenumberReaders(*m_segments[p], section, p + 1, p, rewritten);
  removed->ClearDeps(false);
  m_segments.erase(m_segments.begin() + index);
  if (deleteSegment) delete removed;
  for (FValue* reader : rewritten) reader->RebuildDependents();
  Validate();
}

bool DGPathSegList::InsertBefore(const DGPathSeg* position, std::unique_ptr<DGPathSeg> segment) {
  const int index = position ? GetPathSegIndex(position) : -1;
  if (index < 0 || !segment) return false;
  InsertAt(index, segment.release());
  return true;
}

bool DGPathSegList::InsertAfter(const DGPathSeg* position, std::unique_ptr<DGPathSeg> segment) {
  const int index = position ? GetPathSegIndex(position) : -1;
  if (index < 0 || !segment) return false;
  InsertAt(index + 1, segment.release());
  return true;
}

void DGPathSegList::AddHead(std::unique_ptr<DGPathSeg> segment) {
  if (segment) InsertAt(0, segment.release());
}

bool DGPathSegList::RemoveSegment(DGPathSeg* segment, bool deleteSegment) {
  const int index = segment ? GetPathSegIndex(segment) : -1;
  if (index < 0) return false;
  RemoveAt(index, deleteSegment);
  return true;
}

bool DGPathSegList::ReplaceSegment(DGPathSeg* old, std::unique_ptr<DGPathSeg> replacement) {
  const int index = old ? GetPathSegIndex(old) : -1;
  if (index < 0 || !replacement) return false;
  RemoveAt(index, true);
  InsertAt(index, replacement.release());
  return true;
}

void DGShape::RemovePathSegList(int index) {
  if (index < 0 || index >= GetGeomCount()) return;
  DGPathSegList* removed = m_geoms[static_cast<size_t>(index)];
  std::vector<FValue*> readers;
  removed->GetAllDependents2(readers);
  DetachReaders(readers);
  std::vector<FValue*> rewritten;
  for (int k = index + 1; k < GetGeomCount(); ++k) {
    const std::string old = SectionToken(k + 1);
    const std::string renamed = SectionToken(k);
    DGPathSegList* section = m_geoms[static_cast<size_t>(k)];
    for (int p = 0; p < section->GetCount(); ++p) {
      std::vector<FValue*> moved;
      section->GetAt(p)->GetAllDependents2(moved);
      for (FValue* reader : moved) reader->RepFormulaStr(old.c_str(), renamed.c_str());
      rewritten.insert(rewritten.end(), moved.begin(), moved.end());
    }
  }
  removed->ClearDependents(false);
  m_geoms.erase(m_geoms.begin() + index);
  delete removed;
  for (FValue* reader : rewritten) reader->RebuildDependents();
}
