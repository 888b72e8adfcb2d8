#include "interchange/vsdx/formula/VisioUnits.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kDrawingUnitsPerPoint = 96.0 / 72.0;

struct UnitFactor {
  std::string_view name;
  double factor;
};

// The package holds the number of a DEG cell in radians, and the numbers of
// point and didot cells in inches; those become degrees and drawing units.
constexpr UnitFactor kUnitFactors[] = {
    {"DEG", kDegreesPerRadian},
    {"DA", 1},
    {"RAD", 1},
    {"AD", 1},
    {"MM", 3.779527559},
    {"CM", 37.79527559},
    {"DL", 96},
    {"DP", 96},
    {"IN", 96},
    {"IN_F", 96},
    {"FT", 1152},
    {"F_I", 1},
    {"YD", 3456},
    {"PT", 96},
    {"DT", 96},
    {"P", 16},
    {"P_PT", 1},
    {"M", 3779.527559},
    {"MI", 6082559.999911296},
    {"MI_F", 6082559.999911296},
    {"KM", 3779527.55},
    {"C", 1},
    {"D", 1},
    {"C_D", 1},
};

const UnitFactor* FindUnit(std::string_view unit) {
  for (const UnitFactor& entry : kUnitFactors)
    if (entry.name == unit) return &entry;
  return nullptr;
}

}  // namespace

double VisioUnits::ToModel(double value, std::string_view unit) {
  const UnitFactor* entry = FindUnit(unit);
  return entry ? value * entry->factor : value;
}

double VisioUnits::LiteralToModel(double value, std::string_view unit) {
  // Angles stay in radians: the angle rewrite turns them with the rest of
  // the formula.
  if (unit == "DEG") return value / kDegreesPerRadian;
  if (unit == "RAD") return value;
  if (unit == "PT") return value * kDrawingUnitsPerPoint;
  return ToModel(value, unit);
}
