// The report form over a real document: the grid shows the report's
// cells, a selected range reaches the system clipboard as text, several
// ranges are refused, an export that cannot be written is told to the
// user with its file and reason; rows grouped by the first column, the
// colour schemes and the print preview; the view's command opening the
// form for its document.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/print.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/frame/report/CReportFormDlg.h"
#include "app/frame/report/CReportGridFrame.h"
#include "app/frame/report/ReportGridLayout.h"
#include "app/frame/report/ReportText.h"
#include "app/frame/report/tests/ReportShapes.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CRegistryFile.h"
#include "app/shell/CommandIds.h"
#include "app/testing/EventPump.h"
#include "app/testing/ScriptedDialogs.h"
#include "app/testing/WindowCapture.h"
#include "app/view/WxClipboard.h"
#include "app/view/tests/MessageAnswers.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "platform/core/Files.h"
#include "platform/core/Utf.h"
#include "platform/testing/TestFolder.h"

namespace {

using Platform::Clipboard;

// How far a pixel of a gradient may lie from the colour at its end.
constexpr int kGradientSlack = 14;

// Shows the form over a document of three shapes. Their fields give the columns Shape Name, ID,
// Text, Cost and Owner, numbered 0 to 4, and the rows Pump (12, Änne), Valve (no cost, Bo) and
// Pump (7, no owner), numbered 0 to 2; the tests' row and column numbers rest on this.
class ReportGridFrameGuiTest : public ::testing::Test {
 protected:
  ReportGridFrameGuiTest() {
    EXPECT_TRUE(m_language.Load(CLanguageLibrary::PathOf(L"en")));
    // Set before the form is built, so that the texts the form loads while it is made are the
    // English ones the tests compare with.
    CLanguageLibrary::SetResourceSource(&m_language);
    DGPage* page = m_document.AppendPage(L"Plant");
    AddShapeWithData(*page, *page->GetActiveLayer(), L"Pump", {{L"Cost", L"12"}, {L"Owner", L"Änne"}});
    AddShapeWithData(*page, *page->GetActiveLayer(), L"Valve", {{L"Owner", L"Bo"}});
    AddShapeWithData(*page, *page->GetActiveLayer(), L"Pump", {{L"Cost", L"7"}});
    m_dialog = new CReportFormDlg(nullptr, &m_document, m_clipboard, &m_registry);
    m_frame = m_dialog->GetFrame();
    m_dialog->Show();
    // The tests send mouse events to the grid and capture its pixels, so they start only once it
    // is on screen.
    QuilloGuiTest::PumpEventsUntil([this] { return m_frame->GetGrid()->IsShownOnScreen(); });
    // A second grid that no scheme has touched tells what the grid's own colours are on this
    // desktop; they are read at once and the grid is dropped.
    auto* plain = new wxGrid(m_dialog, wxID_ANY);
    plain->CreateGrid(1, 1);
    m_gridColors = {plain->GetDefaultCellBackgroundColour(), plain->GetLabelBackgroundColour()};
    plain->Destroy();
  }
  // Destroy only schedules the dialog's deletion, so the events are pumped here, while the
  // document, clipboard and registry the form was given still exist. The language source is
  // cleared last, before m_language goes with the other members.
  ~ReportGridFrameGuiTest() override {
    m_dialog->Destroy();
    QuilloGuiTest::PumpEvents();
    CLanguageLibrary::SetResourceSource(nullptr);
  }

  // Hands the frame a tool event directly and returns when it has been handled. Nothing asks first
  // whether the command is enabled, so a test can also run Copy where the toolbar might not offer
  // it.
  void RunCommand(int id) {
    wxCommandEvent command(wxEVT_TOOL, id);
    command.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(command);
  }

  // Sends the frame the update event that wxWidgets uses to refresh a tool's state, and reads back
  // the enabling its handler has set in it.
  bool CopyOffered() {
    wxUpdateUIEvent update(CommandIds::kReportCopy);
    update.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(update);
    return update.GetEnabled();
  }

  // SetSelection changes the control without sending an event, so the choice event is sent by
  // hand. The selection is set first, so that a handler sees the same scheme in the control as in
  // the event.
  void PickColorScheme(int scheme) {
    wxCommandEvent choice(wxEVT_CHOICE, CommandIds::kReportColorScheme);
    choice.SetEventObject(m_frame->GetColorSchemeChoice());
    choice.SetInt(scheme);
    m_frame->GetColorSchemeChoice()->SetSelection(scheme);
    m_frame->GetColorSchemeChoice()->ProcessWindowEvent(choice);
  }

