// Canonical spelling of the names in a formula. Users type names in any
// case and older files and imported drawings use other words; everywhere
// else names compare case-sensitively, so a formula is brought into the one
// spelling before it is stored. A part that no rule recognises stays as it
// was typed.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/DGItem.h"
#include "model/formula/cells/FormulaResult.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpPathWalk.h"
#include "model/formula/engine/ExpToken.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/text/DGText.h"

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool StartsIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool LessIgnoringCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Lower(x) < Lower(y); });
}

// The words that have one spelling, sorted ignoring case.
constexpr std::string_view kWords[] = {
    "ABS",           "ACOS",         "Action",      "Actions",      "ADDSEGMENT",
    "AlignBottom",   "AlignCenter",  "AlignLeft",   "AlignMiddle",  "AlignRight",
    "AlignTop",      "AND",          "ANG180",      "ANG360",       "Angle",
    "ASIN",          "ATAN",         "ATAN2",       "AUTOBEGINPNT", "AUTOENDPNT",
    "AutoSnap",      "BeginTag",     "BeginX",      "BeginY",       "BUILDDEP",
    "BULLETSTR",     "CanGlue",      "CEIL",        "Checked",      "CLONE",
    "CLONECHILD",    "Closed",       "Controls",    "COS",          "CPoints",
    "DATECMD",       "DELETE",       "DELETECHILD", "Disabled",     "DOACT",
    "DOCMD",         "DrawScale",    "DynX",        "DynY",         "ELLIPSEANGLE",
    "ELLIPSEASPECT", "ELLIPSEPOINT", "ELSE",        "EndTag",       "EndX",
    "EndY",          "EXP",          "FALSE",       "FlipX",        "FlipY",
    "FLOOR",         "FLOORSIZE",    "Format",      "GAng",         "GEOMINDEX",
    "GOHYP",         "GPinX",        "GPinY",       "GUARD",        "Height",
    "HpScale",       "HYP",          "IF",          "IFV",          "INDEX",
    "INNERCMD",      "Invisible",    "ISEMPTY",     "LOCALX",       "LOCALY",
    "LocPinX",       "LocPinY",      "LOCPNT",      "LOG",          "LOOKUP",
    "MarginX",       "MarginY",      "MAX",         "Menu",         "MIN",
    "MOD",           "MOVEDOWN",     "MOVEUP",      "NEMove",       "NextShape",
    "NoFill",        "NoLine",       "NoShow",      "NoSnap",       "NOT",
    "NOTV",          "Numbers",      "OR",          "Page",         "Parent",
    "PARPNT",        "PI",           "PNTF",        "PNTX",         "PNTY",
    "POW",           "PrevShape",    "Prop",        "RAND",         "REMOVESEGMENT",
    "REPLACEPHOTO",  "RESULTUI",     "ROTPNT",      "ROUND",        "SEGINDEX",
    "SETCOLOR",      "SETEXP",       "SETF",        "SETFILLFMT",   "SETFONTSTYLE",
    "SETGEOMNUMBER", "SETNUMBER",    "SETREFEXP",   "SETSELF",      "SETTEXTCOLOR",
    "SETVAL",        "SHAPECMD",     "SHAPEINDEX",  "SHAPETEXT",    "SIGN",
    "SIN",           "SQRT",         "STARTTIMER",  "STOPTIMER",    "STRSAME",
    "SUM",           "SUMVAL",       "TAN",         "Text",         "TEXTATY",
    "TEXTHEIGHT",    "TEXTWIDTH",    "TFORMAT",     "TFORMATEX",    "TNUM",
    "TRIGGER",       "TRUE",         "TSTR",        "Type",         "Unit",
    "Value",         "Var",          "Width",       "WORLDX",       "WORLDY",
    "XBehaviour",    "XOR",          "XTrans",      "YBehaviour",
};

std::string_view CanonicalWord(std::string_view part) {
  const auto found = std::lower_bound(std::begin(kWords), std::end(kWords), part, LessIgnoringCase);
  return found != std::end(kWords) && SameIgnoringCase(*found, part) ? *found : std::string_view();
}

// The section words after which the next part is a row name.
enum class Section { None, Actions, CPoints, Controls, HyperLinks, Prop, Var, Text };

Section SectionOf(std::string_view word) {
  static constexpr struct {
    std::string_view word;
    Section section;
  } kSections[] = {{"Actions", Section::Actions}, {"CPoints", Section::CPoints}, {"Controls", Section::Controls},
                   {"HYP", Section::HyperLinks},  {"Prop", Section::Prop},       {"Var", Section::Var},
                   {"Text", Section::Text}};
  for (const auto& entry : kSections)
    if (entry.word == word) return entry.section;
  return Section::None;
}

