// The ribbon's windows that keep their kind's first default font and
// colours answer what the toolkit answers for a window of that kind, for
// the first window asked and for every later one.
#include <gtest/gtest.h>

#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/gallery.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>

#include <type_traits>

#include "RibbonGuiSupport.h"
#include "app/frame/ribbon/WithKeptAttributes.h"

namespace {

template <typename RibbonWindow>
class KeptAttributesGuiTest : public ribbon_test::RibbonElementTest {
 protected:
  void SetUp() override {
    RibbonElementTest::SetUp();
    bar = new wxRibbonBar(frame);
    page = new wxRibbonPage(bar, wxID_ANY, "Home");
    panel = new wxRibbonPanel(page, wxID_ANY, "Font");
  }
  // Where a window of the kind stands in a ribbon.
  auto* Parent() const {
    if constexpr (std::is_same_v<RibbonWindow, wxRibbonBar>)
      return frame;
    else if constexpr (std::is_same_v<RibbonWindow, wxRibbonPage>)
      return bar;
    else if constexpr (std::is_same_v<RibbonWindow, wxRibbonPanel>)
      return page;
    else
      return panel;
  }

  wxRibbonBar* bar = nullptr;
  wxRibbonPage* page = nullptr;
  wxRibbonPanel* panel = nullptr;
};

using RibbonWindows = ::testing::Types<wxRibbonBar, wxRibbonPage, wxRibbonPanel, wxRibbonButtonBar, wxRibbonGallery>;
TYPED_TEST_SUITE(KeptAttributesGuiTest, RibbonWindows);

TYPED_TEST(KeptAttributesGuiTest, AnswersTheToolkitsFontAndColours) {
  const TypeParam* toolkits = new TypeParam(this->Parent());
  for (int window = 0; window < 2; ++window) {
    const wxWindow* kept = new WithKeptAttributes<TypeParam>(this->Parent());
    EXPECT_EQ(kept->GetFont(), toolkits->GetFont()) << "window " << window;
    EXPECT_EQ(kept->GetForegroundColour(), toolkits->GetForegroundColour()) << "window " << window;
    EXPECT_EQ(kept->GetBackgroundColour(), toolkits->GetBackgroundColour()) << "window " << window;
  }
}

}  // namespace