  // Sends the mouse's press, moves and release to the window at the points,
  // in its client coordinates, the left button held in between.
  static void Drag(wxWindow& window, wxPoint from, wxPoint to) {
    // A motion event counts as dragging only while it reports a button held, which is why
    // m_leftDown is set for the press and the moves and cleared for the release.
    const auto send = [&window](wxEventType type, wxPoint at, bool down) {
      wxMouseEvent event(type);
      event.SetPosition(at);
      event.m_leftDown = down;
      event.SetEventObject(&window);
      window.ProcessWindowEvent(event);
    };
    send(wxEVT_LEFT_DOWN, from, true);
    // The grid starts dragging where the first move finds the mouse.
    send(wxEVT_MOTION, from, true);
    send(wxEVT_MOTION, to, true);
    send(wxEVT_LEFT_UP, to, false);
    QuilloGuiTest::PumpEvents();
  }

  // Drags the column's heading into the left half of the heading shown at
  // the position, as the user moves a column.
  void DragHeading(int column, int position) {
    // The column is given by its index and the target by its place on screen. The drop point lies
    // 3 pixels past the target's left edge, which is in its left half, so the column lands before
    // the one shown there.
    wxGrid& grid = *m_frame->GetGrid();
    const int y = grid.GetColLabelSize() / 2;
    Drag(*grid.GetGridColLabelWindow(), {LeftOf(grid.GetColPos(column)) + grid.GetColSize(column) / 2, y},
         {LeftOf(position) + 3, y});
  }

  // The left edge of the column shown at the position, in the headings'
  // client coordinates.
  int LeftOf(int position) const {
    // Adds the widths in the order shown, going through GetColAt, so it also holds for a grid that
    // keeps moved columns at their old index. It gives client coordinates only while the grid is
    // not scrolled sideways.
    const wxGrid& grid = *m_frame->GetGrid();
    int left = 0;
    for (int before = 0; before < position; ++before) left += grid.GetColSize(grid.GetColAt(before));
    return left;
  }

  // Reads the labels from left to right by place, not by column index, so a test sees what the
  // user sees whichever way a move is carried out.
  std::vector<wxString> HeadingsShown() const {
    std::vector<wxString> headings;
    const wxGrid& grid = *m_frame->GetGrid();
    for (int position = 0; position < grid.GetNumberCols(); ++position)
      headings.push_back(grid.GetColLabelValue(grid.GetColAt(position)));
    return headings;
  }

  // The form is given the document, the clipboard and the registry from here and must be gone
  // before they are; the destructor sees to that.
  CLanguageLibrary m_language;
  DGDocument m_document;
  WxClipboard m_clipboard;
  // Keeps the grid's layout as the program's registry does.
  CRegistryFile m_registry;
  // Released through Destroy rather than delete. A test that closes the form and opens another has
  // to set both pointers anew, as the destructor destroys whatever form m_dialog names.
  CReportFormDlg* m_dialog = nullptr;
  CReportGridFrame* m_frame = nullptr;
  // A grid's own cell and heading backgrounds, without a scheme.
  std::pair<wxColour, wxColour> m_gridColors;
};

// The first three headings are fixed and the other two come in the order the shapes first bring
// them: the first pump has Cost before Owner. The valve has no cost, so its cell in that column is
// empty.
TEST_F(ReportGridFrameGuiTest, TheGridShowsTheReportsCells) {
  const wxGrid& grid = *m_frame->GetGrid();
  EXPECT_EQ(m_dialog->GetTitle(), "Report Form");
  ASSERT_EQ(grid.GetNumberCols(), 5);
  ASSERT_EQ(grid.GetNumberRows(), 3);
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
  // Rows 0 and 1 of Cost and Owner. The valve's missing cost still takes its place, so the second
  // line starts with a tab; the bytes C3 84 are the Ä in UTF-8.
  m_frame->GetGrid()->SelectBlock(0, 3, 1, 4);
  RunCommand(CommandIds::kReportCopy);
  EXPECT_EQ(m_clipboard.GetData(Clipboard::kUnicodeText), "12\t\xC3\x84nne\n\tBo\n");
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0], LoadResString(TextIds::Shell::kReportCopied));
}

TEST_F(ReportGridFrameGuiTest, CopyIsOfferedOnlyWithASelectedRange) {
  // The selection is cleared first, so that the first answer does not depend on what the grid
  // selects when it opens.
  m_frame->GetGrid()->ClearSelection();
  EXPECT_FALSE(CopyOffered());
  m_frame->GetGrid()->SelectBlock(1, 0, 1, 2);
  EXPECT_TRUE(CopyOffered());
}

