/*
 * Control-handle rows are read, written, copied and created here, and their nine cells are handled
 * as one list. AddValueToList sets which cells get an owner, are linked, cleared and evaluated,
 * and in what order, so a cell added there joins all four operations. The anchor formulas contain
 * the row's name as text, which is why they are set once the name is settled. Reading the older
 * layout can also add a record to the page's connection table, so it needs the item and its page.
 */
#include "model/formula/sheet/DGControlSheet.h"

#include <climits>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/SectionXml.h"

namespace {

struct FlagAttribute {
  unsigned bit;
  const char* name;
};
// SaveTo and Parse both walk this table, so a flag added here is written and read under the same
// attribute name.
constexpr FlagAttribute kFlagAttributes[] = {
    {DGControl::kNoSnap, "NoSnap"},
    {DGControl::kDynRangeX, "DynRangeX"},
    {DGControl::kDynRangeY, "DynRangeY"},
    {DGControl::kDynRgAng, "DynRgAng"},
};

// Anchor formulas that make DynX and DynY follow the handle; a guarded
// anchor keeps its own.
void SetAnchorFormulas(DGControl& row, const std::string& name) {
  // A row named C2 gets the formulas Controls.C2.X and Controls.C2.Y.
  row.Anchor.X.SetFormula("Controls." + name + ".X");
  row.Anchor.Y.SetFormula("Controls." + name + ".Y");
}

// The anchor starts as a copy of the handle and then follows it.
void FollowHandle(DGControl& row, const std::string& name) {
  // The copy has to come first: assigning a cell also takes over its formula, which would replace
  // the one that SetAnchorFormulas sets.
  row.Anchor.X = row.Position.X;
  row.Anchor.Y = row.Position.Y;
  SetAnchorFormulas(row, name);
}

// The older layout's coordinate: the text before the first at sign; a text
// that begins with "0" keeps the default.
void ReadOlderCoordinate(FFloat& cell, std::string_view text, DGItem* item) {
  if (!text.empty() && text.front() == '0') return;
  // Without an at sign, find gives npos and substr keeps the whole text; "12@3" is cut to "12".
  // The temporary string provides the terminated text that a string view does not promise.
  cell.Parse3(std::string(text.substr(0, text.find('@'))).c_str(), item);
}

// The older layout kept a glued handle's target in the handle itself: it
// becomes a record of the page's connection table.
void ReadOlderGlue(const rapidxml::xml_node<>& element, const DGControl& row, DGItem* item) {
  const std::string_view shape = SectionXml::AttributeText(element, "connectID");
  const std::string_view anchor = SectionXml::AttributeText(element, "connectAnchor");
  // Either text starting with 0 means that the handle is not glued. Empty texts pass this test and
  // are left to the checks on the numbers below.
  if ((!shape.empty() && shape.front() == '0') || (!anchor.empty() && anchor.front() == '0')) return;
  DGPage* page = item ? item->GetPage() : nullptr;
  const int anchorNumber = SectionXml::ToInt(anchor);
  DGConnect record;
  record.ToShape = static_cast<ShapeID>(SectionXml::ToInt(shape));
  // The upper limit keeps ToPart within int: the largest accepted anchor, 2147483547, plus 100 is
  // exactly 2147483647.
  if (!page || record.ToShape == 0 || anchorNumber < 0 || anchorNumber >= 2147483548) return;
  record.FromShape = item->GetID();
  // Handle ID 1 becomes part 100, ID 2 part 101. The sum is made in long long and capped at
  // INT_MAX, so a huge ID cannot overflow. The row must have its ID before this function is
  // called.
  record.FromPart = static_cast<int>(std::min<long long>(99LL + row.ID, INT_MAX));
  record.ToPart = 100 + anchorNumber;
  page->AddConnect(record);
}

}  // namespace

// The copy constructor runs this too, before it assigns the other row's cells.
DGControl::DGControl() {
  XBehaviour.SetValueUnit(VT_INT);
  YBehaviour.SetValueUnit(VT_INT);
  if (!Disabled.IsGuard()) Disabled.SetResultBool(false);
}

