#pragma once
// What the paper page of the page set-up shows and applies, apart from any
// window: the size mode, orientation and custom size with its unit, as
// the page's controls change them, and the page set-up they give the
// active page and the document's print set-up.
#include <string_view>

#include "model/document/support/DGPreDefinedPaper.h"
#include "model/document/support/DGUnits.h"

class Config;
class DGDocument;
class DGPage;
class DGView;

struct PaperPageValues {
  enum Mode { kPrinterPaper = 0, kPredefinedPaper = 1, kCustomSize = 2, kFitToDrawing = 3 };
  // A custom side lies within these bounds, in the custom unit.
  static constexpr float kSmallestSide = 1;
  static constexpr float kLargestSide = 20000;

  int mode = kPrinterPaper;
  bool landscape = false;
  float width = 0;
  float height = 0;
  int unit = DGUnit_MM;
  // The paper list's selection; -1 for none.
  int paperRow = -1;

  // The page's paper as the page shows it: a custom size in custom mode
  // (the list on the settings' paper), a predefined paper in its mode, the
  // sides in the page unit ordered to the page's orientation.
  static PaperPageValues Shown(const DGPage& page, const Config& settings);

  // A typed side: the leading number, within the bounds; the orientation
  // follows the longer side.
  void TypeWidth(std::wstring_view text);
  void TypeHeight(std::wstring_view text);
  // The custom sides converted into the unit, which becomes the custom one.
  void ChooseUnit(int newUnit);
  // In custom mode the sides swap to the orientation.
  void ChoosePortrait();
  void ChooseLandscape();
  // Choosing a paper chooses the predefined mode.
  void ChoosePaper(int row);
  // The sides within the bounds, as OK reads them back.
  void ClampSides();
  static bool IsSideInBounds(float side) { return side >= kSmallestSide && side <= kLargestSide; }
  // Modes 0 to 2 on the page and the print set-up's orientation, the page's
  // steps and its cells following its size, the view told and centred.
  // Mode 3 is the view's own step and changes nothing here.
  void Apply(DGDocument& document, DGPage& page, DGView& view) const;

 private:
  void OrderSides();
};