TEST_F(ReportGridFrameGuiTest, SeveralRangesAreNotCopied) {
  // The clipboard is filled beforehand, so that a refused copy shows as content left alone and not
  // merely as an empty clipboard.
  ASSERT_TRUE(m_clipboard.SetContent({{Clipboard::kUnicodeText, "kept"}}));
  MessageAnswers answers;
  m_frame->GetGrid()->SelectBlock(0, 0, 0, 0);
  // The last argument adds the block to the selection; without it the second block would replace
  // the first and leave a single range, which may be copied.
  m_frame->GetGrid()->SelectBlock(1, 3, 1, 4, true);
  RunCommand(CommandIds::kReportCopy);
  EXPECT_EQ(m_clipboard.GetData(Clipboard::kUnicodeText), "kept");
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0], LoadResString(TextIds::Shell::kReportCopySeveralRanges));
}

TEST_F(ReportGridFrameGuiTest, AnExportThatCannotBeWrittenNamesItsFileAndReason) {
  TestFolder folder;
  // The folder "missing" is never made, so the file cannot be created and the system's reason is a
  // path that does not exist.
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
  // Neither grouped nor sorted, the grid keeps report order, so the file has to match the text of
  // the unchanged table byte for byte.
  EXPECT_EQ(Platform::ReadFileContent(file), ReportAsText(m_frame->GetTable()));
}

TEST_F(ReportGridFrameGuiTest, GroupingGathersTheRowsUnderACaptionSpanningTheGrid) {
  wxGrid& grid = *m_frame->GetGrid();
  RunCommand(CommandIds::kReportGroup);
  ASSERT_TRUE(m_frame->IsGrouped());
  // Each pair holds a row's first cell and its cost. Two captions and three report rows make five;
  // the second pump moves up from behind the valve to join the first, and a caption has nothing in
  // the cost column.
  const wxString shown[][2] = {
      {"Shape Name: Pump", ""}, {"Pump", "12"}, {"Pump", "7"}, {"Shape Name: Valve", ""}, {"Valve", ""}};
  ASSERT_EQ(grid.GetNumberRows(), 5);
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(grid.GetCellValue(row, 0), shown[row][0]) << row;
    EXPECT_EQ(grid.GetCellValue(row, 3), shown[row][1]) << row;
  }
  int rows = 0;
  int columns = 0;
  // Row 3 is the valve's caption. Asked for the cell a span starts at, GetCellSize gives the rows
  // and columns it covers, here one row across all five columns.
  grid.GetCellSize(3, 0, &rows, &columns);
  EXPECT_EQ(columns, 5) << "a caption spans every column";

  // The same command switches grouping off again, which has to bring back the three rows in report
  // order, with the valve in the middle.
  RunCommand(CommandIds::kReportGroup);
  EXPECT_FALSE(m_frame->IsGrouped());
  ASSERT_EQ(grid.GetNumberRows(), 3);
  EXPECT_EQ(grid.GetCellValue(1, 0), "Valve");
  grid.GetCellSize(1, 0, &rows, &columns);
  EXPECT_EQ(columns, 1) << "no span is left behind";
}

TEST_F(ReportGridFrameGuiTest, GroupedCopiesAndExportsHoldTheRowsInGridOrderWithoutCaptions) {
  RunCommand(CommandIds::kReportGroup);
  MessageAnswers answers;
  // Grid rows 2 to 4 are the second pump, the valve's caption and the valve, which are report rows
  // 2 and 1. The caption inside the range must leave no line in the text.
  m_frame->GetGrid()->SelectBlock(2, 0, 4, 3);
  RunCommand(CommandIds::kReportCopy);
  // The table keeps report order whatever the grid shows, so its rows can be named by their report
  // index. The expected IDs are taken from it, as the document gives them out.
  const ReportTable& table = m_frame->GetTable();
  EXPECT_EQ(m_clipboard.GetData(Clipboard::kUnicodeText), "Pump\t" + Platform::WideToUtf8(table.rows[2][1]) +
                                                              "\t\t7\nValve\t" +
                                                              Platform::WideToUtf8(table.rows[1][1]) + "\t\t\n")
      << "the range starts on a row of the first group and ends after the second group's caption";

  TestFolder folder;
  const std::filesystem::path file = folder.Path() / "grouped.txt";
  ASSERT_TRUE(m_frame->ExportTo(file));
  // The grouped order is both pumps, then the valve: report rows 0, 2 and 1. The expected text is
  // made from a table put together in that order.
  EXPECT_EQ(Platform::ReadFileContent(file),
            ReportAsText({table.headings, {table.rows[0], table.rows[2], table.rows[1]}}));
}