DGControl& DGControl::operator=(const DGControl& other) {
  ID = other.ID;
  Name = other.Name;
  Position = other.Position;
  Anchor = other.Anchor;
  XBehaviour = other.XBehaviour;
  YBehaviour = other.YBehaviour;
  CanGlue = other.CanGlue;
  AutoSnap = other.AutoSnap;
  Disabled = other.Disabled;
  Prompt = other.Prompt;
  Flags = other.Flags;
  return *this;
}

// The pointers are added behind what the list already holds, so the cells of several rows can be
// gathered in one list. They point into this row and are valid only while it lives.
void DGControl::AddValueToList(std::vector<FValue*>& cells) {
  cells.insert(cells.end(), {&Position.X, &Position.Y, &Anchor.X, &Anchor.Y, &XBehaviour, &YBehaviour, &CanGlue,
                             &AutoSnap, &Disabled});
}

void DGControl::SetMaster(DGItem* item) {
  std::vector<FValue*> cells;
  AddValueToList(cells);
  for (FValue* cell : cells) cell->SetMaster(item);
}

void DGControl::BuildDeps() {
  std::vector<FValue*> cells;
  AddValueToList(cells);
  for (FValue* cell : cells) cell->BuildDependents();
}

void DGControl::ClearDeps(bool otherItemsOnly) {
  std::vector<FValue*> cells;
  AddValueToList(cells);
  for (FValue* cell : cells) cell->ClearRelations(otherItemsOnly);
}

void DGControl::EvaluateFormula() {
  std::vector<FValue*> cells;
  AddValueToList(cells);
  for (FValue* cell : cells) cell->Evaluate();
}

// What counts is whether DynX depends on this very X cell; two cells that merely hold equal
// numbers do not qualify.
bool DGControl::IsAnchorXSame() { return Anchor.X.IsPrecedent(&Position.X); }

bool DGControl::IsAnchorYSame() { return Anchor.Y.IsPrecedent(&Position.Y); }

bool DGControlSheet::IsNameExist(int index, const std::wstring& name) const {
  return m_rows.IsNameExist(index, WCSToUTF8(name));
}

void DGControlSheet::Assign(const DGControlSheet& other) {
  Clear();
  // Copies go through AppendControl, so a missing or taken ID or name is replaced on the way,
  // while sound ones stay.
  for (const DGControl* row : other.m_rows) AppendControl(std::make_unique<DGControl>(*row));
}

DGControl* DGControlSheet::AutoAddControl() {
  DGControl* row = m_rows.AutoAdd(kPrefix);
  // The name is composed from the ID just given: ID 3 leads to formulas on Controls.C3.X and
  // Controls.C3.Y.
  FollowHandle(*row, "C" + std::to_string(row->ID));
  return row;
}

void DGControlSheet::DeleteControlSheet() {
  while (DeleteControl(0)) {
  }
}

void DGControlSheet::BuildDefaultDyn(int index) {
  // The row's present name is used, since a renamed handle no longer has to be C and its ID. An
  // index without a row changes nothing.
  if (DGControl* row = GetAt(index)) FollowHandle(*row, row->Name);
}

void DGControlSheet::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const {
  // An empty sheet leaves no Controls element behind.
  if (IsEmpty()) return;
  rapidxml::xml_node<>* section = SectionXml::AppendElement(parent, "Controls");
  if (!section) return;
  for (DGControl* row : m_rows) {
    rapidxml::xml_node<>* element = SectionXml::AppendRow(section, "Control", row->Name, row->ID);
    for (const FlagAttribute& flag : kFlagAttributes)
      if (row->Flags & flag.bit) SectionXml::AddAttribute(element, flag.name, "TRUE");
    row->Position.X.SaveTo(element, "X", flags);
    row->Position.Y.SaveTo(element, "Y", flags);
    row->Anchor.X.SaveTo(element, "DynX", flags);
    row->Anchor.Y.SaveTo(element, "DynY", flags);
    row->XBehaviour.SaveTo(element, "XBehaviour", flags);
    row->YBehaviour.SaveTo(element, "YBehaviour", flags);
    row->CanGlue.SaveTo(element, "CanGlue", flags);
    row->AutoSnap.SaveTo(element, "AutoSnap", flags);
    row->Disabled.SaveTo(element, "Disabled", flags);
    SectionXml::AppendText(element, "Prompt", WCSToUTF8(row->Prompt));
  }
}

