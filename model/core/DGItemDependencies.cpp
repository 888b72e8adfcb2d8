// How an item binds its cells to itself and builds, drops and reports the
// links of the dependency graph for itself and its subtree. The order of
// the visits is fixed: undo and the operation assistant rely on the order in
// which cells are reported.
#include <algorithm>
#include <initializer_list>

#include "model/core/DGItem.h"
#include "model/core/ForEachChildItem.h"

// Ties an item's cells to their owner and wires them into the graph that carries a change from one
// cell to the cells computed from it. SetMaster names the owner, BuildDependents makes the links
// and ClearDependents takes them out, each handling the item's own cells before its children.
// Placement meets in m_trans: pins, angle and flips feed it, and a group's transform feeds those
// of its members. The other methods read the graph, to report dependents or to find a cell by
// name.
void DGItem::SetMaster() {
  for (FValue* cell : {&m_beginPt.X, &m_beginPt.Y, &m_endPt.X, &m_endPt.Y}) cell->SetMaster(this);
  for (FValue* cell :
       std::initializer_list<FValue*>{&m_width, &m_height, &m_angle, &m_flipX, &m_flipY, &m_trans, &m_localPin.X,
                                      &m_localPin.Y, &m_parentPin.X, &m_parentPin.Y, &m_beginTag, &m_endTag})
    cell->SetMaster(this);
  m_cpointSheet.SetMaster(this);
  m_controlSheet.SetMaster(this);
  m_variableSheet.SetMaster(this);
  m_actionSheet.SetMaster(this);
  m_userSheet.SetMaster(this);
  for (FValue* cell : std::initializer_list<FValue*>{&m_miscSheet.HideText, &m_miscSheet.HideShape,
                                                     &m_eventSheet.EventDrop, &m_eventSheet.EventClick})
    cell->SetMaster(this);
  m_propertySheet.SetMaster(this);
  m_textSheet.SetMaster(this);
  m_alignSheet.SetMaster(this);
  ForEachChildItem(*this, [](DGItem& child) { child.SetMaster(); });
}

void DGItem::BuildDependents() {
  LinkOwnCells();
  ForEachChildItem(*this, [](DGItem& child) { child.BuildDependents(); });
}

// Links this item alone and leaves the children to BuildDependents. The end point cells are linked
// for connectors only, and ClearDependents makes the same distinction, so the two have to change
// together.
void DGItem::LinkOwnCells() {
  if (IsConnector()) {
    for (FValue* cell : {&m_beginPt.X, &m_beginPt.Y, &m_endPt.X, &m_endPt.Y}) cell->BuildDependents();
    // A glue tag without a formula follows its end point.
    const auto linkTag = [](FBool& tag, FFloat& end) {
      // The tag becomes a dependent of the end's X cell only; this link does not carry a change of
      // Y alone. A tag with a formula gets its links from that formula instead.
      if (tag.IsNoFormula())
        end.AddRelation(&tag);
      else
        tag.BuildDependents();
    };
    linkTag(m_beginTag, m_beginPt.X);
    linkTag(m_endTag, m_endPt.X);
  } else {
    m_beginTag.BuildDependents();
    m_endTag.BuildDependents();
  }
  BuildXFormDeps();
  m_alignSheet.BuildDependents();
  m_cpointSheet.BuildDependents();
  m_controlSheet.BuildDependents();
  m_variableSheet.BuildDependents();
  m_actionSheet.BuildDependents();
  m_userSheet.BuildDependents();
  m_miscSheet.HideText.BuildDependents();
  m_miscSheet.HideShape.BuildDependents();
  m_propertySheet.BuildDependents();
  m_textSheet.BuildDependents();
}

// The group's transform is linked first, so that it precedes the item's own placing cells among
// the precedents of m_trans. Width and height get the links of their formulas but do not feed
// m_trans here.
void DGItem::BuildXFormDeps() {
  if (HasGroupParent()) GetParent()->ObjToItem()->GetDGTrans().AddRelation(&m_trans);
  m_width.BuildDependents();
  m_height.BuildDependents();
  FValue* const placing[] = {&m_angle,      &m_flipX,       &m_flipY,      &m_localPin.X,
                             &m_localPin.Y, &m_parentPin.X, &m_parentPin.Y};
  // Each cell takes the transform as a dependent before its own links are
  // built, which keeps the order of its dependents; the transform's side,
  // which those builds leave alone, is linked in one step.
  for (FValue* cell : placing) {
    cell->AddDependent(&m_trans);
    cell->BuildDependents();
  }
  // The array has to hold exactly the cells that took m_trans as a dependent in the loop, or the
  // two sides of the graph would disagree about a link.
  m_trans.AddPrecedents(placing);
}

