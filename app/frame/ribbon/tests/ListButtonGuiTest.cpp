// The ribbon galleries over rendered strips: items follow the captions
// and the strip's cells, images are replaced after a new rendering, and
// the drop-down asks the frame to refresh, then reports hover and clicks
// as the gallery's own events.
#include <gtest/gtest.h>

#include <wx/ribbon/bar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/sizer.h>

#include "RibbonGuiSupport.h"
#include "app/frame/ribbon/CRibbonListButtonEx.h"
#include "app/frame/ribbon/GalleryDropDown.h"
#include "app/frame/ribbon/RibbonEvents.h"
#include "app/frame/ribbon/RibbonGalleryStrips.h"
#include "app/frame/ribbon/RibbonImages.h"
#include "model/render/Theme.h"
#include "model/render/ThemeColors.h"
#include "model/render/ThemeEffects.h"
#include "model/render/ThemeTexts.h"
#include "model/render/Themes.h"
#include "model/render/format/Paint.h"
#include "model/render/gallery/HatchStrip.h"

namespace {

// The fixture places a gallery in a real ribbon panel, fills it with 30 captions and a rendered
// hatch strip, and notes events from the frame as item indices. Some tests read the items, groups
// and images back from the gallery; others open the drop-down and send it mouse events. The last
// ones have strips loaded or drawn by the ribbon's own helpers, on this gallery or on ones made
// for the purpose. Positions count through all groups of a gallery, not anew in each.
constexpr int kHatchGallery = 30135;

std::vector<std::wstring> Captions(int count, const std::wstring& stem) {
  std::vector<std::wstring> captions;
  for (int i = 0; i < count; ++i) captions.push_back(stem + std::to_wstring(i));
  return captions;
}

class ListButtonGuiTest : public ribbon_test::RibbonElementTest {
 protected:
  void SetUp() override {
    RibbonElementTest::SetUp();
    auto* bar = new wxRibbonBar(frame);
    auto* page = new wxRibbonPage(bar, wxID_ANY, "Home");
    auto* panel = new wxRibbonPanel(page, wxID_ANY, "Fill");
    gallery = new CRibbonListButtonEx(panel, kHatchGallery);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(gallery);
    panel->SetSizer(sizer);
    bar->Realize();
    // Makes the frame lay out its children, so the ribbon has its size before a drop-down is
    // opened from it.
    frame->SendSizeEvent();
    frame->Bind(EVT_RIBBON_BEFORE_SHOW_ITEM_MENU, [this](wxCommandEvent&) { ++beforeShows; });
    frame->Bind(wxEVT_RIBBONGALLERY_HOVER_CHANGED,
                [this](wxRibbonGalleryEvent& event) { hovered.push_back(ItemIndex(event.GetGalleryItem())); });
    frame->Bind(wxEVT_RIBBONGALLERY_CLICKED,
                [this](wxRibbonGalleryEvent& event) { clicked.push_back(ItemIndex(event.GetGalleryItem())); });
    gallery->SetItems(L"Patterns", Captions(30, L"Style "), gallery::CreateHatchGalleryImage(0xFF0000FF),
                      gallery::kHatchCell);
  }
  // Turns an item pointer into its index. A null item gives -1, which is how the end of a hover
  // shows up in hovered.
  int ItemIndex(const wxRibbonGalleryItem* item) const {
    for (unsigned i = 0; i < gallery->GetCount(); ++i)
      if (gallery->GetItem(i) == item) return static_cast<int>(i);
    return -1;
  }
  // Waits until the drop-down is on screen, so that a test can send it mouse events. The reference
  // holds until a click closes the drop-down.
  GalleryDropDown& Open() {
    gallery->OpenDropDown();
    GalleryDropDown* dropDown = gallery->GetDropDown();
    EXPECT_TRUE(dropDown);
    EXPECT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return dropDown->IsShownOnScreen(); }));
    return *dropDown;
  }
  static wxPoint Inside(const wxRect& rect) { return rect.GetPosition() + wxPoint(4, 4); }

  CRibbonListButtonEx* gallery = nullptr;
  int beforeShows = 0;
  std::vector<int> hovered;
  std::vector<int> clicked;
};

