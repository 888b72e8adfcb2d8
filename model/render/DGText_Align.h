#pragma once
// Text alignment for both directions: the horizontal alignment uses Left,
// Center, Right and Justify, the vertical one Top, Middle and Bottom.

enum DGText_Align {
  DGText_Align_Left = 0,
  DGText_Align_Center = 1,
  DGText_Align_Right = 2,
  DGText_Align_Top = 3,
  DGText_Align_Middle = 4,
  DGText_Align_Bottom = 5,
  DGText_Align_Justify = 6,
};