TEST_F(ReportGridFrameGuiTest, EachColorSchemeRecoloursRowsAndHeadingsAndTheDesktopsRestoresTheGrid) {
  // The reference is to the live grid, so each reading below shows the colours of the scheme
  // picked last. The schemes follow one another without a reset, which shows that none leaves
  // colours behind.
  const wxGrid& grid = *m_frame->GetGrid();
  PickColorScheme(2);
  EXPECT_EQ(m_frame->GetColorScheme(), 2);
  EXPECT_EQ(grid.GetCellBackgroundColour(0, 0), wxColour(241, 242, 229)) << "the first row is odd";
  EXPECT_EQ(grid.GetCellBackgroundColour(1, 0), wxColour(218, 222, 185)) << "the second row is even";
  EXPECT_EQ(grid.GetCellTextColour(0, 0), wxColour(10, 72, 0));
  EXPECT_EQ(grid.GetLabelBackgroundColour(), wxColour(205, 180, 163));

  // Row 0 had a colour of its own under the scheme before, so finding the grid's colour here
  // proves it was taken back and not just left unset.
  PickColorScheme(0);
  EXPECT_EQ(grid.GetCellBackgroundColour(0, 0), m_gridColors.first) << "the blue set leaves odd rows alone";
  EXPECT_EQ(grid.GetCellBackgroundColour(1, 0), wxColour(246, 250, 253));

  PickColorScheme(3);
  EXPECT_EQ(grid.GetCellBackgroundColour(1, 0), m_gridColors.first);
  EXPECT_EQ(grid.GetLabelBackgroundColour(), m_gridColors.second);

  // The schemes run from 0 to 3, so 4 is the first index past them; the scheme picked before stays
  // in force.
  m_frame->SetColorScheme(4);
  EXPECT_EQ(m_frame->GetColorScheme(), 3) << "an index outside the schemes is ignored";
}

TEST_F(ReportGridFrameGuiTest, GroupCaptionsTakeTheSchemesGroupColours) {
  // The scheme is picked while there are no captions yet, so the caption rows that grouping adds
  // later have to be given its colours as they appear.
  PickColorScheme(1);
  RunCommand(CommandIds::kReportGroup);
  const wxGrid& grid = *m_frame->GetGrid();
  EXPECT_EQ(grid.GetCellBackgroundColour(0, 0), wxColour(222, 230, 240));
  EXPECT_EQ(grid.GetCellTextColour(0, 0), wxColour(72, 105, 148));
  EXPECT_TRUE(grid.GetCellFont(0, 0).GetWeight() >= wxFONTWEIGHT_BOLD);
}

// Whether the shown colour is the expected one, give or take the steps of
// a gradient.
::testing::AssertionResult Near(const wxColour& shown, const wxColour& expected) {
  // Each channel may be off by up to 14 on its own. Against (189, 214, 242) a pixel of (180, 206,
  // 240) is off by 9, 8 and 2 and passes, while the gradient's other end (154, 194, 237) is off by
  // 35 in red and fails, so the two ends cannot be mistaken for each other.
  const auto apart = [](int a, int b) { return std::abs(a - b); };
  if (apart(shown.Red(), expected.Red()) <= kGradientSlack &&
      apart(shown.Green(), expected.Green()) <= kGradientSlack &&
      apart(shown.Blue(), expected.Blue()) <= kGradientSlack)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << shown.GetAsString(wxC2S_CSS_SYNTAX) << " is not near "
                                       << expected.GetAsString(wxC2S_CSS_SYNTAX);
}

// The point is in the image's own pixels and must lie inside it, as wxImage has no colour to give
// beyond its edges.
wxColour PixelAt(const wxImage& image, wxPoint at) {
  return {image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y)};
}

