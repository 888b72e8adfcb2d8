#pragma once
// The eight units that the page set-up, ruler and grid and view options
// pages offer, in their fixed order with the texts that name them. A unit
// outside the list shows as the first entry.
#include <array>

#include "model/document/support/DGUnits.h"

class wxItemContainer;

namespace UnitList {

struct Entry {
  int unit;
  unsigned text;  // language-library id
};

inline constexpr std::array<Entry, 8> kEntries = {{
    {DGUnit_MM, 4221},
    {DGUnit_CM, 4222},
    {DGUnit_M, 4223},
    {DGUnit_MI, 4227},
    {DGUnit_KM, 4228},
    {DGUnit_IN, 4224},
    {DGUnit_FT, 4229},
    {DGUnit_YD, 4230},
}};

// The entry showing the unit; 0 for a unit outside the list.
int IndexOf(int unit);
// The unit of an entry; the first unit for no entry (-1) or one outside.
int UnitAt(int index);
// Appends the eight texts.
void Fill(wxItemContainer& list);

}  // namespace UnitList
