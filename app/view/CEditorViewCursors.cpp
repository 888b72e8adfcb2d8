// The cursors behind the tools' cursor styles: the toolkit's stock cursor
// where one means the same, a small image of our own where none does, the
// arrow for a style no tool asks for. The table is filled at the first
// display of a document, so that a style shows at once the first time a
// tool asks for it; each cursor is made once and shared.
#include <map>
#include <string_view>

#include <wx/image.h>

#include "app/view/CEditorView.h"

namespace {

// A 16 by 16 picture: '#' black, '.' white, anything else transparent.
using CursorPicture = std::string_view[16];

// How a picture is turned before it becomes a cursor.
enum class Turn { kNone, kUpsideDown, kToTheRight, kToTheLeft };

struct OwnCursor {
  const CursorPicture& picture;
  int hotX;
  int hotY;
  Turn turn = Turn::kNone;
};

// The highest style a tool asks for.
constexpr DGCursor_Style kLastCursorStyle = 53;

// clang-format off
// The closed hand of a page being dragged.
constexpr CursorPicture kGrab = {
    "                ",
    "                ",
    "                ",
    "    ## ## ##    ",
    "   #..#..#..##  ",
    "   #........#.# ",
    "    #.........# ",
    "   ##.........# ",
    "  #.#.........# ",
    "  #...........# ",
    "   #.........#  ",
    "    #........#  ",
    "     #......#   ",
    "     #......#   ",
    "     ########   ",
    "                ",
};
// The arrow with a plus: a copy is dragged.
constexpr CursorPicture kCopy = {
    "#               ",
    "##              ",
    "#.#             ",
    "#..#            ",
    "#...#           ",
    "#....#          ",
    "#.....#         ",
    "#......#        ",
    "#.......#       ",
    "#....#####      ",
    "#.#..#     #    ",
    "##  #..#   #    ",
    "#   #..# #####  ",
    "     #..#  #    ",
    "     ####  #    ",
    "                ",
};
// A turning arrow: the selection is rotated.
constexpr CursorPicture kRotate = {
    "                ",
    "     ######     ",
    "   ##......##   ",
    "  #..######..#  ",
    " #.##      ##.# ",
    " #.#        #.# ",
    "#.#          #.#",
    "#.#          #.#",
    "#.#        #####",
    "#.#        #...#",
    " #.#        #.# ",
    " #.##        #  ",
    "  #..###        ",
    "   ##...#       ",
    "     ###        ",
    "                ",
};
// A cross with a ring: a connector end is placed.
constexpr CursorPicture kConnect = {
    "       #        ",
    "       #        ",
    "       #        ",
    "     #####      ",
    "    #  #  #     ",
    "   #   #   #    ",
    "   #   #   #    ",
    "########.#######",
    "   #   #   #    ",
    "   #   #   #    ",
    "    #  #  #     ",
    "     #####      ",
    "       #        ",
    "       #        ",
    "       #        ",
    "                ",
};
// Two crossing corners: a region is cut out.
constexpr CursorPicture kCrop = {
    "   #            ",
    "   #            ",
    "   #            ",
    "   ##########   ",
    "   #        #   ",
    "   #        #   ",
    "   #        #   ",
    "   #        #   ",
    "   #        #   ",
    "   #        #   ",
    "   #        #   ",
    "   #        #   ",
    "   #        #   ",
    "   ##########   ",
    "            #   ",
    "            #   ",
};
// A thick arrow pointing down: a column of a table is selected; turned,
// the other bands of the table.
constexpr CursorPicture kBandArrow = {
    "     ......     ",
    "     .####.     ",
    "     .####.     ",
    "     .####.     ",
    "     .####.     ",
    "     .####.     ",
    "     .####.     ",
    "  ....####....  ",
    "  .##########.  ",
    "   .########.   ",
    "    .######.    ",
    "     .####.     ",
    "      .##.      ",
    "       ..       ",
    "                ",
    "                ",
};
// clang-format on

constexpr int kPictureEdge = 15;

// The picture and its hot spot turned as asked.
void TurnPicture(wxImage& image, int& hotX, int& hotY, Turn turn) {
  const int x = hotX;
  const int y = hotY;
  switch (turn) {
    case Turn::kNone:
      return;
    case Turn::kUpsideDown:
      image = image.Mirror(false);
      hotY = kPictureEdge - y;
      return;
    case Turn::kToTheLeft:
      image = image.Rotate90(true);
      hotX = kPictureEdge - y;
      hotY = x;
      return;
    case Turn::kToTheRight:
      image = image.Rotate90(false);
      hotX = y;
      hotY = kPictureEdge - x;
      return;
  }
}

wxCursor MakeCursor(const OwnCursor& own) {
  wxImage image(16, 16);
  image.SetMask(true);
  image.SetMaskColour(255, 0, 255);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const std::string_view row = own.picture[y];
      const char c = static_cast<size_t>(x) < row.size() ? row[static_cast<size_t>(x)] : ' ';
      if (c == '#')
        image.SetRGB(x, y, 0, 0, 0);
      else if (c == '.')
        image.SetRGB(x, y, 255, 255, 255);
      else
        image.SetRGB(x, y, 255, 0, 255);
    }
  int hotX = own.hotX;
  int hotY = own.hotY;
  TurnPicture(image, hotX, hotY, own.turn);
  image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, hotX);
  image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, hotY);
  return wxCursor(image);
}