template <class Sheet>
const std::string* RowName(const Sheet& sheet, const std::string& name) {
  const auto* row = sheet.GetByName(name, false);
  return row ? &row->Name : nullptr;
}

// The row's own spelling of a row name typed in any case; empty when the
// item has no such row.
std::string RowSpelling(DGItem& item, Section section, const std::string& name) {
  const std::string* found = nullptr;
  switch (section) {
    case Section::Actions:
      found = RowName(item.GetActionSheet(), name);
      break;
    case Section::CPoints:
      found = RowName(item.GetCPointsSheet(), name);
      break;
    case Section::Controls:
      found = RowName(item.GetControlSheet(), name);
      break;
    case Section::Prop:
      found = RowName(item.GetPropertySheet(), name);
      break;
    case Section::Var:
      found = RowName(item.GetUserSheet(), name);
      break;
    case Section::HyperLinks:
      found = RowName(item.GetHyperLinkSheet(), name);
      break;
    case Section::Text: {
      const DGText* text = item.GetTextSheet().GetByName(name, false);
      return text ? text->GetTextName() : std::string();
    }
    case Section::None:
      break;
  }
  return found ? *found : std::string();
}

// The letter rule: a cell letter followed by a number that atoi reads as
// not 0 becomes the upper-case letter and that number (x12 gives X12).
bool LetterNumber(std::string_view part, std::string& out) {
  const int number = SectionXml::ToInt(part.substr(1));
  if (number == 0) return false;
  out = std::string(1, Upper(part[0])) + std::to_string(number);
  return true;
}

// Where a letter's own words leave no room for doubt, the letter rule
// applies: at lengths that none of its words has (XOR being the exception
// that is still its word, since atoi reads nothing in "OR").
bool LetterRuleLength(char letter, size_t length) {
  switch (letter) {
    case 'A':
    case 'C':
      return length >= 2;
    case 'B':
      return (length >= 2 && length <= 5) || length == 7 || length >= 10;
    case 'D':
      return length == 2 || length == 3 || length == 10 || length >= 12;
    case 'X':
      return (length >= 2 && length <= 5) || (length >= 7 && length <= 9) || length >= 11;
    case 'Y':
      return (length >= 2 && length <= 9) || length >= 11;
  }
  return false;
}

// A word (any case) followed by a number that is not 0; the number is
// given in `number`.
bool NumberedWord(std::string_view part, std::string_view word, int& number) {
  if (part.size() <= word.size() || !StartsIgnoringCase(part, word)) return false;
  number = SectionXml::ToInt(part.substr(word.size()));
  return number != 0;
}

// Geometry1x2 gives Geometry1.X2: a geometry reference written without its dot.
bool GeometryWithoutDot(std::string_view part, std::string& out) {
  constexpr std::string_view kWord = "Geometry";
  if (part.size() <= kWord.size() || !StartsIgnoringCase(part, kWord)) return false;
  const std::string_view rest = part.substr(kWord.size());
  const size_t letter = rest.find_first_of("xXyY");
  if (letter == std::string_view::npos || SectionXml::ToInt(rest) == 0) return false;
  out = std::string(kWord) + std::string(rest.substr(0, letter)) + "." + Upper(rest[letter]) +
        std::string(rest.substr(letter + 1));
  return true;
}

// Numbered words of the current and the older vocabulary.
bool NumberedForm(std::string_view part, DGItem& item, std::string& out) {
  static constexpr struct {
    std::string_view word;
    std::string_view canonical;
    size_t longerThan;
  } kNumbered[] = {
      {"Shape", "Shape", 0},           {"Geometry", "Geometry", 0},   {"TxtWidth", "TxtWidth", 8},
      {"TxtAngle", "TxtAngle", 8},     {"TxtGPinX", "TxtGPinX", 8},   {"TxtGPinY", "TxtGPinY", 8},
      {"TxtField", "TxtField", 8},     {"TxtHeight", "TxtHeight", 8}, {"TxtLocPinX", "TxtLocPinX", 8},
      {"TxtLocPinY", "TxtLocPinY", 8}, {"textwidth", "TxtWidth", 0},  {"textheight", "TxtHeight", 0},
  };
  int n = 0;
  if (GeometryWithoutDot(part, out)) return true;
  for (const auto& entry : kNumbered) {
    if (part.size() > entry.longerThan && NumberedWord(part, entry.word, n)) {
      out = std::string(entry.canonical) + std::to_string(n);
      return true;
    }
  }
  if ((part.size() == 5 || part.size() == 6 || part.size() == 8) && NumberedWord(part, "Text", n)) {
    out = "Text" + std::to_string(n);
    return true;
  }
  static constexpr struct {
    std::string_view word;
    std::string_view before;
    std::string_view after;
    size_t longerThan;
  } kOlder[] = {
      {"anchorx", "CPoints.X", "", 0},     {"anchory", "CPoints.Y", "", 0},   {"controlx", "Controls.C", ".X", 8},
      {"controly", "Controls.C", ".Y", 0}, {"variablex", "Numbers.X", "", 9}, {"variabley", "Numbers.Y", "", 9},
      {"variablea", "Numbers.A", "", 9},   {"variableb", "Numbers.B", "", 9},
  };
  for (const auto& entry : kOlder) {
    if (part.size() > entry.longerThan && NumberedWord(part, entry.word, n)) {
      out = std::string(entry.before) + std::to_string(n) + std::string(entry.after);
      return true;
    }
  }
  if (part.size() > 9 && NumberedWord(part, "propertyv", n)) {
    const DGProperty* field = n > 0 ? item.GetPropertySheet().GetAt(n - 1) : nullptr;
    if (!field) return false;
    out = "Prop." + field->Name + ".Value";
    return true;
  }
  return false;
}

