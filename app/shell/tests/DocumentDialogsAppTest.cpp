// The document dialogs in the running program, their commands sent through
// the main frame as the ribbon sends them: a watermark text set in its
// dialog is shown in the drawing window exactly as the saved document
// draws it, and the undo command takes it off the window again; a
// hyperlink added to a shape in its dialog is followed by the shape's
// follow command, which hands the address to the desktop's opener.
#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/radiobut.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/frame/tests/ShownPackage.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/WindowCapture.h"
#include "app/view/CEditorView.h"
#include "app/view/CWatermarkDlg.h"
#include "app/view/tests/HyperlinkDialogScript.h"
#include "model/document/DocumentFiles.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/render/DGWatermark.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "platform/testing/StubOpener.h"

namespace {

// The window's pixels after it has painted.
wxImage Shown(CEditorView& view) {
  QuilloGuiTest::PumpEvents(std::chrono::milliseconds(200));
  return QuilloGuiTest::CaptureWindow(view);
}

bool SameImage(const wxImage& a, const wxImage& b) {
  return a.GetSize() == b.GetSize() &&
         std::equal(a.GetData(), a.GetData() + static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3, b.GetData());
}

class DocumentDialogsAppTest : public SharedStartFixture {
 protected:
  ~DocumentDialogsAppTest() override {
    if (CEditorView* view = tool ? ActiveView() : nullptr) view->GetToolSet()->SetCurrentTool(nullptr);
  }

  ChosenDialogs dialogs;
  std::unique_ptr<DGTool> tool;
};

TEST_F(DocumentDialogsAppTest, AWatermarkTextIsShownAsTheSavedDocumentDrawsItAndUndoTakesItOff) {
  ASSERT_TRUE(Start({frame_test::WritePackage(folder, 1)}));
  CEditorView& view = *ActiveView();
  const wxImage plain = Shown(view);
  dialogs.Answer<wxDialog>([](wxDialog& dialog) {
    auto* watermark = dynamic_cast<CWatermarkDlg*>(&dialog);
    if (!watermark) return static_cast<int>(wxID_NONE);
    auto& text = dynamic_cast<wxRadioButton&>(*dialog.FindWindow(CWatermarkDlg::kTextRadio));
    text.SetValue(true);
    wxCommandEvent chosen(wxEVT_RADIOBUTTON, CWatermarkDlg::kTextRadio);
    chosen.SetEventObject(&text);
    text.ProcessWindowEvent(chosen);
    dynamic_cast<wxComboBox&>(*dialog.FindWindow(CWatermarkDlg::kTextBox)).SetValue("SECRET");
    watermark->ApplyIfChanged();
    return static_cast<int>(wxID_OK);
  });
  RunCommand(CommandIds::kWatermarkDialog);
  ASSERT_EQ(view.GetEditorDoc()->GetWatermark().GetText(), L"SECRET");
  const wxImage marked = Shown(view);
  EXPECT_FALSE(SameImage(marked, plain)) << "the watermark is on the window";
  std::wstring saved = (folder.Path() / "marked.dgdx").wstring();
  ASSERT_TRUE(DocumentFiles::Save(*view.GetEditorDoc(), saved));
  EXPECT_TRUE(frame_test::SamePixels(marked, *frame_test::DrawnHeadless(saved, view), 2));

  RunCommand(CommandIds::kEditUndo);
  EXPECT_EQ(view.GetEditorDoc()->GetWatermark().GetType(), DGWatermark::kTypeNone);
  EXPECT_TRUE(SameImage(Shown(view), plain)) << "undo takes it off the window";
}

TEST_F(DocumentDialogsAppTest, AHyperlinkAddedToAShapeIsFollowedByTheShapesCommand) {
  ASSERT_TRUE(Start({frame_test::WritePackage(folder, 1)}));
  CEditorView& view = *ActiveView();
  tool = std::make_unique<DGTool>(view.GetToolSet());
  view.GetToolSet()->SetCurrentTool(tool.get());
  DGItem* shape = view.GetActivePage()->GetActiveLayer()->GetFirstChild()->ObjToItem();
  tool->SelectObject(shape);
  const std::wstring address = L"https://example.org/plan?a=1;b=$(id)";
  dialogs.Answer<wxDialog>([&address](wxDialog& dialog) {
    auto* links = dynamic_cast<CHyperLinkDlg*>(&dialog);
    return links ? hyperlink_script::AnswerWebLink(*links, address) : static_cast<int>(wxID_NONE);
  });
  RunCommand(CommandIds::kInsertHyperlink);
  ASSERT_EQ(shape->GetHyperLinkSheet().GetCount(), 1);
  EXPECT_EQ(shape->GetHyperLinkSheet().GetAt(0)->Address, address);

  const StubOpener opener;
  RunCommand(CommandIds::kFollowLinkFirst);
  EXPECT_EQ(opener.NextCall(), std::vector<std::string>{"https://example.org/plan?a=1;b=$(id)"});
}

}  // namespace
