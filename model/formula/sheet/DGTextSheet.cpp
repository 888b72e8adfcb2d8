#include "model/formula/sheet/DGTextSheet.h"

#include <algorithm>

#include "base/StringConversions.h"
#include "model/core/DGItem.h"
#include "model/formula/sheet/DGProperty.h"
#include "model/formula/sheet/DGSectionRows.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/text/DGText.h"

namespace {

// The organisational-chart kinds rebuild their field texts from their own
// field settings.
bool IsOrgChartKind(DGItem* item) {
  if (!item) return false;
  const int kind = item->GetMiscSheet().GetShapeType();
  return kind == 20 || kind == 21;
}

// The cells whose dependents lose their formulas when the block goes: the
// text field and the transform cell are not among them.
std::vector<FValue*> PlacingCells(DGText& text) {
  return {&text.GetDGWidth(),       &text.GetDGHeight(),     &text.GetDGAngle(),     &text.GetDGParentPin().X,
          &text.GetDGParentPin().Y, &text.GetDGLocalPin().X, &text.GetDGLocalPin().Y};
}

}  // namespace

// Out of line: the blocks' type is complete only here.
DGTextSheet::DGTextSheet() = default;
DGTextSheet::~DGTextSheet() = default;

DGText* DGTextSheet::GetAt(int index) const {
  return index >= 0 && index < GetCount() ? m_texts[index].get() : nullptr;
}

bool DGTextSheet::IsNameTaken(const std::string& name) const {
  return std::any_of(begin(), end(), [&name](const DGText* t) { return t->GetTextName() == name; });
}

int DGTextSheet::GetValidID() const {
  // The last ID + 1; when that one is taken (blocks read from a file may
  // carry any IDs) the largest + 1, so that appended IDs stay unique.
  const long long last = m_texts.empty() ? 0 : m_texts.back()->GetTextID();
  if (last + 1 >= 1 && last + 1 <= INT_MAX && !IsIDTaken(static_cast<int>(last + 1))) return static_cast<int>(last + 1);
  long long largest = 0;
  for (const DGText* text : *this) largest = std::max<long long>(largest, text->GetTextID());
  return FreeIDAfter(static_cast<int>(largest));
}

int DGTextSheet::FreeIDAfter(int id) const {
  for (long long next = static_cast<long long>(id) + 1; next <= INT_MAX; ++next)
    if (!IsIDTaken(static_cast<int>(next))) return static_cast<int>(next);
  for (int next = 1;; ++next)
    if (!IsIDTaken(next)) return next;
}

DGText* DGTextSheet::AppendText(std::unique_ptr<DGText> text) {
  if (!text) return nullptr;
  if (text->GetTextID() <= 0 || IsIDTaken(text->GetTextID())) text->SetTextID(GetValidID());
  if (text->GetTextName().empty() || IsNameTaken(text->GetTextName())) {
    // A block that happens to be named like the default ("T3" with ID 1)
    // would make the default name a duplicate: move on to an ID that is free
    // and whose default name is free too.
    while (IsNameTaken("T" + std::to_string(text->GetTextID()))) text->SetTextID(FreeIDAfter(text->GetTextID()));
    text->SetTextName("T" + std::to_string(text->GetTextID()));
  }
  m_texts.push_back(std::move(text));
  return m_texts.back().get();
}

bool DGTextSheet::DeleteText(int index) {
  DGText* text = GetAt(index);
  if (!text) return false;
  SectionRows::ForgetRow(PlacingCells(*text));
  text->ClearDeps(false);
  m_texts.erase(m_texts.begin() + index);
  return true;
}

bool DGTextSheet::DeleteTextSheet() {
  while (!m_texts.empty()) DeleteText(0);
  return true;
}

void DGTextSheet::Clear() { m_texts.clear(); }

void DGTextSheet::Assign(const DGTextSheet& other, DGItem* owner) {
  if (this == &other) return;
  Clear();
  for (const DGText* text : other) m_texts.push_back(std::make_unique<DGText>(text, owner));
}

int DGTextSheet::GetTextIndex(const DGText* text) const {
  const auto at = std::find_if(m_texts.begin(), m_texts.end(), [text](const auto& held) { return held.get() == text; });
  return text && at != m_texts.end() ? static_cast<int>(at - m_texts.begin()) : -1;
}

DGText* DGTextSheet::GetByID(int id) const {
  for (DGText* text : *this)
    if (text->GetTextID() == id) return text;
  return nullptr;
}

DGText* DGTextSheet::GetByName(const std::string& name, bool exact) const {
  for (DGText* text : *this)
    if (SectionRows::SameName(text->GetTextName(), name, exact)) return text;
  return nullptr;
}

