/*
 * Works out the transform of a text box: its offset, extent, turn and vertical flip.
 * PlaceTextShape reads angle, pins and size from the block or its owner, folds in the flips, moves
 * the pin for an off-centre turn, widens the box if needed and only then writes the offset, so
 * each step relies on the ones before it. PlaceCellBox is the plain case without pins or turn.
 * AppendBoxGeometry adds the outline to the shape's properties.
 */
#include "interchange/office/TextShapePlacement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "interchange/office/DrawingMLNodes.h"
#include "model/core/DGItem.h"
#include "model/text/DGText.h"
#include "model/text/DGTextCell.h"

namespace TextShapePlacement {

namespace {

using DrawingMLNodes::Append;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;
using DrawingMLNodes::Whole;
using Gdiplus::PointF;

// A pin this far off the box's centre moves the box.
constexpr float kPinSlack = 2;
constexpr unsigned kExtendToText = 2;

// What places a text shape: the angle, pins and size of the text block or
// of the item that holds it.
struct TextShapeSource {
  float angle;
  // The same point seen twice: parentPin in the parent's coordinates, localPin from the box's own
  // corner. The unturned corner is therefore parentPin minus localPin.
  PointF parentPin;
  PointF localPin;
  float width;
  float height;
};

template <class Source>
TextShapeSource SourceOf(Source& source) {
  return {source.GetDGAngle().ResultFloat(), source.GetDGParentPin().ResultPointF(),
          source.GetDGLocalPin().ResultPointF(), source.GetDGWidth().ResultFloat(), source.GetDGHeight().ResultFloat()};
}

}  // namespace

void AppendBoxGeometry(Node* shapeProperties) {
  Node* geometry = Append(shapeProperties, "a:prstGeom");
  Set(geometry, "prst", "rect");
  Append(geometry, "a:avLst");
  Append(shapeProperties, "a:noFill");
}

void PlaceCellBox(Node* transform, const DGTextCell& cell, PointF offset, int emuPerPixel) {
  const Gdiplus::RectF box = cell.GetRect();
  const double emu = emuPerPixel;
  Node* at = Append(transform, "a:off");
  SetWhole(at, "x", Whole(emu * (offset.X + box.X)));
  SetWhole(at, "y", Whole(emu * (offset.Y + box.Y)));
  Node* size = Append(transform, "a:ext");
  // The 0LL matches the type Whole returns, which std::max needs.
  SetWhole(size, "cx", std::max(0LL, Whole(box.Width * emu)));
  SetWhole(size, "cy", std::max(0LL, Whole(box.Height * emu)));
}

void PlaceTextShape(Node* transform, DGText& text, bool textBlockItem, PointF offset, int emuPerPixel) {
  DGItem* owner = text.GetParent();
  // A copy, so the pins can be moved below without touching the model.
  TextShapeSource source = textBlockItem && owner ? SourceOf(*owner) : SourceOf(text);
  int flipsX = 0, flipsY = 0;
  if (owner) owner->GetFlipTimes(flipsX, flipsY);
  if (textBlockItem && owner) {
    // The box stands for the owner itself here, so only the flips of the items above it should
    // count.
    flipsX -= owner->IsFlipX() ? 1 : 0;
    flipsY -= owner->IsFlipY() ? 1 : 0;
  }
  PointF& pin = source.localPin;
  const float halfWidth = source.width / 2, halfHeight = source.height / 2;
  const bool offCentreX = std::fabs(pin.X - halfWidth) > kPinSlack;
  const bool offCentreY = std::fabs(pin.Y - halfHeight) > kPinSlack;
  float dx = 0, dy = 0, angle = source.angle;
  // Two flips cancel, so only an odd count matters; a count of -1 also passes, as -1 % 2 is not
  // zero.
  if (flipsY % 2) {
    Set(transform, "flipV", "true");
    // Mirrors the centre about the pin: with height 40 and pin 30 the centre lies 10 above the
    // pin, and dy = 20 puts it 10 below.
    if (offCentreY) dy = 2 * (pin.Y - halfHeight);
    angle = -angle;
  }
  if (flipsX % 2) {
    if (offCentreX) dx = 2 * (pin.X - halfWidth);
    // When both axes are flipped, the two negations restore the angle.
    angle = -angle;
  }
  // Turns are written in 60000ths of a degree: 90 becomes 5400000.
  if (angle != 0) SetWhole(transform, "rot", Whole(angle * 60000.0, DrawingMLNodes::kIntLimit));
  if (offCentreX || offCentreY) {
    // The box turns about its pin: where its centre lands moves the pin.
    const double radians = angle * std::numbers::pi / 180;
    // The centre relative to the pin. With width 100, height 40, pin (0, 20) and 90 degrees this
    // is (50, 0), and the parent pin moves by (-50, 50).
    const double cx = halfWidth + dx - pin.X, cy = halfHeight + dy - pin.Y;
    source.parentPin.X += static_cast<float>(pin.X + cx * std::cos(radians) - cy * std::sin(radians) - halfWidth);
    source.parentPin.Y += static_cast<float>(pin.Y + cx * std::sin(radians) + cy * std::cos(radians) - halfHeight);
  }
  float width = std::fabs(source.width);
  if (!textBlockItem && text.GetTextMode() == kExtendToText) {
    const CRect laidOut = text.GetCacheRichEditRect();
    const float grown = static_cast<float>(std::abs(laidOut.right - laidOut.left));
    // Growth of up to a pixel is ignored.
    if (width + 1 < grown) {
      // Keeps the pin at the same share of the width, so pin 50 of 100 becomes 80 of 160 and the
      // box grows to both sides. A zero width cannot be scaled.
      if (width > 0) pin.X = pin.X * grown / width;
      width = grown;
    }
  }
  const double emu = emuPerPixel;
  Node* at = Append(transform, "a:off");
  SetWhole(at, "x", Whole(emu * (source.parentPin.X - pin.X + offset.X)));
  SetWhole(at, "y", Whole(emu * (source.parentPin.Y - pin.Y + offset.Y)));
  Node* size = Append(transform, "a:ext");
  SetWhole(size, "cx", Whole(emu * width));
  SetWhole(size, "cy", Whole(emu * std::fabs(source.height)));
}

}  // namespace TextShapePlacement
