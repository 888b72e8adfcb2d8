// Pictures inserted into the drawing view: a picture file or a bitmap
// becomes a shape in the middle of the view as one undo step, large ones
// shown at most 3000 page units long; a file that gives no picture
// inserts nothing. A picture file that is no metafile brings up the
// picture tools.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/view/CEditorView.h"
#include "app/view/events/ContextCategoryEvent.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/picture/tests/PictureTestSupport.h"
#include "model/undo/ActionManager.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/testing/TestFolder.h"

namespace {

// Drives InsertImage and InsertPictureFile on a document with one page that starts without shapes.
// A test writes bytes into its temporary folder, or builds a bitmap in memory, hands it to the
// view and then judges the page through Inserted(). Because the page starts empty, a null from
// Inserted() means that nothing was inserted or that undo took it away; a shape added in the
// constructor would break that reading.
class InsertImageTest : public ShownViewFixture {
 protected:
  InsertImageTest() {
    page = document.AppendPage(L"Page-1");
    Show("insert image");
  }

  std::wstring Write(const char* name, const std::string& bytes) { return folder.Write(name, bytes).wstring(); }
  // Relies on an insertion going to the end of the active layer, so the last child is the newest
  // item. An empty layer gives null, and callers that go on to use the item must rule that out
  // first.
  DGItem* Inserted() const {
    DGObject* last = page->GetActiveLayer()->GetLastChild();
    return last ? last->ObjToItem() : nullptr;
  }
  // The inserted item shows in the middle of the view at that size.
  ::testing::AssertionResult CentredAtSize(float width, float height) {
    DGItem* item = Inserted();
    if (!item) return ::testing::AssertionFailure() << "nothing inserted";
    const Gdiplus::PointF centre = view->GetCenterPt();
    const Gdiplus::PointF pin = item->GetCenterPt();
    // The size is compared exactly, while the centre further down may be off by one page unit in
    // each direction.
    if (item->GetWidth() != width || item->GetHeight() != height)
      return ::testing::AssertionFailure() << "the item is " << item->GetWidth() << " x " << item->GetHeight();
    if (std::abs(pin.X - centre.X) > 1 || std::abs(pin.Y - centre.Y) > 1)
      return ::testing::AssertionFailure()
             << "the item's centre is " << pin.X << ", " << pin.Y << " instead of " << centre.X << ", " << centre.Y;
    return ::testing::AssertionSuccess();
  }

  TestFolder folder;
  DGPage* page = nullptr;
};

TEST_F(InsertImageTest, APictureFileBecomesAnImageInTheMiddleAsOneStep) {
  // The 40 by 20 pixel picture is expected at 40 by 20 page units, one unit for each pixel. The
  // capital extension shows that the case of the file name does not matter.
  ASSERT_TRUE(view->InsertImage(Write("small.PNG", PictureTest::PictureFile("image/png", 40, 20))));
  ASSERT_NE(Inserted()->ObjToImage(), nullptr);
  EXPECT_TRUE(CentredAtSize(40, 20));
  EXPECT_EQ(view->GetActiveObj(), Inserted()) << "the picture is selected";
  // Undoing a single step has to empty the layer again, which shows that the insertion was not
  // split over several steps.
  document.GetActionManager().Undo(1);
  EXPECT_EQ(Inserted(), nullptr);
}

TEST_F(InsertImageTest, AMetafileBecomesAMetafileShape) {
  ASSERT_TRUE(view->InsertImage(Write("drawing.Emf", PictureTest::EmfFile())));
  ASSERT_NE(Inserted()->ObjToMetafile(), nullptr);
  EXPECT_TRUE(CentredAtSize(96, 48));
}

TEST_F(InsertImageTest, AFileThatGivesNoPictureInsertsNothing) {
  // Two names carry a picture or metafile extension over bytes that are neither, and the third has
  // no extension to go by.
  for (const char* name : {"broken.png", "broken.emf", "no extension"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(view->InsertImage(Write(name, "not a picture")));
    EXPECT_EQ(Inserted(), nullptr);
  }
  // This name was never written to the folder, so here the file itself is absent rather than
  // unreadable.
  EXPECT_FALSE(view->InsertImage((folder.Path() / "missing.png").wstring()));
  EXPECT_FALSE(document.GetActionManager().CanUndo());
}

TEST_F(InsertImageTest, ALargeBitmapIsShownAtMost3000Long) {
  Gdiplus::Bitmap large(6000, 3000, Gdiplus::PixelFormat32bppARGB);
  // The longer side sets the scale: 3000 / 6000 = 0.5, so 6000 by 3000 is shown at 3000 by 1500
  // and keeps its proportions.
  ASSERT_TRUE(view->InsertImage(&large, false));
  EXPECT_TRUE(CentredAtSize(3000, 1500));
  const Gdiplus::Bitmap* kept = Inserted()->ObjToImage()->GetBitmap();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->GetWidth(), 3000u) << "a memory bitmap is kept at the size shown";
  EXPECT_EQ(kept->GetHeight(), 1500u);
}

TEST_F(InsertImageTest, APictureFileShowsThePictureToolsButAMetafileDoesNot) {
  // The frame keeps hearing the view after the test's end.
  auto told = std::make_shared<std::vector<std::pair<int, ContextCategoryAction>>>();
  // The handler holds its own share of the vector through the captured pointer. Capturing a local
  // vector by reference would leave it dangling once the test body returns.
  frame->Bind(EVT_CONTEXT_CATEGORY, [told](wxCommandEvent& event) {
    told->emplace_back(event.GetInt(), static_cast<ContextCategoryAction>(event.GetExtraLong()));
  });
  const auto toldTo = [told](ContextCategoryAction action) {
    // Asks only whether the action was told at least once, so repeated notices do not fail a case.
    return std::count(told->begin(), told->end(), std::make_pair(ContextIds::kPictureTools, action)) > 0;
  };
  const struct {
    const char* name;
    std::string bytes;
    bool tools;
  } cases[] = {
      {"photo.PNG", PictureTest::PictureFile("image/png", 30, 20), true},
      {"drawing.WMF", "not a metafile", false},
      {"damaged.png", "not a picture", true},
  };
  // The expected result follows the file name, not the success of the insertion: the damaged PNG
  // still brings up the tools although its bytes are no picture, and the WMF name does not.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without clearing, the notices of the first case would still be there and make the WMF case
    // fail.
    told->clear();
    view->InsertPictureFile(Write(c.name, c.bytes));
    // Lets queued events reach the frame before the record is read.
    QuilloGuiTest::PumpEvents();
    EXPECT_EQ(toldTo(ContextCategoryAction::kShow), c.tools);
    EXPECT_EQ(toldTo(ContextCategoryAction::kActivate), c.tools) << "the picture tools become the active tab";
  }
}

}  // namespace
