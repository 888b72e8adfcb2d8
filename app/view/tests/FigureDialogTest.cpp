// The figure dialogs of the drawing mode: lengths shown and read in the
// page's unit, the refusals of OK in their order with the fields they
// restore, and the polygon dialog opened by a double click of the figure
// tool, whose accepted sizes make the polygon at the click.
#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/testing/ScriptedDialogs.h"
#include "app/view/CDMShapesDialogs.h"
#include "app/view/tests/MessageAnswers.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/document/support/DGUnits.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGShape.h"
#include "model/tools/DGDMShapesTool.h"
#include "model/tools/DGToolSet.h"

namespace {

// Drives the figure dialogs through their controls, found by numeric id, and checks what reaches
// the global configuration and the page. A test first sets the page's unit and the configuration,
// since a dialog takes its fields from them when it is built, and then writes into the fields and
// calls AcceptEntries or lets the figure tool open the dialog. Refusals are collected as messages
// by a MessageAnswers object. The configuration is shared by the whole process, so the fixture
// keeps a copy and puts it back when the test ends.
class FigureDialogTest : public ShownViewFixture {
 protected:
  FigureDialogTest() {
    page = document.AppendPage(L"Page-1");
    Show("figure dialogs");
  }
  ~FigureDialogTest() override { GetGlobalConfig() = saved; }

  // ChangeValue sends no text event, unlike SetValue, so checks made while typing stay out of the
  // way and AcceptEntries is the first to judge the text. The id must be that of a text control:
  // for another window the cast gives null and the test crashes.
  static void Type(wxDialog& dialog, int id, const std::wstring& text) {
    dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id))->ChangeValue(text);
  }
  static std::wstring Text(wxDialog& dialog, int id) {
    return dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id))->GetValue().ToStdWstring();
  }
  // Builds the refusal expected for a length outside 0 to most. The limit is cut to a whole
  // number, so pass whole limits, as in 2500 with mm.
  static std::wstring Range(float most, const std::wstring& unit) {
    return FormatResString(TextIds::View::kLengthOutOfRange,
                           {L"0", unit, std::to_wstring(static_cast<int>(most)), unit});
  }

  DGPage* page = nullptr;
  // Copied while the members are initialised, before the constructor's body or a test can change
  // the configuration.
  Config saved = GetGlobalConfig();
};

TEST_F(FigureDialogTest, LengthsShowInThePageUnitAndAreStoredAsPixels) {
  struct Case {
    int unit;
    const wchar_t* shown;
    const wchar_t* typed;
    float stored;
  };
  // The same 140 stored pixels read differently per unit: 140 / 4 = 35 mm and 140 / 6 = 23.3333
  // in. Back again, 50 mm * 4 = 200 and 10 in * 6 = 60. The typed 10 and 12.5 carry no unit and
  // are taken in the page's.
  const Case cases[] = {{DGUnit_MM, L"35.0000 mm", L"50 mm", 200},
                        {DGUnit_IN, L"23.3333 in", L"10", 60},
                        {DGUnit_PIXEL, L"140.0000 px", L"12.5", 12.5f}};
  for (const Case& c : cases) {
    page->SetPageUnit(c.unit, false);
    // Accepting overwrites the width, so each case sets it again, and does so before the dialog is
    // built.
    GetGlobalConfig().ArcWidth = 140;
    CDMShapesArc dialog(view);
    const std::wstring unit = GetUnitName(c.unit);
    // The unit written in the case is replaced by the name GetUnitName gives, so the test holds
    // whatever that name is. The count 99 is cut at the end of the string.
    EXPECT_EQ(Text(dialog, 4143), std::wstring(c.shown).replace(std::wstring(c.shown).find(L' ') + 1, 99, unit))
        << c.unit;
    Type(dialog, 4143, c.typed);
    EXPECT_TRUE(dialog.AcceptEntries());
    EXPECT_FLOAT_EQ(GetGlobalConfig().ArcWidth, c.stored) << c.unit;
  }
}