// The canonical spelling of one part; `section` tells whether it is a
// section word whose next part names a row.
std::string Canonical(const std::string& part, DGItem& item, Section& section) {
  section = Section::None;
  if (part.empty()) return part;
  const char letter = Upper(part[0]);
  const bool cellLetter = std::strchr("ABCDXY", letter) != nullptr;
  if (cellLetter && part.size() == 1) return std::string(1, letter);
  std::string out;
  int n = 0;
  if (letter == 'A' && LetterNumber(part, out)) return out;
  if (part.size() > 5 && NumberedWord(part, "Child", n)) return "Child" + std::to_string(n);
  if (cellLetter && letter != 'A' && LetterRuleLength(letter, part.size())) {
    if (LetterNumber(part, out)) return out;
  }
  if (NumberedForm(part, item, out)) return out;
  if (SameIgnoringCase(part, "scratch")) return "Numbers";
  if (SameIgnoringCase(part, "user")) return "Var";
  const std::string_view word = CanonicalWord(part);
  if (word.empty()) return part;
  section = SectionOf(word);
  return std::string(word);
}

}  // namespace

void DGVurIzu::NormalizeIdents(const std::vector<std::string>& parts, std::vector<std::string>& canonical,
                               DGItem* item) {
  if (!item) return;
  DGItem* parent = ExpPathWalk::ParentItem(*item);
  DGItem* context = item;  // where rows are looked up: the parent right after Parent
  for (size_t i = 0; i < parts.size(); ++i) {
    Section section = Section::None;
    canonical.push_back(Canonical(parts[i], *context, section));
    const bool isParent = canonical.back() == "Parent";
    if (section != Section::None && i + 1 < parts.size()) {
      std::string row = RowSpelling(*context, section, parts[i + 1]);
      if (!row.empty()) {
        canonical.push_back(std::move(row));
        ++i;
      }
    }
    context = isParent && parent ? parent : item;
  }
}

// The parts are found again by the same scan that collected them, so each
// canonical spelling replaces exactly the occurrence it was made for, and
// everything between names stays byte for byte.
int DGVurIzu::FmtFormula(std::vector<std::string> parts, std::string& formula) {
  std::vector<std::string> canonical;
  NormalizeIdents(parts, canonical, static_cast<DGItem*>(S_Data));
  if (canonical.size() != parts.size()) return FR_NothingToDo;
  struct Name {
    size_t at;
    size_t length;
  };
  std::vector<Name> names;
  S_Reset(formula.c_str());
  Sym = S_Get();
  while (Sym != TokEnd) {
    if (Sym == TokIdent) names.push_back({static_cast<size_t>(S_NextPos), static_cast<size_t>(S_NextLen)});
    if (Sym == TokQuote)
      SkipTextConstant();
    else
      Sym = S_Get();
  }
  if (names.size() != parts.size()) return FR_NothingToDo;
  std::string out;
  size_t copied = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    // A name cut to the token limit was not seen whole: it stays.
    if (canonical[i] == parts[i] || names[i].length != parts[i].size()) continue;
    out.append(formula, copied, names[i].at - copied).append(canonical[i]);
    copied = names[i].at + names[i].length;
  }
  formula = out.append(formula, copied, std::string::npos);
  return FR_Done;
}

int DGVurIzu::GetIDFromString(const std::string& text) {
  const size_t shape = text.find("Shape");
  if (shape == std::string::npos) return 0;
  const size_t dot = text.find('.', shape);
  if (dot == std::string::npos) return 0;
  return SectionXml::ToInt(std::string_view(text).substr(shape + 5, dot - shape - 5));
}
