// The shape-sheet sections of a shape: rows matched by ID (control
// handles, user cells, shape data, actions), number rows by position,
// connection points, and the blocks of flags (misc, events, group,
// alignment, protection). On a page shape the rows copied from the master
// are read over, each cell inheriting from the master's row of the same ID.
#include <array>
#include <climits>
#include <memory>

#include "base/StringConversions.h"
#include "model/core/DGItem.h"
#include "model/formula/cells/FFloat.h"
#include "model/formula/cells/FString.h"
#include "model/geometry/DGGroup.h"
#include "model/import/DrawingXmlImport.h"
#include "model/import/DrawingXmlText.h"
#include <string_view>
#include <tuple>

using namespace DrawingXml;
using Kind = DrawingFormulaTranslator;

namespace {

// Codes 5 to 9 of a handle's behaviour are the hidden forms of 0 to 4.
constexpr int kHiddenBehaviour = 5;
// Model row positions of scratch rows beyond this are no drawing's.
constexpr int kMaxScratchRow = 1 << 20;

// The row an element of a row section reads into: in master mode always a
// new row; on a page shape the row of that ID copied from the master (its
// inheritance row the master's row of the same ID), else a new one. Null
// when the element deletes the row (`erase` by ID). New rows are handed to
// `append`.
template <class Row, class Section, class Append, class Erase>
Row* TargetRow(const DrawingXml::Node& element, Section& section, const Section* inherited, bool master,
               const Row*& inherit, Append append, Erase erase) {
  // Cleared first, so a row that is deleted, new or read for a master leaves the caller with no
  // cells to inherit from.
  inherit = nullptr;
  // An element without an ID is read as row 0, for lookup, deletion and a new row alike.
  const int id = IntAttr(element, "ID", 0);
  std::string name(Attr(element, "NameU"));
  if (!master) {
    // A deletion mark counts only on a page shape; for a master the element still becomes a row.
    if (ToInt(Attr(element, "Del"), 0) == 1) {
      erase(id);
      return nullptr;
    }
    // A row found here keeps its cells, and the caller reads over them only what the element
    // states. The name is the exception: it is replaced by the element's at once. The inheritance
    // row can still be null, when there is no master item or its section lacks this ID.
    if (Row* row = section.GetByID(id)) {
      inherit = inherited ? inherited->GetByID(id) : nullptr;
      row->Name = std::move(name);
      return row;
    }
  }
  // The ID has to be set before the row is handed over, because later lookups and deletions go by
  // it. Ownership passes to the section through append, whose return value is the pointer the
  // caller goes on filling.
  auto row = std::make_unique<Row>();
  row->ID = id;
  row->Name = std::move(name);
  return append(std::move(row));
}

// Address of one cell in an inheritance row, or null when there is no such row, so callers can
// pass the result straight on as the cell to inherit from without testing the row for each cell.
template <class Member, class Row>
const Member* Of(const Row* row, Member Row::*member) {
  return row ? &(row->*member) : nullptr;
}

}  // namespace

