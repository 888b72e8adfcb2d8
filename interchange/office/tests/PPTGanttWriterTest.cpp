// The Gantt chart writer: the group of plain shapes laid out by the
// chart's drawing layout, checked by the shapes' boxes and points in
// document pixels.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interchange/office/tests/PPTWriterTestSupport.h"
#include "model/testing/HeadlessView.h"
#include "pdf/tests/GanttChartFixture.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace ppt_test {
namespace {

// Checks the Gantt chart as the group of plain shapes the writer makes of it. Write exports a
// chart into an emptied tree, and the helpers read the result back as names, boxes and path
// points, which the tests compare with positions worked out from the chart's layout. Slide
// measures are in EMU, 7600 to a document pixel, so 2204000 reads as 290, the width of the table
// left of the time scale. A test that changes the chart must call Write again before it looks at
// the shapes.
constexpr int kEmu = 7600;

// The numbers of EMU text in document pixels.
std::string Pixels(const std::string& emu) {
  // A value that is no whole number of pixels keeps its EMU figure and gets the ending "emu". It
  // then fails any comparison with pixel text, and a test can search for the ending. Text without
  // a number makes stoll throw.
  const long long value = std::stoll(emu);
  return value % kEmu == 0 ? std::to_string(value / kEmu) : emu + "emu";
}

class PPTGanttWriter : public export_test::GanttChartTest, public SlideWriting {
 protected:
  // The chart's top left corner at the slide's, so that the shapes'
  // offsets are chart pixels.
  DGGantt& Chart() {
    DGGantt& chart = TwoWeekChart();
    Place(chart, 0, 0, export_test::kChartWidth, export_test::kChartHeight);
    return chart;
  }

  // Reads the direct children of the group in the order they were written, which several tests
  // rely on when they take the first or last shape. Without a group the list is empty.
  std::vector<Node*> Shapes() {
    std::vector<Node*> shapes;
    Node* group = tree->first_node("p:grpSp");
    for (Node* child = group ? group->first_node() : nullptr; child; child = child->next_sibling())
      if (Name(child) == "p:sp" || Name(child) == "p:pic") shapes.push_back(child);
    return shapes;
  }

  // "name x,y w,h" of every shape, in document pixels.
  std::vector<std::string> Boxes(const std::string& prefix = "") {
    std::vector<std::string> boxes;
    for (Node* shape : Shapes()) {
      const std::string name = Attr(At(shape, "p:nvSpPr/p:cNvPr"), "name");
      if (!name.starts_with(prefix)) continue;
      Node* xfrm = At(shape, "p:spPr/a:xfrm");
      boxes.push_back(name + " " + Pixels(Attr(At(xfrm, "a:off"), "x")) + "," + Pixels(Attr(At(xfrm, "a:off"), "y")) +
                      " " + Pixels(Attr(At(xfrm, "a:ext"), "cx")) + "," + Pixels(Attr(At(xfrm, "a:ext"), "cy")));
    }
    return boxes;
  }

  // The points of each path of the shape, in document pixels.
  static std::vector<std::string> Paths(Node* shape) {
    // One text for each path, with points counted from the shape's own corner. Steps without a
    // point, such as a close, add nothing, so an open and a closed outline read the same.
    std::vector<std::string> paths;
    for (Node* path : Children(At(shape, "p:spPr/a:custGeom/a:pathLst"), "a:path")) {
      std::string points;
      for (Node* step = path->first_node(); step; step = step->next_sibling()) {
        Node* pt = step->first_node("a:pt");
        if (pt) points += (points.empty() ? "" : " ") + Pixels(Attr(pt, "x")) + "," + Pixels(Attr(pt, "y"));
      }
      paths.push_back(points);
    }
    return paths;
  }

