// The cursors behind the tools' cursor styles: the toolkit's stock cursor
// where one means the same, a small image of our own where none does, the
// arrow for a style no tool asks for. Each cursor is made once and shared.
#include <map>
#include <string_view>

#include <wx/image.h>

#include "app/view/CEditorView.h"

namespace {

// A 16 by 16 picture: '#' black, '.' white, anything else transparent.
using CursorPicture = std::string_view[16];

struct OwnCursor {
  const CursorPicture& picture;
  int hotX;
  int hotY;
};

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
// clang-format on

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
  image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, own.hotX);
  image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, own.hotY);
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
      return wxCursor(wxCURSOR_SIZING);
    case 12:
      return MakeCursor({kCopy, 0, 0});
    case kCursorRotate:
      return MakeCursor({kRotate, 8, 8});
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

}  // namespace

const wxCursor& CEditorView::GetCursorHandle(DGCursor_Style style) {
  // Kept to the end of the process: the toolkit is gone before static
  // objects are destroyed.
  static auto* made = new std::map<DGCursor_Style, wxCursor>;
  auto found = made->find(style);
  if (found == made->end()) found = made->emplace(style, CursorOfStyle(style)).first;
  return found->second;
}
