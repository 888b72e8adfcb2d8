// What the drawing-mode tools draw over the page: nothing while the tool's
// overlay is switched off, a guide line only for an anchor a point lines
// up with, and a stroke's preview only once it has a curve.
#include <memory>

#include "model/tools/DGDMPencilTool.h"
#include "model/tools/DGDMVertexTool.h"
#include "model/tools/tests/DrawingModeTestSupport.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/Bitmap.h"

using Gdiplus::PointF;

namespace drawing_mode {
namespace {

class DrawingModeOverlayTest : public DrawingModePage {
 protected:
  // Whether the tool's overlay put any pixel on a clear bitmap.
  static bool DrawsAnything(DGTool& tool) {
    Gdiplus::Bitmap bitmap(400, 300, Gdiplus::PixelFormat32bppARGB);
    {
      Gdiplus::Graphics g(&bitmap);
      g.Clear(Gdiplus::Color(0, 0, 0, 0));
      tool.Draw(g);
    }
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x) {
        Gdiplus::Color pixel;
        bitmap.GetPixel(x, y, &pixel);
        if (pixel.GetAlpha() != 0) return true;
      }
    return false;
  }
};

TEST_F(DrawingModeOverlayTest, OnlyAnchorsAPointLinesUpWithDrawTheirLines) {
  auto& tool = Activate<DGDMVertexTool>(eToolDMVertex);
  tool.AddIntelliAnchor({100, 100});
  EXPECT_FALSE(DrawsAnything(tool)) << "an anchor matching nothing";
  tool.IntelliPointJudge({100.2f, 160});
  ASSERT_EQ(tool.GetIntelliAnchors().front().match, DGDMBaseTool::kMatchVertical);
  EXPECT_TRUE(DrawsAnything(tool)) << "the vertical line";
  tool.AddMiscFlag(DGDMBaseTool::kMiscSkipOverlay);
  EXPECT_FALSE(DrawsAnything(tool)) << "the overlay switched off";
  tool.RemoveMiscFlag(DGDMBaseTool::kMiscSkipOverlay);
}

TEST_F(DrawingModeOverlayTest, AStrokeShowsOnceItHasACurve) {
  auto& pencil = Activate<DGDMPencilTool>(eToolDMPencil);
  pencil.LButtonDown({100, 100}, kButton);
  EXPECT_FALSE(DrawsAnything(pencil)) << "a stroke of one point";
  pencil.MouseMove({130, 110}, kButton);
  pencil.MouseMove({160, 140}, kButton);
  EXPECT_TRUE(DrawsAnything(pencil));
  pencil.LButtonUp({160, 140}, 0);
}

}  // namespace
}  // namespace drawing_mode
