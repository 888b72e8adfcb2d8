#pragma once
// The cell grid a worksheet's drawing is anchored over: columns of 0.75
// inch and rows of the worksheets' default height, 13.5 points. The
// worksheets declare that column width, so that every reader lays the
// columns out as the anchors count them.
namespace XLCellGrid {

constexpr long long kColumnEmu = 685800;
constexpr long long kRowEmu = 171450;
// kColumnEmu as a width in characters of the styles' default font, Calibri
// 11 (digits 7 pixels wide, 5 pixels of padding): 72 pixels at 96 to the
// inch are 9.57 characters, stored as (9.57 * 7 + 5) / 7 in 1/256ths.
constexpr const char* kColumnWidth = "10.28125";

}  // namespace XLCellGrid