// The scheme's sets are painted: headings and group captions shade from
// their gradient colour into their background inside their border, the
// row headings along their own angle, and selected rows take their own
// background and border.
TEST_F(ReportGridFrameGuiTest, TheSchemesGradientsAndBordersArePaintedInCellsAndHeadings) {
  wxGrid& grid = *m_frame->GetGrid();
  PickColorScheme(0);
  // The new colours reach the screen only when the grid repaints, so the paint events are handled
  // before the window is captured. Each change of scheme, selection or grouping below is followed
  // by the same step.
  QuilloGuiTest::PumpEvents();
  const wxImage headings = QuilloGuiTest::CaptureWindow(*grid.GetGridColLabelWindow());
  ASSERT_TRUE(headings.IsOk());
  const int middle = grid.GetColSize(1) + grid.GetColSize(1) / 2;  // inside the second heading
  const int height = grid.GetColLabelSize();
  // The border is one solid colour and has to match exactly. The next two samples lie a few pixels
  // inside it, already some steps into the gradient or short of its end, so they are compared
  // through Near.
  EXPECT_EQ(PixelAt(headings, {middle, 0}), wxColour(136, 176, 228)) << "the heading's border";
  EXPECT_TRUE(Near(PixelAt(headings, {middle, 2}), wxColour(189, 214, 242))) << "the gradient's start at the top";
  EXPECT_TRUE(Near(PixelAt(headings, {middle, height - 3}), wxColour(154, 194, 237))) << "the background below";

  const wxImage rowHeadings = QuilloGuiTest::CaptureWindow(*grid.GetGridRowLabelWindow());
  ASSERT_TRUE(rowHeadings.IsOk());
  // The rectangle of grid row 1. Its y is measured from the top of the rows, so it serves for the
  // row headings' window as well as for the cells while the grid is not scrolled.
  const wxRect firstRow = grid.CellToRect(1, 0);
  EXPECT_EQ(PixelAt(rowHeadings, {grid.GetRowLabelSize() / 2, firstRow.y}), wxColour(136, 176, 228));
  EXPECT_TRUE(Near(PixelAt(rowHeadings, {grid.GetRowLabelSize() / 2, firstRow.y + 2}), wxColour(227, 234, 244)));

  grid.SelectRow(1);
  QuilloGuiTest::PumpEvents();
  const wxRect selected = grid.CellToRect(1, 1);
  const wxImage cells = QuilloGuiTest::CaptureWindow(*grid.GetGridWindow());
  ASSERT_TRUE(cells.IsOk());
  // The top edge of the selected cell shows the border of the selected rows' part; the sample
  // after it, 3 pixels above the middle, shows its background.
  EXPECT_EQ(PixelAt(cells, {selected.x + selected.width / 2, selected.y}), wxColour(192, 192, 192));
  EXPECT_EQ(PixelAt(cells, {selected.x + selected.width / 2, selected.y + selected.height / 2 - 3}),
            wxColour(255, 229, 153));
  // Row 1's heading is sampled again below, and while the row is selected its heading can take the
  // selected headings' part instead of the ordinary one.
  grid.ClearSelection();

  // The silver set shades its row headings from left to right.
  PickColorScheme(1);
  QuilloGuiTest::PumpEvents();
  const wxImage silver = QuilloGuiTest::CaptureWindow(*grid.GetGridRowLabelWindow());
  // Both samples lie at half the row's height, near the left and the right edge, so a difference
  // between them can only come from shading across the heading and not down it.
  const int y = firstRow.y + firstRow.height / 2;
  EXPECT_TRUE(Near(PixelAt(silver, {2, y}), wxColour(244, 245, 248)));
  EXPECT_TRUE(Near(PixelAt(silver, {grid.GetRowLabelSize() - 3, y}), wxColour(215, 218, 227)));

  RunCommand(CommandIds::kReportGroup);
  QuilloGuiTest::PumpEvents();
  // The caption spans the grid; its right end is clear of its text, and
  // the current cell's frame lies on its edges.
  const wxRect caption = grid.CellToRect(0, 0);
  const wxImage grouped = QuilloGuiTest::CaptureWindow(*grid.GetGridWindow());
  const int x = caption.GetRight() - 8;
  // Three pixels below the caption's top the gradient is still near its white start, and four
  // above its bottom it has nearly reached the background.
  EXPECT_TRUE(Near(PixelAt(grouped, {x, caption.y + 3}), wxColour(255, 255, 255)));
  EXPECT_TRUE(Near(PixelAt(grouped, {x, caption.GetBottom() - 4}), wxColour(222, 230, 240)));
}