DGText* DGTextSheet::GetEditingText() const {
  for (DGText* text : *this)
    if (text->IsEditing()) return text;
  return nullptr;
}

bool DGTextSheet::IsNameExist(int index, const std::wstring& name) const {
  const std::string name8 = WCSToUTF8(name);
  for (int i = 0; i < GetCount(); ++i)
    if (i != index && m_texts[i]->GetTextName() == name8) return true;
  return false;
}

bool DGTextSheet::ReNameText(int index, const std::wstring& name) {
  DGText* text = GetAt(index);
  if (!text) return true;
  if (IsNameExist(index, name)) return false;
  const std::string oldName = text->GetTextName();
  const std::string newName = WCSToUTF8(name);
  text->SetTextName(newName);
  std::vector<FValue*> cells;
  text->AddValueToList(cells);
  // Formulas reach a block only as "Text." and its name: a bare whole-name
  // rewrite would also change a user cell or row that shares the name.
  SectionRows::RenameReferences(cells, kReference + oldName, kReference + newName);
  return true;
}

void DGTextSheet::SetMaster(DGItem* item) {
  for (DGText* text : *this) text->SetMaster(item);
}

void DGTextSheet::BuildDependents() {
  for (DGText* text : *this) {
    // A text that follows the item's size is evaluated again on a resize.
    if (DGItem* owner = text->GetDGTextField().GetMaster()) {
      if (text->IsTextMode(DGText::kModeFollowWidth)) owner->GetDGWidth().AddRelation(&text->GetDGTextField());
      if (text->IsTextMode(DGText::kModeFollowHeight)) owner->GetDGHeight().AddRelation(&text->GetDGTextField());
    }
    text->BuildDependents();
  }
}

void DGTextSheet::ClearDependents(bool otherItemsOnly) {
  for (DGText* text : *this) text->ClearDeps(otherItemsOnly);
}

void DGTextSheet::EvaluateFormula() {
  for (DGText* text : *this) text->EvaluateFormula();
}

bool DGTextSheet::Parse(const rapidxml::xml_node<>* node, DGItem* owner) {
  if (!node) return true;
  int index = 0;
  for (const SectionXml::Node* child = SectionXml::FirstElement(*node); child;
       child = SectionXml::NextElement(*child)) {
    auto text = std::make_unique<DGText>(owner);
    text->Parse(child, ++index);
    if (IsOrgChartKind(owner)) text->GetDGTextField().ClearFormulaForce();
    m_texts.push_back(std::move(text));
  }
  return true;
}

void DGTextSheet::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const {
  if (m_texts.empty() || !parent) return;
  SectionXml::Node* element = SectionXml::AppendElement(parent, "Texts");
  for (DGText* text : *this) text->SaveTo(element, flags);
}

float DGTextSheet::GetOrgTHeight() const {
  float height = 0;
  for (DGText* text : *this)
    if (!text->IsTextMode(DGText::kModeOrgSkip)) height += text->GetDGHeight().ResultFloat();
  return height;
}

float DGTextSheet::_FAutoPosY(const std::string& name) const {
  int index = GetCount();
  for (int i = 0; i < GetCount(); ++i)
    if (m_texts[i]->GetTextName() == name) {
      index = i;
      break;
    }
  if (index == 0) return 0;
  DGText* above = m_texts[index - 1].get();
  return above->GetDGParentPin().Y.ResultFloat() + above->GetDGHeight().ResultFloat();
}

DGText* DGTextSheet::AddOrgText(DGItem* item, DGProperty* field, bool fixed) {
  if (!item) return nullptr;
  auto text = std::make_unique<DGText>(item);
  const std::string n = std::to_string(GetValidID());
  const std::string block = "Text.T" + n;
  text->GetDGWidth().SetFormula("Var.TWidth");
  text->GetDGHeight().SetFormula("TEXTHEIGHT(" + block + "," + block + ".Width)");
  text->GetDGParentPin().X.SetFormula("Var.TSX");
  text->GetDGParentPin().Y.SetFormula(fixed ? "Var.TSY" : "TEXTATY(" + block + ");@Var.TSY");
  if (field) text->GetDGTextField().SetFormulaForce("Prop." + field->Name);
  text->GetDGLocalPin().SetResultPointF({0, 0});
  text->GetDGTextTrans().SetFormula(block + ".XTrans");
  return DGText::AttachToItem(std::move(text), item);
}

void DGTextSheet::Draw(Gdiplus::Graphics& graphics, unsigned flags) const {
  // Blocks with this flag are drawn by their owner (tables, fields).
  constexpr unsigned kDrawnByOwner = 0x2;
  for (const auto& text : m_texts)
    if (!text->IsTextFlag(kDrawnByOwner)) text->Draw(graphics, flags);
}
