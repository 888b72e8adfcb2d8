// The report window over a real document: the grid shows the report's
// cells, a selected range reaches the system clipboard as text, several
// ranges are refused, and an export that cannot be written is told to the
// user with its file and reason.
#include <gtest/gtest.h>
#include <wx/grid.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/frame/report/CReportGridFrame.h"
#include "app/frame/report/ReportText.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ResourceIds.h"
#include "app/testing/EventPump.h"
#include "app/view/WxClipboard.h"
#include "app/view/tests/MessageAnswers.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "platform/core/Files.h"
#include "platform/testing/TestFolder.h"

namespace {

using Platform::Clipboard;

class ReportGridFrameGuiTest : public ::testing::Test {
 protected:
  ReportGridFrameGuiTest() {
    EXPECT_TRUE(m_language.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&m_language);
    DGPage* page = m_document.AppendPage(L"Plant");
    AddBox(page, L"Pump", {{L"Cost", L"12"}, {L"Owner", L"Änne"}});
    AddBox(page, L"Valve", {{L"Owner", L"Bo"}});
    m_frame = new CReportGridFrame(nullptr, &m_document, m_clipboard);
    m_frame->Show();
    QuilloGuiTest::PumpEventsUntil([this] { return m_frame->GetGrid()->IsShownOnScreen(); });
  }
  ~ReportGridFrameGuiTest() override {
    m_frame->Destroy();
    QuilloGuiTest::PumpEvents();
    CLanguageLibrary::SetResourceSource(nullptr);
  }

  static void AddBox(DGPage* page, const std::wstring& name,
                     const std::vector<std::pair<std::wstring, std::wstring>>& fields) {
    auto* box = static_cast<DGRect*>(page->CreateObject("Rectangle", true));
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetName(name);
    box->GetTextSheet().Clear();
    for (const auto& [label, value] : fields) {
      auto field = std::make_unique<DGProperty>();
      field->Label = label;
      field->Value.SetResultString(value);
      DGProperty* added = field.get();
      box->GetPropertySheet().AppendProperty(std::move(field));
      added->SetMaster(box);
    }
  }

  void RunCommand(int id) {
    wxCommandEvent command(wxEVT_TOOL, id);
    command.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(command);
  }

  bool CopyOffered() {
    wxUpdateUIEvent update(CommandIds::kReportCopy);
    update.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(update);
    return update.GetEnabled();
  }

  CLanguageLibrary m_language;
  DGDocument m_document;
  WxClipboard m_clipboard;
  CReportGridFrame* m_frame = nullptr;
};

TEST_F(ReportGridFrameGuiTest, TheGridShowsTheReportsCells) {
  const wxGrid& grid = *m_frame->GetGrid();
  EXPECT_EQ(m_frame->GetTitle(), "Report Form");
  ASSERT_EQ(grid.GetNumberCols(), 5);
  ASSERT_EQ(grid.GetNumberRows(), 2);
  const wxString headings[] = {"Shape Name", "ID", "Text", "Cost", "Owner"};
  for (int column = 0; column < 5; ++column) EXPECT_EQ(grid.GetColLabelValue(column), headings[column]);
  EXPECT_EQ(grid.GetCellValue(0, 0), "Pump");
  EXPECT_EQ(grid.GetCellValue(0, 3), "12");
  EXPECT_EQ(grid.GetCellValue(0, 4), wxString::FromUTF8("Änne"));
  EXPECT_EQ(grid.GetCellValue(1, 0), "Valve");
  EXPECT_EQ(grid.GetCellValue(1, 3), "");
  EXPECT_EQ(grid.GetColSize(2), 200);
}

TEST_F(ReportGridFrameGuiTest, ACopiedRangeReachesTheClipboardAsText) {
  MessageAnswers answers;
  m_frame->GetGrid()->SelectBlock(0, 3, 1, 4);
  RunCommand(CommandIds::kReportCopy);
  EXPECT_EQ(m_clipboard.GetData(Clipboard::kUnicodeText), "12\t\xC3\x84nne\n\tBo\n");
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0], LoadResString(ResourceIds::kReportCopied));
}

TEST_F(ReportGridFrameGuiTest, CopyIsOfferedOnlyWithASelectedRange) {
  m_frame->GetGrid()->ClearSelection();
  EXPECT_FALSE(CopyOffered());
  m_frame->GetGrid()->SelectBlock(1, 0, 1, 2);
  EXPECT_TRUE(CopyOffered());
}

TEST_F(ReportGridFrameGuiTest, SeveralRangesAreNotCopied) {
  ASSERT_TRUE(m_clipboard.SetContent({{Clipboard::kUnicodeText, "kept"}}));
  MessageAnswers answers;
  m_frame->GetGrid()->SelectBlock(0, 0, 0, 0);
  m_frame->GetGrid()->SelectBlock(1, 3, 1, 4, true);
  RunCommand(CommandIds::kReportCopy);
  EXPECT_EQ(m_clipboard.GetData(Clipboard::kUnicodeText), "kept");
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0], LoadResString(ResourceIds::kReportCopySeveralRanges));
}

TEST_F(ReportGridFrameGuiTest, AnExportThatCannotBeWrittenNamesItsFileAndReason) {
  TestFolder folder;
  const std::filesystem::path file = folder.Path() / "missing" / "report.txt";
  MessageAnswers answers;
  EXPECT_FALSE(m_frame->ExportTo(file));
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_NE(answers.messages[0].find(file.string()), wxString::npos) << answers.messages[0];
  EXPECT_NE(answers.messages[0].find("No such file or directory"), wxString::npos) << answers.messages[0];
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ReportGridFrameGuiTest, AnExportWritesTheWholeReport) {
  TestFolder folder;
  const std::filesystem::path file = folder.Path() / "report.txt";
  ASSERT_TRUE(m_frame->ExportTo(file));
  EXPECT_EQ(Platform::ReadFileContent(file), ReportAsText(m_frame->GetTable()));
}

}  // namespace