// Reads one control handle: its position, its anchor, then the behaviour codes of both axes, which
// may also hide the handle through Disabled. Horizontal cells are taken as they are, while
// vertical ones are turned over after reading.
void DrawingXmlImport::BuildControl(const Node* element, DGItem* item, bool master) {
  if (!element || !item) return;
  const DGControl* inherit = nullptr;
  DGControlSheet& section = item->GetControlSheet();
  DGControl* row = TargetRow<DGControl>(
      *element, section, m_inheritItem ? &m_inheritItem->GetControlSheet() : nullptr, master, inherit,
      [&section](std::unique_ptr<DGControl> fresh) { return section.AppendControl(std::move(fresh)); },
      [&section](int id) { section.DeleteControlByID(id); });
  if (!row) return;
  BuildFloatValue(row->Position.X, Child(element, "X"), inherit ? &inherit->Position.X : nullptr, Kind::kNotVertical);
  BuildFloatValue(row->Anchor.X, Child(element, "XDyn"), inherit ? &inherit->Anchor.X : nullptr, Kind::kNotVertical);
  // Both vertical cells take the same two steps, so they run through one loop as element name,
  // target cell and inherited cell.
  for (const auto& [name, cell, from] : {std::tuple{"Y", &row->Position.Y, inherit ? &inherit->Position.Y : nullptr},
                                         std::tuple{"YDyn", &row->Anchor.Y, inherit ? &inherit->Anchor.Y : nullptr}}) {
    const Node* node = Child(element, name);
    // Without this element the cell must stay untouched: turning it over again would flip a number
    // that is already in the model's frame.
    if (!node) continue;
    BuildFloatValue(*cell, node, from, Kind::kItemFrame);
    // This works on the result of the read just above, so the two calls cannot change places.
    cell->SetFloatValue(InvertInItem(*item, cell->ResultFloat()));
  }
  // Splits the drawing's combined code into a plain behaviour and a hidden state. Code 7, for
  // example, becomes behaviour 2 with Disabled set to true, while code 2 stays 2. A missing
  // element changes neither cell.
  const auto behaviour = [&](FFloat& cell, const Node* node, const FFloat* from, bool onlyWithoutVisibility) {
    if (!node) return;
    BuildFloatValue2(cell, node, from);
    const int value = cell.ResultInt();
    // A visible code clears Disabled only for a master. On a page shape the state copied from the
    // master stands.
    if (value < kHiddenBehaviour) {
      if (master) row->Disabled.SetResultBoolForce(false);
      return;
    }
    cell.SetFloatValue(static_cast<float>(value - kHiddenBehaviour));
    row->Disabled.SetResultBool(true);
    // With no formula the number alone carries the code, and there is nothing left to split.
    if (cell.IsNoFormula()) return;
    // The formula still describes the combined code, so it is taken apart into a behaviour part,
    // which goes back into this cell, and a visibility part, which belongs to Disabled.
    std::string formula = cell.GetFormulaU8();
    std::string visibility;
    DrawingFormulaTranslator::SeekBehaviFormula(formula, visibility);
    cell.SetFormulaForce(formula);
    // Disabled is one cell shared by both axes. The X axis may replace its formula; the Y axis
    // supplies one only while there is none, so a formula from the X axis wins.
    if (!visibility.empty() && (!onlyWithoutVisibility || row->Disabled.IsNoFormula()))
      row->Disabled.SetFormulaForce(visibility);
  };
  // X has to be read before Y, because the Y call checks whether Disabled already has a formula.
  behaviour(row->XBehaviour, Child(element, "XCon"), inherit ? &inherit->XBehaviour : nullptr, false);
  behaviour(row->YBehaviour, Child(element, "YCon"), inherit ? &inherit->YBehaviour : nullptr, true);
  BuildBoolValue(row->CanGlue, Child(element, "CanGlue"), inherit ? &inherit->CanGlue : nullptr);
}

void DrawingXmlImport::BuildUserDef(const Node* element, DGItem* item, bool master) {
  if (!element || !item) return;
  const DGVariant* inherit = nullptr;
  DGVariantSheet& section = item->GetUserSheet();
  DGVariant* row = TargetRow<DGVariant>(
      *element, section, m_inheritItem ? &m_inheritItem->GetUserSheet() : nullptr, master, inherit,
      [&section](std::unique_ptr<DGVariant> fresh) {
        // The plain pointer is taken before the move, since fresh is empty afterwards. The section
        // owns the row from then on.
        DGVariant* added = fresh.get();
        section.AppendVariant(std::move(fresh));
        return added;
      },
      [&section](int id) { section.DeleteVariantByID(id); });
  if (!row) return;
  BuildVariantValue(row->Value, Child(element, "Value"), Of(inherit, &DGVariant::Value));
  BuildStringValue(row->Prompt, Child(element, "Prompt"), Of(inherit, &DGVariant::Prompt));
}

// Reads one row of shape data. Value, Format and Invisible inherit cell by cell; Prompt and Label
// are wide strings in the model, so they pass through temporary string cells and are converted
// from UTF-8.
void DrawingXmlImport::BuildProps(const Node* element, DGItem* item, bool master) {
  if (!element || !item) return;
  const DGProperty* inherit = nullptr;
  DGPropertySheet& section = item->GetPropertySheet();
  DGProperty* row = TargetRow<DGProperty>(
      *element, section, m_inheritItem ? &m_inheritItem->GetPropertySheet() : nullptr, master, inherit,
      [&section](std::unique_ptr<DGProperty> fresh) {
        section.AppendProperty(std::move(fresh));
        // The row just appended is the last one, so it is fetched back by position.
        return section.GetAt(section.GetCount() - 1);
      },
      [&section](int id) { section.DeletePropertyByID(id); });
  if (!row) return;
  BuildVariantValue(row->Value, Child(element, "Value"), Of(inherit, &DGProperty::Value));
  if (const Node* prompt = Child(element, "Prompt")) {
    FString text;
    BuildStringValue(text, prompt, nullptr);
    row->Prompt = master ? UTF8ToWCS(text.ResultStringU8()) : inherit ? inherit->Prompt : std::wstring();
  }
  if (const Node* label = Child(element, "Label")) {
    FString text;
    FString inherited;
    // The master's label is no cell, so its text is wrapped in one to serve as the inherited
    // value.
    if (inherit) inherited.SetResultStringForceU8(WCSToUTF8(inherit->Label));
    BuildStringValue(text, label, inherit ? &inherited : nullptr);
    row->Label = UTF8ToWCS(text.ResultStringU8());
  }
  BuildStringValue(row->Format, Child(element, "Format"), Of(inherit, &DGProperty::Format));
  // The drawing numbers the data types differently from the model, so the code goes through
  // ProTypeSwitch; a code outside 0 to 7 ends up as type 0.
  if (const Node* type = Child(element, "Type"))
    row->Type = ProTypeSwitch(master ? ToInt(Text(*type)) : static_cast<int>(ToFloat(Text(*type))), false);
  BuildBoolValue(row->Invisible, Child(element, "Invisible"), Of(inherit, &DGProperty::Invisible));
}