TEST_F(FigureDialogTest, OkRefusesInTheMembersOrderAndRestoresTheRefusedFields) {
  page->SetPageUnit(DGUnit_MM, false);
  const std::wstring mm = GetUnitName(DGUnit_MM);
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::wstring>> entries;
    std::vector<std::wstring> messages;
    bool accepted;
  };
  const std::wstring notANumber = LoadResString(TextIds::View::kNotANumber);
  const std::wstring corner = LoadResString(TextIds::View::kCornerTooLarge);
  // Fields a case leaves out keep the configured values, here 160, 80 and 16 pixels or 40, 20 and
  // 4 mm. The largest corner is half the shorter side: for 100 by 40 that is 20, so 20 passes and
  // 20.5 is refused. An empty list of messages goes with an accepted dialog.
  const Case cases[] = {
      {"bounds", {{4132, L"0"}, {4133, L"2500 mm"}, {4134, L"0"}}, {}, true},
      {"a corner of half the shorter side", {{4132, L"100"}, {4133, L"40"}, {4134, L"20"}}, {}, true},
      {"a corner above it", {{4132, L"100"}, {4133, L"40"}, {4134, L"20.5"}}, {corner}, false},
      {"a unit alone and blanks", {{4132, mm}, {4133, L"   "}, {4134, L"0"}}, {}, true},
      {"a comma", {{4132, L"12,5"}}, {notANumber}, false},
      {"an exponent", {{4132, L"1e999"}}, {notANumber}, false},
      {"two refusals", {{4132, L"-1"}, {4133, L"2501"}}, {Range(2500, mm), Range(2500, mm)}, false},
  };
  for (const Case& c : cases) {
    GetGlobalConfig().RoundRectWidth = 160;
    GetGlobalConfig().RoundRectHeight = 80;
    GetGlobalConfig().RoundRadius = 16;
    CDMShapesRoundRect dialog(view);
    for (const auto& [id, text] : c.entries) Type(dialog, id, text);
    MessageAnswers answers;
    EXPECT_EQ(dialog.AcceptEntries(), c.accepted) << c.name;
    // An assertion, because the loop below indexes both lists by the same count.
    ASSERT_EQ(answers.messages.size(), c.messages.size()) << c.name;
    for (size_t i = 0; i < c.messages.size(); ++i) EXPECT_EQ(answers.messages[i], c.messages[i]) << c.name;
    if (!c.accepted) {
      // Holds even where the width itself was good: in the corner case 100 mm would be 400 pixels,
      // but one refused field keeps all of them from being stored.
      EXPECT_FLOAT_EQ(GetGlobalConfig().RoundRectWidth, 160) << c.name << ": nothing stored";
      if (c.messages.size() == 2) {
        // 160 configured pixels / 4 = 40 mm, in place of the typed -1.
        EXPECT_EQ(Text(dialog, 4132), L"40.0000 " + mm) << "restored";
      }
    }
  }
}

TEST_F(FigureDialogTest, TheHelixCountTakesMoreWhileTypedThanOkAccepts) {
  CDMShapesHelix dialog(view);
  MessageAnswers answers;
  // SetValue is needed here, as it sends the text event that the check made while typing answers
  // to. 500 passes that check and is refused only by AcceptEntries.
  dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CDMShapesHelix::kCountEdit))->SetValue(L"500");
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_FALSE(dialog.AcceptEntries());
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0], FormatResString(TextIds::View::kCountOutOfRange, {L"2", L"100"}));
  dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CDMShapesHelix::kCountEdit))->SetValue(L"5000");
  // The count includes the message from OK, so typing 5000 added exactly one.
  EXPECT_EQ(answers.messages.size(), 2u) << "refused while typing";
}

TEST_F(FigureDialogTest, SpinButtonsStepCountsWithinTheirRange) {
  struct Case {
    int count;
    wxEventType step;
    const wchar_t* shown;
    size_t messages;
  };
  // The inner steps change the count silently. At the limits 3 and 100 the count stays as it is
  // and one message names the range.
  const Case cases[] = {{5, wxEVT_SPIN_UP, L"6", 0},
                        {4, wxEVT_SPIN_DOWN, L"3", 0},
                        {3, wxEVT_SPIN_DOWN, L"3", 1},
                        {100, wxEVT_SPIN_UP, L"100", 1}};
  for (const Case& c : cases) {
    GetGlobalConfig().PolygonEageNum = c.count;
    CDMShapesPolygon dialog(view);
    MessageAnswers answers;
    // The event is made by hand and sent to the spin button, so the test needs no mouse; the
    // result is read from the edit beside it, 4129.
    wxSpinEvent spin(c.step, 4128);
    dialog.FindWindow(4128)->ProcessWindowEvent(spin);
    EXPECT_EQ(Text(dialog, 4129), c.shown) << c.count;
    ASSERT_EQ(answers.messages.size(), c.messages) << c.count;
    if (c.messages) {
      EXPECT_EQ(answers.messages[0], FormatResString(TextIds::View::kCountOutOfRange, {L"3", L"100"}));
    }
  }
}