wxCursor CursorOfStyle(DGCursor_Style style) {
  switch (style) {
    case kCursorHand:
    case 4:  // over a shape that runs a formula when clicked
      return wxCursor(wxCURSOR_HAND);
    case 3:
      return MakeCursor({kGrab, 8, 8});
    case 6:
    case 36:  // the point tools, over nothing of theirs
    case 37:
    case 38:
    case 39:
    case 40:
    case 42:  // a drawn figure is dragged out
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
      return wxCursor(wxCURSOR_CROSS);
    case kCursorSizeNWSE:
      return wxCursor(wxCURSOR_SIZENWSE);
    case kCursorSizeNS:
      return wxCursor(wxCURSOR_SIZENS);
    case kCursorSizeNESW:
      return wxCursor(wxCURSOR_SIZENESW);
    case kCursorSizeWE:
      return wxCursor(wxCURSOR_SIZEWE);
    case kCursorMove:
    case 34:  // a point of a shape's outline is under the pointer or dragged
    case 35:
    case 41:
      return wxCursor(wxCURSOR_SIZING);
    case 12:
    case 52:  // a library shape waits for the click that places it
      return MakeCursor({kCopy, 0, 0});
    case kCursorRotate:
    case 14:  // the selection is being rotated
      return MakeCursor({kRotate, 8, 8});
    case 15:  // the centre the selection turns about
      return wxCursor(wxCURSOR_BULLSEYE);
    case 43:  // freehand drawing
    case 44:
      return wxCursor(wxCURSOR_PENCIL);
    case 45:  // a table's column border
      return wxCursor(wxCURSOR_SIZEWE);
    case 46:  // a table's row border
      return wxCursor(wxCURSOR_SIZENS);
    case 47:  // the table's bands: a row from the right, from the left
      return MakeCursor({kBandArrow, 7, 13, Turn::kToTheLeft});
    case 48:
      return MakeCursor({kBandArrow, 7, 13, Turn::kToTheRight});
    case 49:  // a column from above, from below
      return MakeCursor({kBandArrow, 7, 13});
    case 50:
      return MakeCursor({kBandArrow, 7, 13, Turn::kUpsideDown});
    case 51:  // a table cell from its left edge
      return wxCursor(wxCURSOR_RIGHT_ARROW);
    case 53:  // a Gantt chart's task bar
      return wxCursor(wxCURSOR_SIZEWE);
    case 17:
    case 18:
      return wxCursor(wxCURSOR_PAINT_BRUSH);
    case 26:
    case 29:
      return MakeCursor({kConnect, 7, 7});
    case 27:
    case 30:
      return wxCursor(wxCURSOR_IBEAM);
    case 28:
      return MakeCursor({kCrop, 3, 3});
    default:
      return wxCursor(wxCURSOR_ARROW);
  }
}

std::map<DGCursor_Style, wxCursor>& CursorTable() {
  // Kept to the end of the process: the toolkit is gone before static
  // objects are destroyed.
  static auto* table = new std::map<DGCursor_Style, wxCursor>;
  return *table;
}

}  // namespace

void CEditorView::FillCursorTable() {
  for (DGCursor_Style style = kCursorArrow; style <= kLastCursorStyle; ++style) GetCursorHandle(style);
}

const wxCursor& CEditorView::GetCursorHandle(DGCursor_Style style) {
  std::map<DGCursor_Style, wxCursor>& table = CursorTable();
  auto found = table.find(style);
  if (found == table.end()) found = table.emplace(style, CursorOfStyle(style)).first;
  return found->second;
}