namespace {

// The drawing marks a text cell that holds no value with this one
// private-use character.
constexpr std::string_view kNoTextValue = "\xEE\x80\x80";

// Tells three cases apart: a missing element keeps the fallback, the no-value mark clears the
// text, and other content replaces it. Callers pass the link's present text as the fallback, so a
// page shape keeps what it copied from the master.
std::wstring LinkText(const Node* element, std::wstring fallback) {
  if (!element) return fallback;
  const std::string_view text = Text(*element);
  return text == kNoTextValue ? std::wstring() : UTF8ToWCS(std::string(text));
}

}  // namespace

// A page shape's row of an ID the master has is read over the master's
// copy; an element that deletes it removes that copy.
void DrawingXmlImport::BuildHyperlink(const Node* element, DGItem* item, bool master) {
  if (!element || !item) return;
  DGHyperLinkSheet& links = item->GetHyperLinkSheet();
  const int id = IntAttr(*element, "ID", 0);
  // For a master the lookup is skipped, so each element adds a link even if its ID is already
  // there.
  DGHyperLink* link = master ? nullptr : links.GetByID(id);
  if (!master && IsTrue(Attr(*element, "Del"))) {
    // Deletion goes by position, so the ID is first turned into an index. Deleting a link that is
    // not there does nothing.
    if (link) links.DeleteHyperLink(links.GetIndexByID(id));
    return;
  }
  if (!link) {
    link = links.AutoAddHyperLink();
    if (!link) return;
    const std::string name(Attr(*element, "NameU"));
    // The name is set only on a new link, and only when it is not empty and not yet in use in the
    // sheet; otherwise the link keeps the name it was created with.
    if (!name.empty() && !links.IsNameExist(links.GetIndexByID(link->ID), UTF8ToWCS(name))) link->Name = name;
  }
  link->Description = LinkText(Child(element, "Description"), link->Description);
  link->Address = LinkText(Child(element, "Address"), link->Address);
  link->SubAddress = LinkText(Child(element, "SubAddress"), link->SubAddress);
  link->ExtraInfo = LinkText(Child(element, "ExtraInfo"), link->ExtraInfo);
  if (const Node* fallback = Child(element, "Default")) link->Default = ToFloat(Text(*fallback)) > 0;
  if (const Node* invisible = Child(element, "Invisible")) link->Invisible = ToFloat(Text(*invisible)) > 0;
  // The type is worked out from the link itself, so this must follow the reading of the address
  // fields.
  link->Type = DGHyperLink::ForeignLinkType(*link);
}

void DrawingXmlImport::BuildAction(const Node* element, DGItem* item, bool master) {
  if (!element || !item) return;
  const DGAction* inherit = nullptr;
  DGActionSheet& section = item->GetActionSheet();
  DGAction* row = TargetRow<DGAction>(
      *element, section, m_inheritItem ? &m_inheritItem->GetActionSheet() : nullptr, master, inherit,
      [&section](std::unique_ptr<DGAction> fresh) { return section.AppendAction(std::move(fresh)); },
      [&section](int id) { section.DeleteActionByID(id); });
  if (!row) return;
  BuildStringValue(row->Menu, Child(element, "Menu"), Of(inherit, &DGAction::Menu));
  BuildFloatValue(row->Action, Child(element, "Action"), Of(inherit, &DGAction::Action), Kind::kNotVertical);
  BuildBoolValue(row->Checked, Child(element, "Checked"), Of(inherit, &DGAction::Checked));
  BuildBoolValue(row->Disabled, Child(element, "Disabled"), Of(inherit, &DGAction::Disabled));
  BuildBoolValue(row->Invisible, Child(element, "Invisible"), Of(inherit, &DGAction::Invisible));
}

