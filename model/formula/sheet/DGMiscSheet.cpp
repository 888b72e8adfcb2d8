/*
 * Holds and edits an item's miscellaneous values and its list of sub-shapes. The owner, dependents
 * and evaluation calls go to the two hide cells alone, since the other values are plain numbers
 * and a list. Parse picks one element per known cell name and hands it to small readers that leave
 * a number alone when its text is missing, so what the XML does not mention stays as the object
 * had it. SaveTo leaves out default values, so a round trip relies on parsing into an object that
 * is still at its defaults.
 */
#include "model/formula/sheet/DGMiscSheet.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "model/core/DGItem.h"
#include "model/formula/sheet/SectionXml.h"

namespace {

// A file may repeat a cell: for some cells the first element counts, for
// the others the last.
enum FirstCell {
  kHideText,
  kHideShape,
  kObjectType,
  kAdapte,
  kNoObjHandles,
  kNoCtrlHandles,
  kNoAlignBox,
  kFillAlternate
};
// Same order as FirstCell: the enum value is the place of the name here and of its element in the
// array Parse gets back, so a new cell goes to the same place in both.
constexpr std::string_view kFirstCells[] = {"HideText",     "HideShape",     "ObjectType", "Adapte",
                                            "NoObjHandles", "NoCtrlHandles", "NoAlignBox", "FillAlternate"};
enum LastCell {
  kFillAsWhole,
  kIgnoreExtend,
  kVertical,
  kToggler,
  kBoxOutline,
  kTogglerID,
  kDrillerID,
  kSuperLevel,
  kSubLevel,
  kLayout,
  kFlexoStyle
};
// Tied to LastCell by position in the same way.
constexpr std::string_view kLastCells[] = {"FillAsWhole", "IgnoreExtend", "Vertical",  "Toggler",
                                           "BoxOutline",  "TogglerID",    "DrillerID", "SuperLevel",
                                           "SubLevel",    "Layout",       "FlexoStyle"};

// Flags written as cells of their own, by the cell that holds each.
struct CellFlag {
  int cell;
  unsigned bit;
};
// The plain name is the cell's index, the qualified one its bit: kNoAlignBox is index 6 here,
// while DGMiscSheet::kNoAlignBox is 0x4.
constexpr CellFlag kFirstCellFlags[] = {{kNoObjHandles, DGMiscSheet::kNoObjHandles},
                                        {kNoCtrlHandles, DGMiscSheet::kNoCtrlHandles},
                                        {kNoAlignBox, DGMiscSheet::kNoAlignBox},
                                        {kFillAlternate, DGMiscSheet::kFillAlternate}};
constexpr CellFlag kLastCellFlags[] = {{kFillAsWhole, DGMiscSheet::kFillAsWhole},
                                       {kIgnoreExtend, DGMiscSheet::kIgnoreExtend},
                                       {kVertical, DGMiscSheet::kVertical},
                                       {kToggler, DGMiscSheet::kToggler},
                                       {kBoxOutline, DGMiscSheet::kBoxOutline}};

// Only adds bits: a flag cell that is not true leaves its bit in the word as it was, even when the
// bit is already set.
template <size_t N>
void ReadFlags(const std::array<const rapidxml::xml_node<>*, N>& cells, std::span<const CellFlag> flags,
               unsigned& word) {
  for (const CellFlag& flag : flags)
    if (SectionXml::IsTrueText(SectionXml::Text(cells[flag.cell]))) word |= flag.bit;
}

constexpr unsigned kOneDimensional = 0x100000;

void AppendNumber(rapidxml::xml_node<>* parent, const char* name, long long value) {
  SectionXml::AppendText(parent, name, std::to_string(value));
}

// The element's text read with atoi; an element that is missing or empty
// leaves the value as it was.
void ReadMiscInt(const rapidxml::xml_node<>* element, int& value) {
  const std::string_view text = SectionXml::Text(element);
  if (!text.empty()) value = SectionXml::ToInt(text);
}

// "10;1;11;2;": a leading ";" and an empty piece after the last ";" give
// nothing, an empty piece between two ";" gives 0.
std::vector<int> ReadIdList(std::string_view text) {
  std::vector<int> ids;
  // Just one leading ";" is dropped, so ";;5" gives 0 and 5.
  if (!text.empty() && text.front() == ';') text.remove_prefix(1);
  while (!text.empty()) {
    const size_t end = text.find(';');
    ids.push_back(SectionXml::ToInt(text.substr(0, end)));
    // No ";" is left, so the piece just read was the last one: "10;1" gives the same two IDs as
    // "10;1;".
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return ids;
}

// The position of the last entry equal to value; -1 when none.
long LastIndexOf(const std::vector<int>& list, int value) {
  // The comparison comes before the decrement, so the body sees size - 1 down to 0, and an empty
  // list skips the loop without the unsigned index wrapping.
  for (size_t i = list.size(); i-- > 0;)
    if (list[i] == value) return static_cast<long>(i);
  return -1;
}

}  // namespace

void DGMiscSheet::SetMaster(DGItem* item) {
  HideText.SetMaster(item);
  HideShape.SetMaster(item);
}

void DGMiscSheet::BuildDependents() {
  HideText.BuildDependents();
  HideShape.BuildDependents();
}

void DGMiscSheet::ClearDependents(bool otherItemsOnly) {
  HideText.ClearRelations(otherItemsOnly);
  HideShape.ClearRelations(otherItemsOnly);
}

void DGMiscSheet::GetDepsToMe(std::vector<FValue*>& out) {
  HideText.GetDepsDiffMaster(out);
  HideShape.GetDepsDiffMaster(out);
}

void DGMiscSheet::EvaluateFormula() {
  HideText.Evaluate();
  HideShape.Evaluate();
}

// Three independent causes: setting TogglerID back to 0 does not show an item that is still
// drilled away or whose HideShape is true.
bool DGMiscSheet::IsHidden() const { return HideShape.ResultBool() || TogglerID != 0 || DrillerID != 0; }

// In 10, 1, 11, 2 the ID 2 gives 11. The first entry has nothing before it, so 10 gives -1 just as
// an absent ID does.
int DGMiscSheet::GetPrevID(int id) const {
  for (size_t i = 0; i < SubLevel.size(); ++i)
    if (SubLevel[i] == id) return i == 0 ? -1 : SubLevel[i - 1];
  return -1;
}

// Builds a new list without the moved pair and puts the pair in on the way. With 10, 1, 11, 2, 12,
// 3, moving 1 after 3 has p = 1, q = 5 and insertAt = 6, which gives 11, 2, 12, 3, 10, 1; moving
// it before 3 has insertAt = 4 and gives 11, 2, 10, 1, 12, 3.
void DGMiscSheet::MoveSubTo(int id, int targetId, bool before) {
  // The target is looked for among the entries that are not the moved ID.
  const long p = LastIndexOf(SubLevel, id);
  const long q = targetId == id ? -1 : LastIndexOf(SubLevel, targetId);
  // Position 0 is refused like a missing ID because a sub-shape there has no connector before it;
  // the list then stays unchanged, as it does when an ID is moved onto itself.
  if (p <= 0 || q <= 0) return;
  const int connector = SubLevel[p - 1];
  const long insertAt = before ? q - 1 : q + 1;
  const long count = static_cast<long>(SubLevel.size());
  std::vector<int> moved;
  moved.reserve(SubLevel.size());
  // Runs one step past the end so that a pair can go behind the last one. insertAt counts in the
  // old list, so it needs no correction for the entries dropped before it.
  for (long i = 0; i <= count; ++i) {
    if (i == insertAt) moved.insert(moved.end(), {connector, id});
    // Drops every entry equal to the ID or its connector, so repeats of either shrink to the one
    // pair inserted.
    if (i < count && SubLevel[i] != id && SubLevel[i] != connector) moved.push_back(SubLevel[i]);
  }
  SubLevel = std::move(moved);
}

void DGMiscSheet::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) {
  rapidxml::xml_node<>* section = SectionXml::AppendElement(parent, "Misc");
  if (!section) return;
  // A hide cell with a formula is written even while its result is false; the formula would be
  // lost otherwise.
  if (!HideText.IsNoFormula() || HideText.ResultBool()) HideText.SaveTo(section, "HideText", flags);
  if (!HideShape.IsNoFormula() || HideShape.ResultBool()) HideShape.SaveTo(section, "HideShape", flags);
  // 0 and 1 are both left out, so a 1 comes back as 0 in a fresh object.
  if (ObjectType != 0 && ObjectType != 1) AppendNumber(section, "ObjectType", ObjectType);
  // The whole word goes out here; the flag cells with names of their own are read by Parse but not
  // written.
  if (Flags != 0) AppendNumber(section, "Adapte", Flags);
  if (TogglerID != 0) AppendNumber(section, "TogglerID", TogglerID);
  if (DrillerID != 0) AppendNumber(section, "DrillerID", DrillerID);
  if (SuperLevel != 0) AppendNumber(section, "SuperLevel", SuperLevel);
  if (!SubLevel.empty()) {
    std::string text;
    // The last ID gets its ";" too: 10 and 1 become "10;1;", which ReadIdList turns back into the
    // same two.
    for (int id : SubLevel) text += std::to_string(id) + ";";
    SectionXml::AppendText(section, "SubLevel", text);
  }
  if (Layout != 0) AppendNumber(section, "Layout", Layout);
  if (FlexoStyle != 0) AppendNumber(section, "FlexoStyle", FlexoStyle);
}