TEST_F(ReportGridFrameGuiTest, AClickOnAHeadingSortsByItsColumnAndASecondTheOtherWay) {
  wxGrid& grid = *m_frame->GetGrid();
  // The sort event goes straight to the handlers, with row -1 as it concerns a heading. The grid's
  // own handling of a click is passed by, so the sorting column and direction checked below must
  // have been set by the form's handler.
  const auto clickHeading = [&](int column) {
    wxGridEvent click(grid.GetId(), wxEVT_GRID_COL_SORT, &grid, -1, column);
    grid.ProcessWindowEvent(click);
  };
  const auto costs = [&] {
    std::vector<wxString> shown;
    for (int row = 0; row < grid.GetNumberRows(); ++row) shown.push_back(grid.GetCellValue(row, 3));
    return shown;
  };
  clickHeading(3);
  // Compared as text "12" would come before "7"; by value it is the other way round, and the empty
  // cell, being no number, follows both.
  EXPECT_EQ(costs(), (std::vector<wxString>{"7", "12", ""})) << "numbers by value, before the empty cell";
  EXPECT_EQ(grid.GetSortingColumn(), 3);
  EXPECT_TRUE(grid.IsSortOrderAscending());
  clickHeading(3);
  // Descending turns the whole order round, so the empty cell comes first and not last again.
  EXPECT_EQ(costs(), (std::vector<wxString>{"", "12", "7"}));
  EXPECT_FALSE(grid.IsSortOrderAscending());

  TestFolder folder;
  const std::filesystem::path file = folder.Path() / "sorted.txt";
  ASSERT_TRUE(m_frame->ExportTo(file));
  const ReportTable& table = m_frame->GetTable();
  // With the costs shown as empty, 12 and 7, the grid holds report rows 1, 0 and 2, and the file
  // has to list them so.
  EXPECT_EQ(Platform::ReadFileContent(file),
            ReportAsText({table.headings, {table.rows[1], table.rows[0], table.rows[2]}}))
      << "the export follows the sorted grid";
}

// A heading dragged elsewhere moves its column; grouping stays by the
// names, and copies and exports hold the columns as they are shown.
TEST_F(ReportGridFrameGuiTest, AHeadingDraggedMovesItsColumnAndWhatIsWrittenFollows) {
  wxGrid& grid = *m_frame->GetGrid();
  // Drags Cost, the fourth heading, to the front. Afterwards the grid's column indices follow the
  // new places, so index 0 is Cost, and the sizes and cells below are read by the new index.
  DragHeading(3, 0);
  EXPECT_EQ(HeadingsShown(), (std::vector<wxString>{"Cost", "Shape Name", "ID", "Text", "Owner"}));
  // Each entry is the table's column shown at that place: Cost is column 3 of the table and now
  // stands first, with the others behind it in their old order.
  EXPECT_EQ(m_frame->GetColumnsShown(), (std::vector<int>{3, 0, 1, 2, 4}));
  EXPECT_EQ(grid.GetColSize(0), 120);
  EXPECT_EQ(grid.GetColSize(3), 200) << "the text column keeps its width";
  // Index 2 is now the ID. Dropped in the left half of Owner's heading at place 4, it lands before
  // Owner, and Text moves one place to the left.
  DragHeading(2, 4);
  EXPECT_EQ(HeadingsShown(), (std::vector<wxString>{"Cost", "Shape Name", "Text", "ID", "Owner"}));

  MessageAnswers answers;
  grid.SelectBlock(0, 0, 0, 1);
  RunCommand(CommandIds::kReportCopy);
  EXPECT_EQ(m_clipboard.GetData(Clipboard::kUnicodeText), "12\tPump\n");

  TestFolder folder;
  const std::filesystem::path file = folder.Path() / "moved.txt";
  ASSERT_TRUE(m_frame->ExportTo(file));
  // The table itself keeps its columns as built, so the expected text is made by picking them in
  // the order shown: Cost, Shape Name, Text, ID, Owner.
  EXPECT_EQ(Platform::ReadFileContent(file), ReportAsText(ReportColumnsShown(m_frame->GetTable(), {3, 0, 2, 1, 4})));

  RunCommand(CommandIds::kReportGroup);
  // Groups are still formed by the shape name, which is the table's first column though no longer
  // the grid's. The caption is put in the first cell shown because its span starts there, above
  // the costs.
  EXPECT_EQ(grid.GetCellValue(0, 0), "Shape Name: Pump") << "the caption leads the row as shown";
  EXPECT_EQ(grid.GetCellValue(1, 0), "12");
  EXPECT_EQ(grid.GetCellValue(2, 1), "Pump");
}

// Headings that move still sort when clicked without moving.
TEST_F(ReportGridFrameGuiTest, AMovedColumnKeepsItsSortMark) {
  wxGrid& grid = *m_frame->GetGrid();
  wxWindow& headings = *grid.GetGridColLabelWindow();
  const wxPoint cost(LeftOf(3) + grid.GetColSize(3) / 2, grid.GetColLabelSize() / 2);
  // Two presses and releases at one point, with no move between them, have to count as two clicks
  // and not as the start of a drag. Real mouse events are used because telling the two apart is
  // the grid's part of the work.
  for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
    wxMouseEvent click(type);
    click.SetPosition(cost);
    click.m_leftDown = type == wxEVT_LEFT_DOWN;
    click.SetEventObject(&headings);
    headings.ProcessWindowEvent(click);
  }
  ASSERT_EQ(grid.GetSortingColumn(), 3);
  ASSERT_FALSE(grid.IsSortOrderAscending()) << "the second click sorts the other way";
  DragHeading(3, 0);
  // The mark has to go with the column: Cost was index 3 and is index 0 after the move. A mark
  // left at 3 would point at Text.
  EXPECT_EQ(grid.GetSortingColumn(), 0);
  EXPECT_FALSE(grid.IsSortOrderAscending());
  EXPECT_EQ(grid.GetCellValue(0, 0), "") << "still sorted by the cost, the other way";
}

