/*
 * Owns a section's segments as raw pointers in drawing order, and passes binding, linking and
 * evaluation on to its flag cells and rows. A segment joins by getting its list, then its owner,
 * then its formula links; RemoveAll cuts the links before deleting. Three marks, m_linkedOnRead,
 * m_rowsSettled and m_flagFormulas, let the first SetMaster and BuildDependents after a file read
 * skip work already done. InitRelativeData, ClearDependents and cloning, among others, reset
 * m_linkedOnRead, so that the next passes run in full.
 */
#include "model/geometry/DGPathSegList.h"

#include <algorithm>
#include <utility>

#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGShape.h"
#include "platform/core/Assert.h"

DGPathSegList::DGPathSegList(DGShape* owner) : m_owner(owner) {
  m_noFill.SetResultBool(true);
  m_noSnap.SetResultBool(true);
}

// Delegating makes the list whole before the clones are made, so a clone
// that fails leaves a list whose destructor deletes the clones made before.
DGPathSegList::DGPathSegList(const DGPathSegList& other) : DGPathSegList(static_cast<DGShape*>(nullptr)) {
  CopyFlags(other);
  CloneSegments(other);
}

DGPathSegList& DGPathSegList::operator=(const DGPathSegList& other) {
  // Without this test, RemoveAll would delete the very segments about to be cloned.
  if (this == &other) return *this;
  RemoveAll(true);
  CopyFlags(other);
  m_owner = other.m_owner;
  CloneSegments(other);
  // CloneSegments has reset m_linkedOnRead, so this call does not return early and binds the flags
  // and every clone to the owner taken over.
  SetMaster(m_owner);
  return *this;
}

DGPathSegList::~DGPathSegList() { Clear(); }

void DGPathSegList::CopyFlags(const DGPathSegList& other) {
  m_lastCurveCubic = other.m_lastCurveCubic;
  m_closed = other.m_closed;
  m_noFill = other.m_noFill;
  m_noLine = other.m_noLine;
  m_noShow = other.m_noShow;
  m_noSnap = other.m_noSnap;
}

void DGPathSegList::CloneSegments(const DGPathSegList& other) {
  // Clones have no owner until the next binding.
  m_linkedOnRead = false;
  m_segments.reserve(m_segments.size() + other.m_segments.size());
  for (const DGPathSeg* segment : other.m_segments) {
    if (!segment) continue;
    // The smart pointer holds the clone until the list does, so a failure in between does not leak
    // it.
    std::unique_ptr<DGPathSeg> copy(segment->Clone(false));
    copy->SetParentList(this);
    m_segments.push_back(copy.get());
    copy.release();
  }
  Validate();
}

void DGPathSegList::Clear() {
  RemoveAll(true);
  SetGeometryNoFill(true);
  SetGeometryNoLine(false);
  SetGeometryNoShow(false);
  SetGeometryClosed(false);
  SetGeometryNoSnap(true);
}

DGPathSeg* DGPathSegList::GetPathSegAt(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  DGPathSeg* segment = m_segments[static_cast<size_t>(index)];
  QUILLO_ASSERT(segment && segment->GetParentList() == this);
  return segment;
}

#ifdef QUILLO_ASSERTIONS
void DGPathSegList::Validate() const {
  for (const DGPathSeg* segment : m_segments) QUILLO_ASSERT(segment && segment->GetParentList() == this);
}
#endif

int DGPathSegList::GetPathSegIndex(const DGPathSeg* segment) const { return IndexOf(segment); }

int DGPathSegList::Find(const DGPathSeg* segment, int start) const {
  if (start < 0 || start >= GetCount()) return -1;
  // The result counts from the front of the list, not from start: a match at position 4 with start
  // 2 gives 4.
  const auto found = std::find(m_segments.begin() + start, m_segments.end(), segment);
  return found == m_segments.end() ? -1 : static_cast<int>(found - m_segments.begin());
}

int DGPathSegList::IndexOf(const DGPathSeg* segment) const {
  // After a hit at position 3, a query for the row at 4 is answered by the second guess. The
  // bounds check and pointer comparison make a stale hint harmless after the list has changed.
  for (size_t guess : {m_lookupHint, m_lookupHint + 1}) {
    if (guess < m_segments.size() && m_segments[guess] == segment) {
      m_lookupHint = guess;
      return static_cast<int>(guess);
    }
  }
  const int index = segment ? Find(segment, 0) : -1;
  if (index >= 0) m_lookupHint = static_cast<size_t>(index);
  return index;
}

