/*
 * Looks up a package name in a fixed table that gives its identifier and its spelling on import.
 * The table is written in groups for the reader and sorted into a second array at compile time,
 * which Find searches by halves. Nothing changes at run time, so a returned entry stays valid for
 * the whole program.
 */
#include "interchange/vsdx/formula/VisioNames.h"

#include <algorithm>
#include <array>

namespace {

// The numbers must agree with the Id values in the header. The units have to stay one unbroken run
// from DEG to C_D, because IsUnit tests only the range.
constexpr VisioNames::Name kNames[] = {
    {"BITNOT", 10170, "NOT"},
    {"BITAND", 10171, "AND"},
    {"BITOR", 10172, "OR"},
    {"BITXOR", 10173, "XOR"},
    // The export writes CEIL so, and the import reads it back.
    {"CEILING", VisioNames::kUnknown, "CEIL"},
    {"Connections", 10174, ""},
    {"DrawingScale", 10175, ""},
    {"DropOnPageScale", 10176, "DrawScale"},
    {"GetRef", 10177, ""},
    {"NURBS", 10178, ""},
    {"PageScale", 10179, ""},
    {"ParentShape", 10180, "Parent"},
    {"PageWidth", 10181, "Width"},
    {"PageHeight", 10182, "Height"},
    {"POLYLINE", 10183, ""},
    {"RUNADDON", 10184, ""},
    {"SETATREFEXPR", 10185, ""},
    {"SETATREFEVAL", 10186, ""},
    {"SETATREF", 10187, ""},
    {"Sheet", 10188, ""},
    {"Scratch", 10189, "Numbers"},
    {"ThePage", 10190, "Page"},
    {"TheText", 10191, "Text.T1"},
    {"TxtPinX", 10192, "Text.T1.GPinX"},
    {"TxtPinY", 10193, "Text.T1.GPinY"},
    {"TxtLocPinX", 10194, ""},
    {"TxtLocPinY", 10195, ""},
    {"User", 10196, "Var"},
    {"DEG", 10197, ""},
    {"DA", 10198, ""},
    {"RAD", 10199, ""},
    {"AD", 10200, ""},
    {"MM", 10201, ""},
    {"CM", 10202, ""},
    {"DL", 10203, ""},
    {"DP", 10204, ""},
    {"IN", 10205, ""},
    {"IN_F", 10206, ""},
    {"FT", 10207, ""},
    {"F_I", 10208, ""},
    {"YD", 10209, ""},
    {"PT", 10210, ""},
    {"DT", 10211, ""},
    {"P", 10212, ""},
    {"P_PT", 10213, ""},
    {"M", 10214, ""},
    {"MI", 10215, ""},
    {"MI_F", 10216, ""},
    {"KM", 10217, ""},
    {"C", 10218, ""},
    {"D", 10219, ""},
    {"C_D", 10220, ""},
};

// The order is by byte value, capitals before small letters and the underscore: PT, P_PT,
// PageHeight.
constexpr auto kSortedNames = [] {
  auto sorted = std::to_array(kNames);
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return sorted;
}();

}  // namespace

const VisioNames::Name* VisioNames::Find(std::string_view name) {
  // The search gives the first entry not below the name, so equality is still tested: "Pag" lands
  // on PageHeight and yields null.
  const auto* found = std::lower_bound(kSortedNames.begin(), kSortedNames.end(), name,
                                       [](const Name& entry, std::string_view key) { return entry.name < key; });
  return found != kSortedNames.end() && found->name == name ? &*found : nullptr;
}