TEST_F(FigureDialogTest, CancelStoresNothingAndTheDoubleClickStillMakesTheFigure) {
  GetGlobalConfig().PolygonRadius = 60;
  DGToolSet& tools = *view->GetToolSet();
  tools.SetActiveTool(eToolDMShapes);
  DGTool* figureTool = tools.GetActiveTool();
  figureTool->SetToolSubType(DGDMShapesTool::kFigurePolygon);
  QuilloGuiTest::ScriptedDialogs answers;
  // The radius is typed but AcceptEntries is not called, as when the user leaves by Cancel.
  answers.Answer<CDMShapesPolygon>([](CDMShapesPolygon& polygon) {
    dynamic_cast<wxTextCtrl*>(polygon.FindWindow(4127))->ChangeValue(L"99");
    return wxID_CANCEL;
  });
  const int before = page->GetActiveLayer()->GetChildrenCount();
  figureTool->LButtonDblClk({300, 250}, 0);
  EXPECT_FLOAT_EQ(GetGlobalConfig().PolygonRadius, 60);
  ASSERT_EQ(page->GetActiveLayer()->GetChildrenCount(), before + 1);
  const Gdiplus::PointF first =
      page->GetActiveLayer()->GetLastChild()->ObjToItem()->ObjToShape()->GetGeomsList().front()->GetAt(0)->GetEndPt(
          true);
  // The figure is made with the configured radius: its first point lies 60 from the click, not the
  // 99 typed before cancelling.
  EXPECT_NEAR(std::hypot(first.X - 300, first.Y - 250), 60, 0.05);
  tools.SetActiveTool(eToolSelect);
}

TEST_F(FigureDialogTest, NumbersAreReadWithADecimalPointUnderADecimalCommaLocale) {
  const char* before = std::setlocale(LC_NUMERIC, nullptr);
  // Copied into a string because a later setlocale call may overwrite the text behind the returned
  // pointer.
  const std::string kept = before ? before : "C";
  // A setlocale call that fails leaves the locale unchanged, so skipping here needs no restoring.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  page->SetPageUnit(DGUnit_PIXEL, false);
  CDMShapesLine dialog(view);
  // A reader that followed the locale would stop at the point and give 12 instead of 12.5.
  Type(dialog, 4509, L"12.5");
  Type(dialog, 4141, L"30.25");
  const bool accepted = dialog.AcceptEntries();
  // Restored before the checks, so the rest of the process formats numbers as before.
  std::setlocale(LC_NUMERIC, kept.c_str());
  EXPECT_TRUE(accepted);
  EXPECT_FLOAT_EQ(GetGlobalConfig().LineLength, 12.5f);
  EXPECT_FLOAT_EQ(GetGlobalConfig().LineAngle, 30.25f);
}

// The dialog the double click opens gets its fields by id and accepts.
class PolygonAnswers : public QuilloGuiTest::ScriptedDialogs {
 public:
  PolygonAnswers() {
    Answer<CDMShapesPolygon>([](CDMShapesPolygon& polygon) {
      dynamic_cast<wxTextCtrl*>(polygon.FindWindow(4127))->ChangeValue(L"25 mm");
      dynamic_cast<wxTextCtrl*>(polygon.FindWindow(4129))->ChangeValue(L"6");
      // The answer follows AcceptEntries, so a refused entry ends the dialog as a cancel and shows
      // up in the configuration checks.
      return polygon.AcceptEntries() ? wxID_OK : wxID_CANCEL;
    });
  }
};

TEST_F(FigureDialogTest, ADoubleClickOfTheFigureToolAsksForThePolygonAndMakesItAtTheClick) {
  page->SetPageUnit(DGUnit_MM, false);
  DGToolSet& tools = *view->GetToolSet();
  tools.SetActiveTool(eToolDMShapes);
  DGTool* figureTool = tools.GetActiveTool();
  ASSERT_EQ(figureTool->GetToolsType(), eToolDMShapes);
  figureTool->SetToolSubType(DGDMShapesTool::kFigurePolygon);
  PolygonAnswers answers;
  figureTool->LButtonDblClk({300, 250}, 0);
  EXPECT_EQ(answers.Opened<CDMShapesPolygon>(), 1);
  // 25 mm at 4 pixels per mm.
  EXPECT_FLOAT_EQ(GetGlobalConfig().PolygonRadius, 100);
  EXPECT_EQ(GetGlobalConfig().PolygonEageNum, 6);
  DGObject* last = page->GetActiveLayer()->GetLastChild();
  ASSERT_NE(last, nullptr);
  DGShape* polygon = last->ObjToItem()->ObjToShape();
  ASSERT_NE(polygon, nullptr);
  DGPathSegList& section = *polygon->GetGeomsList().front();
  // One segment more than the six sides. The loop starts at 1 and so takes six end points, the
  // number the mean is divided by.
  ASSERT_EQ(section.GetCount(), 7);
  float x = 0, y = 0;
  for (int i = 1; i < section.GetCount(); ++i) {
    const Gdiplus::PointF p = section.GetAt(i)->GetEndPt(true);
    EXPECT_NEAR(std::hypot(p.X - 300, p.Y - 250), 100, 0.05);
    x += p.X / 6;
    y += p.Y / 6;
  }
  // The distance alone would also fit points bunched on one side of the circle; their mean at the
  // click shows that they are spread evenly around it.
  EXPECT_NEAR(x, 300, 0.05);
  EXPECT_NEAR(y, 250, 0.05);
  tools.SetActiveTool(eToolSelect);
}

}  // namespace
