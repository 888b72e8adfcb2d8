#pragma once
// The package language's names that the formula language does not know,
// with the name each becomes on import. Units are among them; so are the
// functions and references that the translator rewrites as a whole.
#include <string_view>

namespace VisioNames {

enum Id : int {
  kUnknown = 10169,
  kBitNot = 10170,
  kDropOnPageScale = 10176,
  kGetRef = 10177,
  kNurbs = 10178,
  kParentShape = 10180,
  kPolyline = 10183,
  kRunAddOn = 10184,
  kSetAtRefExpr = 10185,
  kSetAtRefEval = 10186,
  kSetAtRef = 10187,
  kSheet = 10188,
  kScratch = 10189,
  kThePage = 10190,
  kTheText = 10191,
  kUser = 10196,
  kFirstUnit = 10197,
  kLastUnit = 10220,
};

struct Name {
  std::string_view name;
  int id;
  // What the import writes instead; the name itself when empty.
  std::string_view renamed;
};

// The entry of the name (exact case); null for a name the table lacks.
const Name* Find(std::string_view name);

// Whether the entry is one of the units, which are the names of the unit
// table in VisioUnits.
inline bool IsUnit(const Name* name) { return name && name->id >= kFirstUnit && name->id <= kLastUnit; }

}  // namespace VisioNames
