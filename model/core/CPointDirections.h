#pragma once
// The page directions in which DGItem::GetCPointAtDir looks for a
// connection point: the middle of a side, or the centre.
namespace CPointDirections {

enum : int { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3, kCentre = 4 };

}  // namespace CPointDirections