TEST_F(ReportGridFrameGuiTest, TheRowHeaderSelectsWholeRows) {
  wxGrid& grid = *m_frame->GetGrid();
  EXPECT_EQ(grid.GetRowLabelSize(), CReportGridFrame::kRowHeaderWidth);
  EXPECT_EQ(grid.GetRowLabelValue(1), "") << "rows are marked, not numbered";
  grid.ClearSelection();
  // A point in the row headings halfway down grid row 1, found by passing the whole height of row
  // 0. Pressing and releasing there without travel is a click.
  const wxPoint valve(CReportGridFrame::kRowHeaderWidth / 2, grid.GetRowSize(0) + grid.GetRowSize(1) / 2);
  Drag(*grid.GetGridRowLabelWindow(), valve, valve);
  // The last column is in the selection, so the click took the whole row, and row 0 has stayed out
  // of it.
  EXPECT_TRUE(grid.IsInSelection(1, 4));
  EXPECT_FALSE(grid.IsInSelection(0, 0));
  MessageAnswers answers;
  RunCommand(CommandIds::kReportCopy);
  // The valve has neither text nor cost. Both empty cells keep their place, which makes three tabs
  // between the ID and the owner.
  EXPECT_EQ(m_clipboard.GetData(Clipboard::kUnicodeText),
            "Valve\t" + Platform::WideToUtf8(m_frame->GetTable().rows[1][1]) + "\t\t\tBo\n");
}

// The layout goes to the registry when the form closes and comes back in
// the next form, whatever shape data the next document has.
TEST_F(ReportGridFrameGuiTest, TheColumnLayoutIsKeptForTheNextForm) {
  // Owner goes to the second place. Shape Name stays at index 0, so the width set next is still
  // its own.
  DragHeading(4, 1);
  m_frame->GetGrid()->SetColSize(0, 77);
  m_dialog->Destroy();
  // The layout is stored as the form goes, and Destroy only schedules that, so the events have to
  // be handled before the registry is read.
  QuilloGuiTest::PumpEvents();
  EXPECT_EQ(LoadReportGridLayout(m_registry),
            (std::vector<ReportColumnLayout>{
                {L"Shape Name", 77}, {L"Owner", 120}, {L"ID", 60}, {L"Text", 200}, {L"Cost", 120}}));

  // This document is a local and ends before the fixture does, so the form over it is destroyed
  // and its events are pumped further down, while the document still exists.
  DGDocument other;
  DGPage* page = other.AppendPage(L"Yard");
  AddShapeWithData(*page, *page->GetActiveLayer(), L"Gate", {{L"Height", L"2"}, {L"Owner", L"Cy"}});
  m_dialog = new CReportFormDlg(nullptr, &other, m_clipboard, &m_registry);
  m_frame = m_dialog->GetFrame();
  // Columns are matched by heading. Owner takes its stored second place, Height has no stored
  // place and comes last, and Cost, which this document lacks, is not shown.
  EXPECT_EQ(HeadingsShown(), (std::vector<wxString>{"Shape Name", "Owner", "ID", "Text", "Height"}));
  EXPECT_EQ(m_frame->GetGrid()->GetColSize(0), 77);
  EXPECT_EQ(m_frame->GetGrid()->GetCellValue(0, 1), "Cy");
  m_dialog->Destroy();
  QuilloGuiTest::PumpEvents();
  // Opened over the fixture's document again, for which Cost must have stayed in the stored layout
  // although the form closed last never showed it. It also leaves the fixture's destructor a live
  // form to destroy.
  m_dialog = new CReportFormDlg(nullptr, &m_document, m_clipboard, &m_registry);
  m_frame = m_dialog->GetFrame();
  EXPECT_EQ(HeadingsShown(), (std::vector<wxString>{"Shape Name", "Owner", "ID", "Text", "Cost"}))
      << "the cost keeps its place after the columns shown without it";
}

// Looks through the program's top-level windows for a print preview. One that is already being
// deleted is passed over, so nullptr means that no live preview is left, which is what the tests
// wait for after closing one.
wxPreviewFrame* ShownReportPreview() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* preview = dynamic_cast<wxPreviewFrame*>(window); preview && !preview->IsBeingDeleted()) return preview;
  return nullptr;
}