bool DGControlSheet::Parse(const rapidxml::xml_node<>* node) {
  if (!node) return false;
  for (const rapidxml::xml_node<>* element = SectionXml::FirstElement(*node); element;
       element = SectionXml::NextElement(*element)) {
    auto row = std::make_unique<DGControl>();
    SectionXml::ReadNameAndID(*element, row->Name, row->ID);
    for (const FlagAttribute& flag : kFlagAttributes)
      if (SectionXml::IsTrueText(SectionXml::AttributeText(*element, flag.name))) row->Flags |= flag.bit;
    row->Position.X.Parse(SectionXml::First(*element, "X"));
    row->Position.Y.Parse(SectionXml::First(*element, "Y"));
    row->Anchor.X.Parse(SectionXml::First(*element, "DynX"));
    row->Anchor.Y.Parse(SectionXml::First(*element, "DynY"));
    row->XBehaviour.Parse(SectionXml::First(*element, "XBehaviour"));
    row->YBehaviour.Parse(SectionXml::Last(*element, "YBehaviour"));
    row->CanGlue.Parse(SectionXml::First(*element, "CanGlue"));
    row->AutoSnap.Parse(SectionXml::First(*element, "AutoSnap"));
    row->Disabled.Parse(SectionXml::Last(*element, "Disabled"));
    const rapidxml::xml_node<>* prompt = SectionXml::Last(*element, "Prompt");
    // Tip is only a fallback for a missing Prompt element; a Prompt that is present but empty
    // still wins. With neither, the text stays empty.
    if (!prompt) prompt = SectionXml::Last(*element, "Tip");
    if (prompt) row->Prompt = UTF8ToWCS(std::string(SectionXml::Text(prompt)));
    AppendControl(std::move(row));
  }
  return true;
}

bool DGControlSheet::Parse3(const rapidxml::xml_node<>* node, DGItem* item) {
  if (!node) return false;
  int count = 0;
  for (const rapidxml::xml_node<>* element = SectionXml::First(*node, "control"); element;
       element = element->next_sibling("control")) {
    auto row = std::make_unique<DGControl>();
    // Handles are numbered by their place in the file, from 1. This has to happen before
    // ReadOlderGlue, which derives the connection's FromPart from the ID.
    row->ID = ++count;
    row->Name = "C" + std::to_string(row->ID);
    ReadOlderCoordinate(row->Position.X, SectionXml::AttributeText(*element, "x"), item);
    ReadOlderCoordinate(row->Position.Y, SectionXml::AttributeText(*element, "y"), item);
    row->Prompt = UTF8ToWCS(std::string(SectionXml::AttributeText(*element, "comment")));
    const int flag = SectionXml::ToInt(SectionXml::AttributeText(*element, "flag"));
    // Plain value sets: a guarded cell stays, another formula is kept.
    if (flag & 0x4) row->AutoSnap = true;
    // The bits are independent: a flag of 6 turns on both AutoSnap and CanGlue, a flag of 2 only
    // CanGlue.
    if (flag & 0x2) row->CanGlue = true;
    // Only the exact text "1" sets both behaviour codes to 0; with any other text they keep their
    // initial state.
    if (SectionXml::AttributeText(*element, "visible") == "1") {
      row->XBehaviour = 0.0f;
      row->YBehaviour = 0.0f;
    }
    ReadOlderGlue(*element, *row, item);
    // The move empties row, so the glue is read before it and the anchors are set through the
    // returned pointer. The name is taken from there as well, because AppendControl may have
    // replaced one that was taken.
    DGControl* added = AppendControl(std::move(row));
    SetAnchorFormulas(*added, added->Name);
  }
  return true;
}