bool DGMiscSheet::Parse(const rapidxml::xml_node<>* node) {
  if (!node) return false;
  // Most items write the section empty: no cell to look for, nothing read.
  if (!node->first_node()) return true;
  const auto first = SectionXml::FirstOfEach(*node, kFirstCells);
  const auto last = SectionXml::LastOfEach(*node, kLastCells);
  HideText.Parse(first[kHideText]);
  HideShape.Parse(first[kHideShape]);
  ReadMiscInt(first[kObjectType], ObjectType);
  // Replaces the whole word, so it has to come before the flag cells, whose bits are added to it;
  // the other order would lose them.
  if (const std::string_view word = SectionXml::Text(first[kAdapte]); !word.empty())
    Flags = SectionXml::ToFlagWord(word);
  ReadFlags(first, kFirstCellFlags, Flags);
  ReadFlags(last, kLastCellFlags, Flags);
  ReadMiscInt(last[kTogglerID], TogglerID);
  ReadMiscInt(last[kDrillerID], DrillerID);
  ReadMiscInt(last[kSuperLevel], SuperLevel);
  // An element that is present but empty clears the list, unlike the number cells, where empty
  // text keeps the old value.
  if (last[kSubLevel]) SubLevel = ReadIdList(SectionXml::Text(last[kSubLevel]));
  ReadMiscInt(last[kLayout], Layout);
  ReadMiscInt(last[kFlexoStyle], FlexoStyle);
  return true;
}

// Bits that are 0 change nothing. Starting from Flags 0, the word 0x50 gives 0x4 for a
// one-dimensional item, as both bits then mean kNoAlignBox, and 0x5 for another item or none.
bool DGMiscSheet::Parse3(unsigned flags, DGItem* item) {
  if (flags & 0x80) HideText = true;
  if (flags & 0x40) Flags |= kNoAlignBox;
  if (flags & 0x20) Flags |= kNoCtrlHandles;
  if (flags & 0x10) Flags |= item && (item->GetObjectType() & kOneDimensional) ? kNoAlignBox : kNoObjHandles;
  if (flags & 0x04) ObjectType = 10;
  return true;
}