// Each caption gets the strip's cell of its index, also across groups
// that share one strip.
TEST_F(ListButtonGuiTest, ItemsTakeTheStripsCellsInOrder) {
  ASSERT_EQ(gallery->GetCount(), 30u);
  EXPECT_EQ(gallery->GetImageSize(), wxSize(40, 40));
  // SetItems adds a group to what is there, so the 30 items of SetUp have to go first.
  gallery->RemoveAllItems();
  const gallery::Strip strip = gallery::CreateHatchGalleryImage(0xFF0000FF);
  gallery->SetItems(L"First", Captions(10, L"A"), strip, gallery::kHatchCell);
  gallery->SetItems(L"Second", Captions(20, L"B"), strip, gallery::kHatchCell);
  ASSERT_EQ(gallery->GetGroups().size(), 2u);
  EXPECT_EQ(gallery->GetGroups()[1].first, 10u);
  // Index 12 lies in the second group, which starts at 10: 12 - 10 = 2, hence B2.
  EXPECT_EQ(gallery->GetCaption(12), L"B2");
  const wxImage twelfth = gallery->GetItemImage(12).ConvertToImage();
  ASSERT_TRUE(twelfth.IsOk());
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      Gdiplus::Color cell;
      // The cells stand side by side, 40 pixels wide, so cell 12 starts at x = 480. It belongs to
      // the item's index in the whole gallery, not to its place in the group, which would be cell
      // 2.
      strip->GetPixel(12 * 40 + x, y, &cell);
      ASSERT_EQ(wxColour(twelfth.GetRed(x, y), twelfth.GetGreen(x, y), twelfth.GetBlue(x, y)),
                wxColour(cell.GetR(), cell.GetG(), cell.GetB()))
          << x << "," << y;
    }
  // The last item is 29; an index past it gives an invalid bitmap, not a crash.
  EXPECT_FALSE(gallery->GetItemImage(30).IsOk());
}

TEST_F(ListButtonGuiTest, ReplacedImagesKeepCaptionsAndGroups) {
  // Converted to an image before the replacement, so the old pixels stay at hand for the
  // comparison.
  const wxImage before = gallery->GetItemImage(0).ConvertToImage();
  gallery->ReplaceImages(gallery::CreateHatchGalleryImage(0xFFFF0000));
  const wxImage after = gallery->GetItemImage(0).ConvertToImage();
  EXPECT_EQ(gallery->GetCaption(0), L"Style 0");
  EXPECT_EQ(gallery->GetGroups().size(), 1u);
  bool red = false, blue = false;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      // One matching pixel anywhere is enough, so the check does not hang on the shape of the
      // pattern, just on the colour it was drawn with.
      blue |= before.GetRed(x, y) == 0 && before.GetBlue(x, y) == 255;
      red |= after.GetRed(x, y) == 255 && after.GetGreen(x, y) == 0 && after.GetBlue(x, y) == 0;
    }
  EXPECT_TRUE(blue);
  EXPECT_TRUE(red);
}

TEST_F(ListButtonGuiTest, DropDownAsksForAFreshStripThenReportsHoverAndClick) {
  GalleryDropDown& dropDown = Open();
  EXPECT_EQ(beforeShows, 1);
  ribbon_test::SendMouse(dropDown, wxEVT_MOTION, Inside(dropDown.ItemRect(3)));
  ribbon_test::SendMouse(dropDown, wxEVT_MOTION, Inside(dropDown.ItemRect(3)));
  ribbon_test::SendMouse(dropDown, wxEVT_LEAVE_WINDOW, wxPoint(-1, -1));
  // The two motions over item 3 give one event, and leaving gives one without an item, noted as
  // -1.
  EXPECT_EQ(hovered, (std::vector<int>{3, -1}));
  ribbon_test::SendMouse(dropDown, wxEVT_LEFT_UP, Inside(dropDown.ItemRect(5)));
  // The click is reported and the selection set before the mouse call returns, while the closing
  // is awaited below through the event loop.
  EXPECT_EQ(clicked, std::vector<int>{5});
  EXPECT_EQ(ItemIndex(gallery->GetSelection()), 5);
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&] { return gallery->GetDropDown() == nullptr; }));
}

// Image only: the image and 3 pixels; list look: the captions beside the
// image with the margins.
TEST_F(ListButtonGuiTest, ItemSizesFollowTheLook) {
  // 40 pixels of image and 3 more on each axis make 43.
  EXPECT_EQ(gallery->ItemSize(), wxSize(43, 43));
  gallery->SetImageOnly(false);
  gallery->SetListLook(true);
  Open();
  const wxSize listed = gallery->ItemSize();
  // The width has only a lower bound, 57, because the caption's width depends on the font. The
  // height is exact, 46, as the image is what sets it.
  EXPECT_GT(listed.x, 40 + 4 + 13);
  EXPECT_EQ(listed.y, 40 + 4 + 2);
}