DGPathSeg* DGPathSegList::GetNextSeg(const DGPathSeg* segment) const {
  const int index = IndexOf(segment);
  // A segment that is not here counts as past the end. With three rows, position 2 gives 3, which
  // is also past the end, so a closed section returns its head.
  const int next = index < 0 ? GetCount() + 1 : index + 1;
  if (next < GetCount()) return m_segments[static_cast<size_t>(next)];
  return IsGeometryClosed() ? GetHead() : nullptr;
}

DGPathSeg* DGPathSegList::GetPrevSeg(const DGPathSeg* segment) const {
  const int index = IndexOf(segment);
  if (index > 0) return m_segments[static_cast<size_t>(index - 1)];
  return IsGeometryClosed() ? GetTail() : nullptr;
}

void DGPathSegList::AddTail(DGPathSeg* segment) { AddTail(std::unique_ptr<DGPathSeg>(segment)); }

void DGPathSegList::AddTail(std::unique_ptr<DGPathSeg> owned) {
  if (!owned) return;
  // Appended before ownership is released: if the push fails, the segment is still deleted.
  m_segments.push_back(owned.get());
  DGPathSeg* segment = owned.release();
  segment->SetParentList(this);
  segment->SetMaster(m_owner);
  if (!m_linkedOnRead) {
    segment->BuildDependents();
    return;
  }
  // Linked in a statement of its own, since && would skip the call once an earlier row was
  // unsettled.
  const bool settled = segment->BuildSettledDependents();
  m_rowsSettled = m_rowsSettled && settled;
}

void DGPathSegList::RemoveAll(bool deleteSegments) {
  if (deleteSegments) {
    for (DGPathSeg* segment : m_segments) {
      if (!segment) continue;
      segment->ClearDeps(false);
      delete segment;
    }
  }
  m_segments.clear();
}

void DGPathSegList::InitRelativeData(bool page) {
  m_linkedOnRead = false;
  for (DGPathSeg* segment : m_segments) segment->InitRelativeData(page);
}

void DGPathSegList::UpdateToAbsValue() {
  m_linkedOnRead = false;
  for (DGPathSeg* segment : m_segments) segment->UpdateToAbsValue();
}

void DGPathSegList::ClearSegmentsData() {
  m_linkedOnRead = false;
  for (DGPathSeg* segment : m_segments) segment->ClearSegmentData();
}

void DGPathSegList::Zoom3(float factor) {
  for (DGPathSeg* segment : m_segments) segment->Zoom3(factor);
}

void DGPathSegList::SetMaster(DGItem* item) {
  if (m_linkedOnRead && item == m_owner) return;
  // Bound to any other item, the cells are no longer as the read left them.
  m_linkedOnRead = false;
  for (FBool* flag : Flags()) flag->SetMaster(item);
  for (DGPathSeg* segment : m_segments) segment->SetMaster(item);
}

void DGPathSegList::BindFlagsOnRead() {
  m_flagFormulas = false;
  for (FBool* flag : Flags()) {
    flag->SetMaster(m_owner);
    m_flagFormulas = m_flagFormulas || !flag->IsNoFormula();
  }
}

void DGPathSegList::BuildDependents() {
  // Reading and resetting the mark in one step limits the saving to one call: after a read with
  // settled rows and no flag formulas nothing is linked, while the next call links everything.
  const bool linkedOnRead = std::exchange(m_linkedOnRead, false);
  if (!linkedOnRead || m_flagFormulas)
    for (FBool* flag : Flags()) flag->BuildDependents();
  if (!linkedOnRead) {
    for (DGPathSeg* segment : m_segments) segment->BuildDependents();
  } else if (!m_rowsSettled) {
    for (DGPathSeg* segment : m_segments) segment->BuildUnsettledDependents();
  }
}

void DGPathSegList::ClearDependents(bool otherItemsOnly) {
  // Links are being cut, so the next BuildDependents has to go through all flags and rows again.
  m_linkedOnRead = false;
  for (FBool* flag : Flags()) flag->ClearRelations(otherItemsOnly);
  for (DGPathSeg* segment : m_segments) segment->ClearDeps(otherItemsOnly);
}

void DGPathSegList::EvaluateDataFormula() {
  for (FBool* flag : Flags()) flag->Evaluate();
  for (DGPathSeg* segment : m_segments) segment->EvaluateDataFormula();
}

void DGPathSegList::GetAllDependents2(std::vector<FValue*>& out) {
  // Only the segments are asked; the flag cells are not included.
  for (DGPathSeg* segment : m_segments) segment->GetAllDependents2(out);
}

void DGPathSegList::GetValues(std::vector<FValue*>& out) {
  for (DGPathSeg* segment : m_segments)
    if (segment) segment->GetValues(out);
}