TEST_F(ReportGridFrameGuiTest, ThePrintPreviewShowsTheGridUntilItIsClosed) {
  RunCommand(CommandIds::kReportPrintPreview);
  wxPreviewFrame* preview = ShownReportPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(m_frame->IsPreviewing());
  EXPECT_EQ(preview->GetParent(), m_dialog);
  preview->Close(true);
  // Closing a frame deletes it only later, in the event loop, so the form may learn of the end of
  // the preview only while events are handled.
  QuilloGuiTest::PumpEventsUntil([] { return ShownReportPreview() == nullptr; });
  EXPECT_FALSE(m_frame->IsPreviewing());
}

// Notes the report rows of the form the view opens and closes it.
class ReportFormAnswer : public QuilloGuiTest::ScriptedDialogs {
 public:
  ReportFormAnswer() {
    // The rows are copied out while the form is at hand, so that the test can compare them after
    // the command has returned.
    Answer<CReportFormDlg>([this](CReportFormDlg& form) {
      rows = form.GetFrame()->GetTable().rows;
      return wxID_OK;
    });
  }
  std::vector<std::vector<std::wstring>> rows;
};

// Runs commands of a shown view instead of building the form itself, so the way from the view's
// command to the form is tested too. Only the language is added here, installed for the length of
// the test and taken away before m_language ends.
class ReportFormCommandTest : public ShownViewFixture {
 protected:
  ReportFormCommandTest() {
    EXPECT_TRUE(m_language.Load(CLanguageLibrary::PathOf(L"en")));
    CLanguageLibrary::SetResourceSource(&m_language);
  }
  ~ReportFormCommandTest() override { CLanguageLibrary::SetResourceSource(nullptr); }

  CLanguageLibrary m_language;
};

TEST_F(ReportFormCommandTest, TheViewsCommandOpensTheFormOverItsDocument) {
  DGPage* page = document.AppendPage(L"Plant");
  const DGRect& pump = AddShapeWithData(*page, *page->GetActiveLayer(), L"Pump", {{L"Cost", L"12"}});
  Show("report form");
  // The answer has to be in place before the command runs, as the form opened by it is modal and
  // would otherwise wait for a user.
  ReportFormAnswer answer;
  Run(CommandIds::kReportForm);
  EXPECT_EQ(answer.Opened<CReportFormDlg>(), 1);
  // One shape with one field gives one row of four cells: the name, the ID, the text, empty here,
  // and the cost. The ID is read from the shape, as the document gives it out.
  EXPECT_EQ(answer.rows,
            (std::vector<std::vector<std::wstring>>{{L"Pump", std::to_wstring(pump.GetID()), L"", L"12"}}));
}

// Runs the report form modally and, inside its loop, opens the print
// preview above it, closes the preview again and ends the form.
class ModalPreviewRun : public QuilloGuiTest::ScriptedDialogs {
 public:
  ModalPreviewRun() {
    WhileShown<CReportFormDlg>([this](CReportFormDlg& form) {
      CReportGridFrame& frame = *form.GetFrame();
      // The preview is looked up only if the frame reports that it opened one, and the steps after
      // it allow for none, so a failure ends as a false flag and not in a crash.
      wxPreviewFrame* preview = frame.ShowPrintPreview() ? ShownReportPreview() : nullptr;
      previewShown = preview && frame.IsPreviewing() && preview->IsShown();
      if (preview) preview->Close(true);
      // Pumps inside the form's own modal loop until the preview is gone. Only then is the frame
      // asked again, as it may go on previewing until the closed window has been deleted.
      QuilloGuiTest::PumpEventsUntil([] { return ShownReportPreview() == nullptr; });
      previewEnded = !frame.IsPreviewing();
      // The command that opened the form returns only when its modal loop ends, so this has to be
      // reached whether or not the preview worked.
      form.EndModal(wxID_OK);
    });
  }
  // Both flags start false, so the test also fails when the form never opens and the steps above
  // never run.
  bool previewShown = false;
  bool previewEnded = false;
};

TEST_F(ReportFormCommandTest, ThePrintPreviewOpensAboveTheModalFormAndClosesBackToIt) {
  DGPage* page = document.AppendPage(L"Plant");
  AddShapeWithData(*page, *page->GetActiveLayer(), L"Pump", {{L"Cost", L"12"}});
  Show("report preview");
  ModalPreviewRun run;
  // Returns once the script has ended the form, so the flags below are final when they are read.
  Run(CommandIds::kReportForm);
  EXPECT_TRUE(run.previewShown);
  EXPECT_TRUE(run.previewEnded);
}

}  // namespace
