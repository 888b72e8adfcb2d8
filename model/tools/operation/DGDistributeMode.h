#pragma once
// How a multiple selection spaces its members: equal gaps between
// neighbours, or equal steps between one edge or the centre of each, down
// the page (0 to 3) or across it (4 to 7). Commands pass the numbers.

enum DGDistribute_Mode : int {
  eDistVerticalGaps = 0,
  eDistTops = 1,
  eDistMiddles = 2,
  eDistBottoms = 3,
  eDistHorizontalGaps = 4,
  eDistLefts = 5,
  eDistCentres = 6,
  eDistRights = 7,
};
