// A page copied onto another through the clipboard: its settings, its
// user layer's and its background layer's items, and what ends up active.
#include <vector>

#include <gtest/gtest.h>

#include "model/document/ClipbdManager.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/tests/ClipboardTestSupport.h"
#include "model/geometry/DGRect.h"

using Gdiplus::PointF;

namespace {

using namespace clipboard_test;

class CopyPageTest : public ::testing::Test {
 protected:
  // Both pages exist before the view attaches the document. The members are declared in the same
  // order, which is what decides the order of construction.
  CopyPageTest()
      : m_source(m_document.AppendPage(L"Source")), m_target(m_document.AppendPage(L"Target")), m_view(m_document) {}

  static DGRect& Box(DGLayer& layer, float x) {
    auto* box = static_cast<DGRect*>(layer.GetPage()->CreateObject("Rectangle", true));
    layer.AppendChild(box, true);
    box->SetRectSize(PointF(x, 100), PointF(x + 40, 130));
    return *box;
  }
  // The left sides of a layer's items.
  static std::vector<float> Lefts(const DGLayer* layer) {
    std::vector<float> lefts;
    for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext())
      lefts.push_back(child->ObjToItem()->GetTopLeftPt().X);
    return lefts;
  }
  // Index 0 is the background layer and index 1 the user layer.
  static DGLayer* Layer(const DGPage* page, int n) { return page->GetLayerByIndex(n); }

  DGDocument m_document;
  DGPage* m_source;
  DGPage* m_target;
  ClipboardView m_view;
};

TEST_F(CopyPageTest, BothLayersArriveInPlaceOnTheirLayers) {
  Box(*Layer(m_source, 1), 100);
  Box(*Layer(m_source, 1), 200);
  Box(*Layer(m_source, 0), 300);
  m_source->SetPageBackColor(0xFF102030);
  // The target comes first and the source second; the last argument limits the copy to the
  // background.
  m_document.CopyPage(m_target, m_source, false);
  // The items keep their exact places, without the shift of 10 that an ordinary paste on the
  // source page gives.
  EXPECT_EQ(Lefts(Layer(m_target, 1)), (std::vector<float>{100, 200}));
  EXPECT_EQ(Lefts(Layer(m_target, 0)), std::vector<float>{300}) << "the background keeps its place too";
  EXPECT_EQ(m_target->GetPageBackColor(), 0xFF102030u);
  EXPECT_EQ(m_document.GetActivePage(), m_target);
  // The background layer is copied too, yet both pages must end with the user layer active, or the
  // next shape drawn would land in the background.
  EXPECT_EQ(m_target->GetActiveLayer(), Layer(m_target, 1));
  EXPECT_EQ(m_source->GetActiveLayer(), Layer(m_source, 1));
  // Nothing stays selected, although the copy selects items on its way through the clipboard.
  EXPECT_EQ(m_view.tool.GetActiveObj(), nullptr);
  EXPECT_EQ(Lefts(Layer(m_source, 1)).size(), 2u) << "the source keeps its items";
}

TEST_F(CopyPageTest, BackgroundOnlyLeavesTheUserLayer) {
  Box(*Layer(m_source, 1), 100);
  Box(*Layer(m_source, 0), 300);
  // The page's user layer has an item as well, so an empty user layer on the target shows that it
  // was really skipped.
  m_document.CopyPage(m_target, m_source, true);
  EXPECT_TRUE(Lefts(Layer(m_target, 1)).empty());
  EXPECT_EQ(Lefts(Layer(m_target, 0)), std::vector<float>{300});
}

TEST_F(CopyPageTest, EmptyLayersPasteNothingTheClipboardHeld) {
  Box(*Layer(m_source, 1), 100);
  m_view.tool.SelectObjects({Layer(m_source, 1)->GetFirstChild()->ObjToItem()});
  // This fills the clipboard with a box beforehand. An empty layer has nothing to copy over it, so
  // a paste made regardless would bring that box onto the target.
  m_document.GetClipbdManager().Copy(&m_view);
  DGPage* empty = m_document.AppendPage(L"Empty");
  m_document.CopyPage(m_target, empty, false);
  EXPECT_TRUE(Lefts(Layer(m_target, 0)).empty());
  EXPECT_TRUE(Lefts(Layer(m_target, 1)).empty());
}

TEST_F(CopyPageTest, WithoutAToolNothingHappens) {
  Box(*Layer(m_source, 1), 100);
  // The items to copy are selected through the view's current tool, so without one no item may
  // reach the target.
  m_view.tools.SetCurrentTool(nullptr);
  m_document.CopyPage(m_target, m_source, false);
  EXPECT_TRUE(Lefts(Layer(m_target, 1)).empty());
}

}  // namespace