// One scratch row of the drawing has six cells and is spread over two neighbouring model rows. Row
// IX 3 uses positions 6 and 7: X, Y, A and B go to row 6, while C and D go to the X and Y of row
// 7.
void DrawingXmlImport::BuildScratch(const Node* element, DGItem* item, bool master) {
  if (!element || !item) return;
  DGVariableSheet& section = item->GetVariableSheet();
  const int index = IntAttr(*element, "IX", 0);
  const DGVariableSheet* inherited = m_inheritItem ? &m_inheritItem->GetVariableSheet() : nullptr;
  std::array<DGVariable*, 2> rows{};
  std::array<const DGVariable*, 2> inherit{};
  for (int half = 0; half < 2; ++half) {
    // The limit keeps the doubled index far from integer overflow: the largest accepted index,
    // 1048575, gives position 2097151. An index out of range yields -1, which leads to new rows
    // without inheritance.
    const int position = index >= 0 && index < kMaxScratchRow ? 2 * index + half : -1;
    DGVariable* row = master || position < 0 ? nullptr : section.GetAt(position);
    // A master always gets new rows, and so does a page shape with no row at this position. New
    // rows go to the end of the section.
    if (!row) {
      auto fresh = std::make_unique<DGVariable>();
      row = fresh.get();
      section.AppendVariable(std::move(fresh));
    }
    rows[static_cast<size_t>(half)] = row;
    inherit[static_cast<size_t>(half)] = inherited && position >= 0 ? inherited->GetAt(position) : nullptr;
  }
  const struct {
    const char* name;
    int half;
    FFloat DGVariable::*cell;
  } kCells[] = {{"X", 0, &DGVariable::X}, {"Y", 0, &DGVariable::Y}, {"A", 0, &DGVariable::A},
                {"B", 0, &DGVariable::B}, {"C", 1, &DGVariable::X}, {"D", 1, &DGVariable::Y}};
  for (const auto& cell : kCells) {
    const auto half = static_cast<size_t>(cell.half);
    // The pointer to member selects the cell in both the target row and the inherited row, so the
    // two cannot drift apart.
    BuildFloatValue2(rows[half]->*cell.cell, Child(element, cell.name), Of(inherit[half], cell.cell));
  }
}

void DrawingXmlImport::BuildConnection(const Node* element, DGItem* item, bool /*master*/) {
  if (!element || !item || IsTrue(Attr(*element, "Del"))) return;
  DGCPointSheet& section = item->GetCPointsSheet();
  // Connection points pair with the master's by position, not by ID: the number of points already
  // in the section is the place this one will take. The third point thus inherits from index 2.
  const DGCPoint* inherit = m_inheritItem ? m_inheritItem->GetCPointsSheet().GetAt(section.GetCount()) : nullptr;
  auto point = std::make_unique<DGCPoint>();
  point->Name = std::string(Attr(*element, "Name"));
  BuildFloatValue(point->Position.X, Child(element, "X"), inherit ? &inherit->Position.X : nullptr, Kind::kNotVertical);
  if (const Node* y = Child(element, "Y")) {
    BuildFloatValue(point->Position.Y, y, inherit ? &inherit->Position.Y : nullptr, Kind::kItemFrame);
    point->Position.Y.SetFloatValue(InvertInItem(*item, point->Position.Y.ResultFloat()));
  }
  // The type is a code, not a length: it is read without scaling.
  if (const Node* type = Child(element, "Type")) {
    // The model keeps the type as a plain integer, so temporary cells carry it and the inherited
    // type through the reading. Without a Type element the point keeps its default.
    FFloat cell;
    FFloat inherited;
    if (inherit) inherited.SetResultFloatForce(static_cast<float>(inherit->Type));
    BuildFloatValue2(cell, type, inherit ? &inherited : nullptr);
    point->Type = cell.ResultInt();
  }
  // Appending moves the count on, which pairs the next element with the next master point.
  section.AppendCPoint(std::move(point));
}