  // The counter goes down only when the name matches, because the test on the left is decided
  // first. With nth at 1 the first match is passed over and the second returned.
  Node* ShapeNamed(const std::string& name, size_t nth = 0) {
    for (Node* shape : Shapes())
      if (Attr(At(shape, "p:nvSpPr/p:cNvPr"), "name") == name && nth-- == 0) return shape;
    return nullptr;
  }

  // Diamonds, summary bars, priority marks, toggle boxes and links share the name "lines". Tests
  // tell them apart by their order or their placement.
  std::vector<Node*> Lines() {
    std::vector<Node*> lines;
    for (Node* shape : Shapes())
      if (Attr(At(shape, "p:nvSpPr/p:cNvPr"), "name") == "lines") lines.push_back(shape);
    return lines;
  }

  // The tree is emptied, but the writer is not reset: shape IDs and image numbers run on from one
  // call to the next.
  void Write(DGGantt& chart) {
    tree->remove_all_nodes();
    writer.ExportGantt(&chart, tree, {});
  }
};

TEST_F(PPTGanttWriter, TheGroupCarriesTheChartAndItsShapesTakeTheNextIds) {
  DGGantt& chart = Chart();
  chart.SetName8("Plan");
  // The counter holds the last ID given out, so the first shape inside the group gets 501. The
  // group does not draw on it and carries the chart's own ID.
  writer.m_nShapeId = 500;
  Write(chart);
  Node* group = tree->first_node("p:grpSp");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(Attrs(At(group, "p:nvGrpSpPr/p:cNvPr")), "id=" + std::to_string(chart.GetID()) + " name=Plan");
  EXPECT_EQ(ChildNames(At(group, "p:nvGrpSpPr")), "p:cNvPr p:cNvGrpSpPr p:nvPr");
  const std::vector<Node*> shapes = Shapes();
  ASSERT_FALSE(shapes.empty());
  for (size_t i = 0; i < shapes.size(); ++i)
    EXPECT_EQ(Attr(shapes[i]->first_node()->first_node("p:cNvPr"), "id"), std::to_string(501 + i));
}

TEST_F(PPTGanttWriter, HeaderBoxesSplitTheTitleIntoTwoTiers) {
  DGGantt& chart = Chart();
  // Writes the chart anew at each call and keeps the first three boxes: the table's title, then
  // the upper and lower tier of the scale. The limit keeps a chart with fewer boxes from being
  // read past its end.
  const auto Headers = [&] {
    Write(chart);
    const std::vector<std::string> boxes = Boxes();
    return std::vector<std::string>(boxes.begin(), boxes.begin() + std::min<size_t>(3, boxes.size()));
  };
  // 14 cells of 22 make the time scale 308 wide, right of a table 290 wide.
  EXPECT_EQ(Headers(), (std::vector<std::string>{"rect 0,0 290,40", "rect 290,0 308,20", "rect 290,20 308,20"}));
  // An odd height cannot be halved evenly: the upper tier takes 13 and the lower starts there with
  // the 12 left.
  chart.TitleHeight = 25;
  EXPECT_EQ(Headers(), (std::vector<std::string>{"rect 0,0 290,25", "rect 290,0 308,13", "rect 290,13 308,12"}));
}

TEST_F(PPTGanttWriter, TheScaleIsLabelledPerTierAndNonWorkingDaysAreShaded) {
  DGGantt& chart = Chart();
  Write(chart);
  // The scale's labels: dates and day numbers (the cells hold words).
  std::vector<Node*> labelShapes;
  std::vector<std::string> labels;
  for (Node* shape : Shapes()) {
    Node* text = At(shape, "p:txBody/a:p/a:r/a:t");
    const std::string value = text ? std::string(text->value(), text->value_size()) : "";
    // Only texts made of digits and slashes pass, which drops the words in the table's cells and
    // the shapes without text.
    if (value.empty() || value.find_first_not_of("0123456789/") != std::string::npos) continue;
    labelShapes.push_back(shape);
    labels.push_back(value);
  }
  // Two week labels of the upper tier come first, then fourteen day labels of the lower one.
  ASSERT_EQ(labels.size(), 16u);
  EXPECT_EQ(labels[0], "2024/1/1");
  EXPECT_EQ(labels[1], "2024/1/8");
  EXPECT_EQ(labels[2], "1");
  EXPECT_EQ(labels[15], "14");
  // In pixels the first label is at 290,0 and measures 154 by 20, a week of seven cells of 22. The
  // first day label is at 290,20 and is one cell wide.
  EXPECT_EQ(Placement(labelShapes[0]), "2204000,0 1170400,152000");
  EXPECT_EQ(Placement(labelShapes[2]), "2204000,152000 167200,152000");
  const int upper = std::stoi(Attr(At(labelShapes[0], "p:txBody/a:p/a:r/a:rPr"), "sz"));
  const int lower = std::stoi(Attr(At(labelShapes[2], "p:txBody/a:p/a:r/a:rPr"), "sz"));
  EXPECT_EQ(upper - lower, 2 * 76) << "the lower tier is two points smaller";

  // Saturday 6 and Sunday 7, Saturday 13 and Sunday 14 January 2024.
  std::vector<std::string> shades;
  // A shade is one cell wide and runs from below the title, at 40, over four rows of 30. Saturday
  // the 6th is the sixth day, so its shade starts at 290 + 5 * 22 = 400; the 13th starts at 290 +
  // 12 * 22 = 554.
  for (const std::string& box : Boxes("rect"))
    if (box.find(",40 22,120") != std::string::npos) shades.push_back(box);
  EXPECT_EQ(shades, (std::vector<std::string>{"rect 400,40 22,120", "rect 422,40 22,120", "rect 554,40 22,120",
                                              "rect 576,40 22,120"}));

  chart.Columns.erase(chart.Columns.begin() + 1);
  Write(chart);
  for (Node* shape : Shapes()) {
    Node* text = At(shape, "p:txBody/a:p/a:r/a:t");
    EXPECT_FALSE(text && std::string(text->value(), text->value_size()).starts_with("2024/"))
        << "without a task name column the scale has no font";
  }
  EXPECT_TRUE(Boxes("rect 400,40 22,120").empty());
}

TEST_F(PPTGanttWriter, BarsMilestonesSummariesAndProgressFollowTheLayout) {
  DGGantt& chart = Chart();
  // Bar positions count from the left edge of the scale. This bar runs from -10 to 66, so 66
  // pixels remain, starting at 290.
  chart.Tasks[0]->Bar.X = -10;
  chart.Tasks[0]->Bar.Width = 76;
  Write(chart);
  const std::vector<std::string> boxes = Boxes("rect");
  // The bar cut at the scale's left edge, and its progress of 30 less the
  // 10 cut away, one pixel inside and one narrower.
  EXPECT_NE(std::find(boxes.begin(), boxes.end(), "rect 290,50 66,10"), boxes.end());
  EXPECT_NE(std::find(boxes.begin(), boxes.end(), "rect 291,51 19,9"), boxes.end());

  const std::vector<Node*> lines = Lines();
  ASSERT_GE(lines.size(), 2u);
  // The diamond is 12 by 12 and sits in the second row, which runs from 70 to 100: its middle is
  // at 79 + 6 = 85.
  EXPECT_EQ(Placement(lines[0]), std::to_string(372 * kEmu) + "," + std::to_string(79 * kEmu) + " 91200,91200");
  EXPECT_EQ(Paths(lines[0]), (std::vector<std::string>{"0,6 6,0 12,6 6,12"}));
  // The summary bar drawn at half height with tips reaching below its box.
  EXPECT_EQ(Placement(lines[1]), std::to_string(400 * kEmu) + "," + std::to_string(110 * kEmu) + " 912000,38000");
  EXPECT_EQ(Paths(lines[1]), (std::vector<std::string>{"0,0 120,0 120,11 114,5 6,5 0,11"}));

  chart.Tasks[1]->Bar.X = -7;
  Write(chart);
  EXPECT_NE(Placement(Lines()[0]), std::to_string(283 * kEmu) + "," + std::to_string(79 * kEmu) + " 91200,91200");
  // The diamond is centred on the bar's start, so it begins at 290 - 5 - 6 = 279. It is written
  // whole, although it hangs over the left edge of the scale.
  chart.Tasks[1]->Bar.X = -5;
  Write(chart);
  EXPECT_EQ(Placement(Lines()[0]), std::to_string(279 * kEmu) + "," + std::to_string(79 * kEmu) + " 91200,91200");
}

TEST_F(PPTGanttWriter, PriorityMarksFillAsManyAsThePriorityAndFitTheColumn) {
  DGGantt& chart = Chart();
  // The marks of the first row, in the priority column.
  const auto Marks = [&] {
    // The marks of one cell share the cell's corner as their offset, so they are counted by
    // placement. The column's position is asked for at each call, because the test moves the
    // column; 304000 is 40 pixels, the top of the first row.
    const std::string row =
        std::to_string(static_cast<int>(chart.GetColPosX(DGGantt::kPriorityColumn)) * kEmu) + ",304000 ";
    int all = 0, empty = 0;
    for (Node* shape : Lines())
      if (Placement(shape).starts_with(row)) {
        ++all;
        if (At(shape, "p:spPr/a:noFill")) ++empty;
      }
    return std::make_pair(all, empty);
  };
  Write(chart);
  // Five marks with two of them empty leave three filled for this task.
  EXPECT_EQ(Marks(), std::make_pair(5, 2));
  chart.Columns[2]->Width = 40;
  // The first column gains the 40 pixels the priority column has just lost, so the table stays 290
  // wide and only the room for marks changes.
  chart.Columns[0]->Width += 40;
  Write(chart);
  EXPECT_EQ(Marks().first, 2);
}

TEST_F(PPTGanttWriter, ASummarysToggleBoxShowsAPlusWhenCollapsed) {
  DGGantt& chart = Chart();
  const auto Toggle = [&]() -> std::vector<std::string> {
    // The box is 8 by 8 at 44,111, which centres it in the third row, from 100 to 130. If no shape
    // lies there, the empty list returned fails the comparison.
    for (Node* shape : Lines())
      if (Placement(shape) == std::to_string(44 * kEmu) + "," + std::to_string(111 * kEmu) + " 60800,60800")
        return Paths(shape);
    return {};
  };
  Write(chart);
  EXPECT_EQ(Toggle(), (std::vector<std::string>{"0,0 8,0 8,8 0,8", "2,4 6,4", "4,2 4,6"}));
  // An expanded summary shows a minus: the frame and the level stroke stay, and only the upright
  // stroke from 4,2 to 4,6 goes.
  chart.Tasks[2]->Collapsed = false;
  Write(chart);
  EXPECT_EQ(Toggle(), (std::vector<std::string>{"0,0 8,0 8,8 0,8", "2,4 6,4"}));
}

TEST_F(PPTGanttWriter, LinksTakeTheShortRouteWithRoomAndClimbAboveTheSuccessorWithout) {
  DGGantt& chart = Chart();
  Write(chart);
  // The first bar ends at 290 + 66 = 356 and the diamond starts at 372, only 16 further on. The
  // line steps out by 6, goes down to 65, then to the diamond's middle at 85. The point at 362,65
  // comes twice because the sideways stretch there has no length.
  EXPECT_EQ(Paths(Lines().back()), (std::vector<std::string>{"356,55 362,55 362,65 362,65 362,85 372,85"}));
  // The links form one shape as large as the chart, 598 by 160, so their points can be read as
  // chart pixels.
  EXPECT_EQ(Placement(Lines().back()), "0,0 4544800,1216000");
  // The diamond now starts at 290 + 120 - 6 = 404, 48 pixels after the bar. That is room enough to
  // step out by 20 and go straight down to the middle of the second row.
  chart.Tasks[1]->Bar.X = 120;
  Write(chart);
  EXPECT_EQ(Paths(Lines().back()), (std::vector<std::string>{"356,55 376,55 376,85 404,85"}));
  chart.Links.push_back({1, 99});
  Write(chart);
  EXPECT_EQ(Paths(Lines().back()), (std::vector<std::string>{"356,55 376,55 376,85 404,85"}))
      << "a link to a missing task is left out";
}

TEST_F(PPTGanttWriter, TheGridIsOneShapeWithTheRowLinesTwiceAndHiddenRowsCounted) {
  DGGantt& chart = Chart();
  // The hidden row still takes its place: the border below is 160 high, a title of 40 and four
  // rows of 30.
  chart.Tasks[1]->Hidden = true;
  Write(chart);
  Node* border = ShapeNamed("border");
  ASSERT_NE(border, nullptr);
  EXPECT_EQ(Placement(border), "0,0 4544800,1216000");
  const std::vector<std::string> paths = Paths(border);
  const std::vector<std::string> rows = {"0,40 598,40", "0,70 598,70", "0,100 598,100"};
  // The paths in order are the line between the two tiers, three row lines, one week divider, 13
  // day dividers, four column edges and the row lines again. The positions used below follow from
  // these counts.
  ASSERT_EQ(paths.size(), 1 + 3 + 1 + 13 + 4 + 3u);
  EXPECT_EQ(paths[0], "290,20 598,20");
  EXPECT_EQ(std::vector<std::string>(paths.begin() + 1, paths.begin() + 4), rows);
  // The week divider stands after seven cells, at 290 + 7 * 22 = 444, and crosses the upper tier
  // only. The first day divider, at 290 + 22 = 312, crosses the lower one.
  EXPECT_EQ(paths[4], "444,20 444,0");
  EXPECT_EQ(paths[5], "312,20 312,40");
  EXPECT_EQ(std::vector<std::string>(paths.begin() + 18, paths.begin() + 22),
            (std::vector<std::string>{"40,0 40,160", "160,0 160,160", "240,0 240,160", "290,0 290,160"}));
  EXPECT_EQ(std::vector<std::string>(paths.end() - 3, paths.end()), rows);
  // The path's width and height equal the shape's size in EMU, so points need no scaling. Without
  // a fill the grid cannot cover what lies beneath it.
  for (Node* path : Children(At(border, "p:spPr/a:custGeom/a:pathLst"), "a:path"))
    ASSERT_EQ(Attrs(path), "w=4544800 h=1216000 fill=none");
  // The hidden milestone has no diamond.
  EXPECT_NE(Placement(Lines()[0]), std::to_string(372 * kEmu) + "," + std::to_string(79 * kEmu) + " 91200,91200");
  EXPECT_EQ(Boxes().back(), "lines 0,0 598,160") << "the outline and then the links come last";
}

// A window whose desktop gives an icon for every file type but PDF.
class IconHost : public HeadlessViewHost {
 public:
  // Notes each name asked for, even when it gives no icon, so that a test can check the questions
  // as well as the pictures.
  std::shared_ptr<Gdiplus::Bitmap> GetFileTypeIcon(const std::wstring& fileName) override {
    asked.push_back(fileName);
    return fileName.ends_with(L".pdf") ? nullptr : std::make_shared<Gdiplus::Bitmap>(16, 16);
  }
  std::vector<std::wstring> asked;
};

class IconView : public DGView {
 public:
  IconView() : DGView(&host) {}
  bool SetPreShapeFmt(ShapeFormat& /*format*/, unsigned /*lockWord*/, int /*mode*/) override { return false; }
  IconHost host;
};

TEST_F(PPTGanttWriter, LinksOfATaskShowTheirFileTypesIconsAsPicturesThatFollowTheLink) {
  DGGantt& chart = Chart();
  // The file link is put between two web links so that the one without an icon leaves a gap that
  // shows in the placement of the last.
  AddWebLink(*chart.Tasks[0], L"https://example.org/plan");
  DGHyperLink* file = chart.Tasks[0]->HyperLinks.AutoAddHyperLink();
  file->Type = DGHyperLink::kFile;
  file->Address = L"/tmp/report.pdf";
  AddWebLink(*chart.Tasks[0], L"https://example.org/more");

  Write(chart);
  EXPECT_TRUE(Children(tree->first_node("p:grpSp"), "p:pic").empty()) << "no window, no icons";

  IconView window;
  DGView* own = document.GetDGView();
  document.SetDGView(&window);
  Write(chart);
  // The window is local to this test, so the document gets its own view back right after the
  // export. This comes before the checks because a failed ASSERT leaves the test at once.
  document.SetDGView(own);
  // The host is asked about a made-up name with the link's file type, not the real address. Web
  // links count as html.
  EXPECT_EQ(window.host.asked, (std::vector<std::wstring>{L"test.html", L"test.pdf", L"test.html"}));
  const std::vector<Node*> pictures = Children(tree->first_node("p:grpSp"), "p:pic");
  ASSERT_EQ(pictures.size(), 2u);
  // 2 right of the link column's edge at 240, centred in the row at 40 of
  // 30; the PDF's square stays empty.
  EXPECT_EQ(Placement(pictures[0]), "1839200,357200 121600,121600");
  EXPECT_EQ(Placement(pictures[1]), "2112800,357200 121600,121600");
  for (Node* picture : pictures) {
    EXPECT_NE(At(picture, "p:nvPicPr/p:cNvPr/a:hlinkClick"), nullptr) << "the picture follows its link";
    EXPECT_EQ(Attr(At(picture, "p:spPr/a:prstGeom"), "prst"), "rect");
  }
  // Files are numbered by the pictures written, so the PDF link uses up no number.
  EXPECT_TRUE(std::filesystem::is_regular_file(MediaDir() / "image1.png"));
  EXPECT_TRUE(std::filesystem::is_regular_file(MediaDir() / "image2.png"));
}

TEST_F(PPTGanttWriter, NothingIsWrittenForAHiddenChartOrOutsideADocument) {
  DGGantt& chart = Chart();
  rapidxml::xml_document<> other;
  // The node is allocated from another document but never attached to it, so it has no document
  // above it.
  Node* loose = other.allocate_node(rapidxml::node_element, "p:spTree");
  writer.ExportGantt(&chart, loose, {});
  writer.ExportGantt(nullptr, tree, {});
  // The chart is hidden last. Until then it is visible, so the first call can only be turned away
  // because of its parent.
  chart.GetMiscSheet().HideShape.SetResultBool(true);
  writer.ExportGantt(&chart, tree, {});
  EXPECT_EQ(loose->first_node(), nullptr);
  EXPECT_EQ(tree->first_node(), nullptr);
}

TEST_F(PPTGanttWriter, AChartWithoutDatesColumnsOrTasksIsItsFrameAlone) {
  DGGantt& chart = EmptyChart();
  // Dates that are not numbers and an endless cell width must not reach the coordinates. The
  // border is still written, and the search for "emu" below shows that each box has whole pixels.
  chart.StartDate = chart.FinishDate = std::numeric_limits<double>::quiet_NaN();
  chart.CellWidth = std::numeric_limits<float>::infinity();
  chart.MinorUnit = DGGantt::kHour;
  Write(chart);
  EXPECT_NE(ShapeNamed("border"), nullptr);
  for (const std::string& box : Boxes()) EXPECT_EQ(box.find("emu"), std::string::npos) << box;
}

}  // namespace
}  // namespace ppt_test
