// Saving the page under the crop frame as a picture: the type chosen in
// the save dialog names a file without an extension; an area too large is
// refused with a message and nothing saved.
#include <gtest/gtest.h>

#include <wx/filedlg.h>

#include <filesystem>
#include <string>

#include "app/testing/FileDialogAnswer.h"
#include "app/testing/ScriptedDialogs.h"
#include "app/view/CEditorView.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/core/DGClipObj.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/tools/DGTool.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/testing/TestFolder.h"

namespace {

// Answers the save dialog with a path and a filter, and message boxes
// with OK, counting them; or cancels the save dialog.
class SaveAnswers : public QuilloGuiTest::ScriptedDialogs {
 public:
  SaveAnswers() {
    AnswerMessages();
    Answer<wxFileDialog>([this](wxFileDialog& files) -> int {
      if (cancel) return wxID_CANCEL;
      files.SetFilterIndex(filter);
      return QuilloGuiTest::ChooseFile(files, path);
    });
  }
  wxString path;
  int filter = 0;
  bool cancel = false;
};

class ClipViewTest : public ShownViewFixture {
 protected:
  ClipViewTest() {
    page = document.AppendPage(L"Page-1");
    auto* box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({100, 100}, {200, 150});
    Show("crop frame");
  }
  ~ClipViewTest() override { tool->SelectObject(nullptr); }

  TestFolder folder;
  SaveAnswers answers;
  DGPage* page = nullptr;
};

TEST_F(ClipViewTest, TheChosenTypeNamesAFileWithoutExtension) {
  DGClipObj crop({90, 90}, {210, 160}, page);
  const struct {
    int filter;
    const char* name;
    const char* saved;
    const char* magic;
  } cases[] = {
      {2, "crop", "crop.gif", "GIF8"}, {4, "crop", "crop.png", "\x89PNG"}, {1, "shot.jpg", "shot.jpg", "\xff\xd8"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    // Each save hands over to the select tool: the frame is taken up again.
    view->GetToolSet()->SetCurrentTool(tool.get());
    tool->SelectObject(&crop);
    answers.filter = c.filter;
    answers.path = (folder.Path() / c.name).string();
    view->ClipView();
    const std::string bytes = TestFolder::Read(folder.Path() / c.saved);
    EXPECT_EQ(bytes.substr(0, std::string(c.magic).size()), c.magic);
  }
  const std::string png = TestFolder::Read(folder.Path() / "crop.png");
  const std::unique_ptr<Gdiplus::Bitmap> picture(
      Gdiplus::Bitmap::FromMemory(reinterpret_cast<const Gdiplus::BYTE*>(png.data()), png.size()));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetWidth(), 120u) << "the frame's box";
  EXPECT_EQ(picture->GetHeight(), 70u);
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_EQ(view->GetToolSet()->GetActiveTool()->GetToolsType(), eToolSelect);
}

TEST_F(ClipViewTest, EnterOnTheFrameKeepsWhatItShows) {
  DGClipObj crop({90, 90}, {210, 160}, page);
  tool->SelectObject(&crop);
  answers.filter = 4;
  answers.path = (folder.Path() / "entered").string();
  Key(WXK_RETURN);
  EXPECT_EQ(TestFolder::Read(folder.Path() / "entered.png").substr(0, 4), "\x89PNG");
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(ClipViewTest, AnAreaTooLargeIsRefused) {
  page->SetCustomPageSize(6000, 1000);
  DGClipObj crop({0, 0}, {5500, 500}, page);
  tool->SelectObject(&crop);
  answers.path = (folder.Path() / "large.png").string();
  answers.filter = 4;
  view->ClipView();
  EXPECT_EQ(answers.messages.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "large.png"));
  EXPECT_EQ(view->GetToolSet()->GetActiveTool()->GetToolsType(), eToolSelect);
}

TEST_F(ClipViewTest, ACancelledSaveKeepsTheFrameTool) {
  DGClipObj crop({90, 90}, {210, 160}, page);
  tool->SelectObject(&crop);
  answers.cancel = true;
  view->ClipView();
  EXPECT_EQ(view->GetToolSet()->GetActiveTool(), tool.get());
}

}  // namespace
