/*
 * Writes the seven placing cells as children of one element, pairing each with its name by
 * position.
 */
#include "model/formula/sheet/PlacingCellsXml.h"

#include <cstddef>
#include <iterator>
#include <string>

#include "model/formula/cells/FFloat.h"
#include "model/formula/cells/FPoint.h"

namespace PlacingCellsXml {

void Save(rapidxml::xml_node<>* transform, FFloat& width, FFloat& height, FFloat& angle, FPoint& parentPin,
          FPoint& localPin, unsigned flags) {
  FFloat* const cells[] = {&width, &height, &angle, &parentPin.X, &parentPin.Y, &localPin.X, &localPin.Y};
  // Catches a differing count only; the order of the cells must be kept equal to that of kNames by
  // hand.
  static_assert(std::size(cells) == std::size(kNames));
  for (std::size_t i = 0; i < std::size(cells); ++i) cells[i]->SaveTo(transform, std::string(kNames[i]), flags);
}

}  // namespace PlacingCellsXml