// Relinks the transform alone, leaving the formula links of the placing cells as they are. The old
// precedents go first, so that a link to a former group does not stay behind and a repeated call
// starts from nothing.
void DGItem::BuildXTrans() {
  m_trans.ClearPresRelation();
  if (HasGroupParent()) GetParent()->ObjToItem()->GetDGTrans().AddRelation(&m_trans);
  for (FValue* cell : std::initializer_list<FValue*>{&m_angle, &m_flipX, &m_flipY, &m_localPin.X, &m_localPin.Y,
                                                     &m_parentPin.X, &m_parentPin.Y})
    cell->AddRelation(&m_trans);
}

void DGItem::ClearDependents() {
  if (IsConnector())
    for (FValue* cell : {&m_beginPt.X, &m_beginPt.Y, &m_endPt.X, &m_endPt.Y}) cell->ClearRelations(true);
  for (FValue* cell : std::initializer_list<FValue*>{
           &m_width, &m_height, &m_angle, &m_flipX, &m_flipY, &m_localPin.X, &m_localPin.Y, &m_parentPin.X,
           &m_parentPin.Y, &m_trans, &m_beginTag, &m_endTag, &m_alignSheet.AlignLeft, &m_alignSheet.AlignCenter,
           &m_alignSheet.AlignRight, &m_alignSheet.AlignTop, &m_alignSheet.AlignMiddle, &m_alignSheet.AlignBottom})
    cell->ClearRelations(true);
  m_cpointSheet.ClearDependents(true);
  m_controlSheet.ClearDependents(true);
  m_variableSheet.ClearDependents(true);
  m_actionSheet.ClearDependents(true);
  m_userSheet.ClearDependents(true);
  for (FValue* cell : std::initializer_list<FValue*>{&m_miscSheet.HideText, &m_miscSheet.HideShape,
                                                     &m_eventSheet.EventDrop, &m_eventSheet.EventClick})
    cell->ClearRelations(true);
  m_propertySheet.ClearDependents(true);
  m_textSheet.ClearDependents(true);
  ForEachChildItem(*this, [](DGItem& child) { child.ClearDependents(); });
}

// Appends to out without emptying it, so one list can gather the results of several items. Without
// withChildren the report stops at the item's own cells; with it, every level below follows,
// parent before child.
void DGItem::GetDepsToMe(std::vector<FValue*>& out, bool withChildren) {
  if (IsConnector())
    for (FValue* cell : {&m_beginPt.X, &m_beginPt.Y, &m_endPt.X, &m_endPt.Y}) cell->GetDepsDiffMaster(out);
  for (FValue* cell :
       std::initializer_list<FValue*>{&m_width, &m_height, &m_angle, &m_flipX, &m_flipY, &m_trans, &m_localPin.X,
                                      &m_localPin.Y, &m_parentPin.X, &m_parentPin.Y, &m_beginTag, &m_endTag})
    cell->GetDepsDiffMaster(out);
  m_cpointSheet.GetDepsToMe(out);
  m_controlSheet.GetDepsToMe(out);
  m_variableSheet.GetDepsToMe(out);
  m_actionSheet.GetDepsToMe(out);
  m_userSheet.GetDepsToMe(out);
  m_miscSheet.HideText.GetDepsDiffMaster(out);
  m_miscSheet.HideShape.GetDepsDiffMaster(out);
  m_propertySheet.GetDepsToMe(out);
  if (withChildren) ForEachChildItem(*this, [&out](DGItem& child) { child.GetDepsToMe(out, true); });
}

// Resolves the name by treating it as a formula: a temporary cell owned by this item is linked,
// and the first cell it depends on is the answer. The owner is set before the links are built,
// since the name is to be looked up from this item.
FValue* DGItem::GetValueByName(const std::string& name) {
  if (name.empty()) return nullptr;
  FValue probe;
  probe.SetFormula(name);
  probe.SetMaster(this);
  probe.BuildDependents();
  const std::vector<FValue*> found = probe.GetPrecedents();
  // A text that refers to no cell, such as the plain number 5, leaves the probe without precedents
  // and gives null.
  if (found.empty()) return nullptr;
  FValue* cell = found.front();
  // The probe is a local that ends with this call, so the cell handed back must not keep its
  // address among its dependents.
  cell->RemoveDependent(&probe);
  return cell;  // the probe unlinks itself from any other precedent
}

void DGItem::GetDepValues(FValue* cell, std::vector<FValue*>& out) {
  if (!cell) return;
  std::vector<FValue*> dependents;
  cell->GetAllDependents2(dependents);
  // Dependents owned by other items, children included, are passed over. The search covers what
  // out held before the call too, so a caller can collect over several cells without duplicates
  // and keep the order of first finding.
  for (FValue* dependent : dependents)
    if (dependent->GetMaster() == this && std::find(out.begin(), out.end(), dependent) == out.end())
      out.push_back(dependent);
}