// A strip the language library lacks (none is shipped) still gives each
// item its place.
TEST_F(ListButtonGuiTest, GroupsFromImageStripsFollowEachOtherAndAMissingStripKeepsItsItems) {
  gallery->RemoveAllItems();
  gallery->LoadItems(L"Outer", Captions(2, L"Outer "), RibbonStripCells(999999, 40, 2));
  // Each call adds a group behind the last, so this one starts at 2 and its third item has index
  // 4.
  gallery->LoadItems(L"Inner", Captions(3, L"Inner "), RibbonStripCells(999998, 40, 3));
  ASSERT_EQ(gallery->GetCount(), 5u);
  ASSERT_EQ(gallery->GetGroups().size(), 2u);
  EXPECT_EQ(gallery->GetGroups()[1].first, 2u);
  EXPECT_EQ(gallery->GetCaption(4), L"Inner 2");
  const wxImage cell = gallery->GetItemImage(4).ConvertToImage();
  ASSERT_EQ(cell.GetWidth(), 40);
  // The missing strip leaves a transparent cell of the full 40 pixels, so the items after it keep
  // their places and size.
  EXPECT_TRUE(cell.HasAlpha() && cell.GetAlpha(20, 10) == wxIMAGE_ALPHA_TRANSPARENT);
}

// The colour buttons' galleries: gradients in their three groups, drawn
// from the selection's paint, and the hatch patterns.
TEST_F(ListButtonGuiTest, TheColourButtonsGalleriesAreDrawnInTheirGroups) {
  const Theme theme;
  const Themes themes;
  const ThemeColors colorSets;
  const ThemeTexts fontSets;
  const ThemeEffects effectSets;
  Paint red;
  red.SetSolidColorForce(DGColor(255, 255, 0, 0));
  const struct {
    int id;
    const Paint* selected;
    // The expected groups in order, each with its label and item count; both gradient galleries
    // come to 1 + 13 + 13 = 27 items.
    std::vector<std::pair<std::wstring, size_t>> groups;
  } cases[] = {
      {30131, nullptr, {{L"No Variation", 1}, {L"Variations", 13}, {L"Tinted Variations", 13}}},
      {30736, &red, {{L"No Variation", 1}, {L"Variations", 13}, {L"Tinted Variations", 13}}},
      {30135, nullptr, {{L"Pattern", 30}}},
  };
  for (const auto& each : cases) {
    auto* drawn = new CRibbonListButtonEx(frame, each.id);
    // The row's paint goes into both paint places, so a gallery gets it whichever of the two it
    // draws from.
    FillRibbonGallery(*drawn, {theme, themes, colorSets, fontSets, effectSets, nullptr, each.selected, each.selected});
    std::vector<std::pair<std::wstring, size_t>> groups;
    for (const auto& group : drawn->GetGroups()) groups.emplace_back(group.label, group.count);
    EXPECT_EQ(groups, each.groups) << each.id;
    EXPECT_EQ(drawn->GetCount(), drawn->GetItemCount()) << each.id;
    drawn->Destroy();
  }
  // The variations follow the paint they are drawn from.
  CRibbonListButtonEx* gradients[2] = {new CRibbonListButtonEx(frame, 30131), new CRibbonListButtonEx(frame, 30131)};
  // The members left out of the braces are null, so this gallery is drawn without a selected
  // paint, and the next one from red.
  FillRibbonGallery(*gradients[0], {theme, themes, colorSets, fontSets, effectSets});
  FillRibbonGallery(*gradients[1], {theme, themes, colorSets, fontSets, effectSets, nullptr, &red});
  const wxPoint middle(20, 20);
  // Item 0 is the single entry of No Variation, so item 1 is the first of the variations.
  EXPECT_NE(ribbon_test::PixelOf(gradients[0]->GetItemImage(1).ConvertToImage(), middle),
            ribbon_test::PixelOf(gradients[1]->GetItemImage(1).ConvertToImage(), middle));
  for (auto* each : gradients) each->Destroy();
}

}  // namespace