void DrawingXmlImport::BuildMisc(const Node* element, DGItem* item, bool /*master*/) {
  if (!element || !item) return;
  DGMiscSheet& misc = item->GetMiscSheet();
  static constexpr struct {
    const char* name;
    unsigned bit;
  } kFlags[] = {{"NoObjHandles", 0x1}, {"NoCtlHandles", 0x2}, {"NoAlignBox", 0x4}};
  // Only a true cell adds its bit; a false or missing one leaves the flags as they were.
  for (const auto& flag : kFlags)
    if (const Node* node = Child(element, flag.name); node && IsTrue(Text(*node))) misc.AddMiscFlag(flag.bit);
  BuildBoolValue(misc.HideText, Child(element, "HideText"), nullptr);
}

void DrawingXmlImport::BuildEvent(const Node* element, DGItem* item, bool /*master*/) {
  if (!element || !item) return;
  BuildFloatValue(item->GetEventDrop(), Child(element, "EventDrop"),
                  m_inheritItem ? &m_inheritItem->GetEventDrop() : nullptr, Kind::kNotVertical);
}

void DrawingXmlImport::BuildGroup(const Node* element, DGItem* item, bool /*master*/) {
  DGGroup* group = item ? item->ObjToGroup() : nullptr;
  if (!element || !group) return;
  // Set for each group that has this element, whatever the element contains.
  group->GetGroupSheet().GroupShadow = true;
  // An empty cell leaves the select mode alone instead of being read as a number.
  if (const Node* mode = Child(element, "SelectMode"); mode && !Text(*mode).empty())
    group->GetGroupSheet().SelectMode = ToInt(Text(*mode));
}

void DrawingXmlImport::BuildAlign(const Node* element, DGItem* item, bool /*master*/) {
  if (!element || !item) return;
  static constexpr struct {
    const char* name;
    FFloat DGAlignmentSheet::*cell;
  } kCells[] = {{"AlignLeft", &DGAlignmentSheet::AlignLeft},     {"AlignCenter", &DGAlignmentSheet::AlignCenter},
                {"AlignRight", &DGAlignmentSheet::AlignRight},   {"AlignTop", &DGAlignmentSheet::AlignTop},
                {"AlignMiddle", &DGAlignmentSheet::AlignMiddle}, {"AlignBottom", &DGAlignmentSheet::AlignBottom}};
  // Null without a master item; Of then passes null for each of the cells below.
  DGAlignmentSheet* inherited = m_inheritItem ? &m_inheritItem->GetAlignSheet() : nullptr;
  for (const auto& cell : kCells)
    BuildFloatValue(item->GetAlignSheet().*cell.cell, Child(element, cell.name), Of(inherited, cell.cell),
                    Kind::kNotVertical);
}

void DrawingXmlImport::BuildProtection(const Node* element, DGItem* item) {
  if (!element || !item) return;
  static constexpr struct {
    const char* name;
    unsigned bit;
  } kLocks[] = {{"LockWidth", 0x1},
                {"LockHeight", 0x2},
                {"LockMoveX", 0x4},
                {"LockMoveY", 0x8},
                {"LockRotate", 0x10},
                {"LockCalcWH", 0x20},
                {"LockBegin", 0x100},
                {"LockEnd", 0x200},
                {"LockTextEdit", 0x400},
                {"LockVtxEdit", 0x800},
                {"LockSelect", 0x1000},
                {"LockDelete", 0x2000},
                {"LockGroup", 0x4000},
                {"LockFormat", 0x8000},
                {"LockCustProp", 0x80000},
                {"LockFromGroupFormat", 0x100000},
                {"LockThemeColors", 0x200000},
                {"LockThemeEffects", 0x200000}};
  // The word is collected from zero and handed over whole, even when no lock is set. LockWidth and
  // LockRotate together, for example, give 0x11.
  unsigned word = 0;
  for (const auto& lock : kLocks)
    if (const Node* node = Child(element, lock.name); node && IsTrue(Text(*node))) word |= lock.bit;
  item->SetLockFlag(word);
}

// Translates a shape data type in either direction through one table. Drawing type 4 becomes model
// type 7, and model type 7 is found at position 4 on the way back. Each value from 0 to 7 occurs
// once in the table, so a round trip returns the same type; an edit must keep it that way.
int DrawingXmlImport::ProTypeSwitch(int type, bool toDrawing) {
  // Position: the drawing's type; value: the model's.
  static constexpr std::array<int, 8> kModelOfDrawing = {0, 6, 1, 5, 7, 2, 3, 4};
  if (type < 0 || type > 7) return 0;
  if (!toDrawing) return kModelOfDrawing[static_cast<size_t>(type)];
  for (size_t drawing = 0; drawing < kModelOfDrawing.size(); ++drawing)
    if (kModelOfDrawing[drawing] == type) return static_cast<int>(drawing);
  // Reached only if the table no longer covers every model type.
  return 0;
}
