#pragma once
// The library shape the program is about to place: the shape list fills it
// when the user picks a symbol, and the drawing view places it at the next
// click in the page. One for the whole program, on the interface thread.
#include <string>

struct PendingLibraryShape {
  // The shape's item text and name; an empty text means nothing is pending.
  std::string xml;
  std::string name;
  // The next click in a view places the shape.
  bool clickToPlace = false;
  // A shape is being built and dropped: the views ignore the mouse.
  bool placing = false;

  bool IsArmedForClick() const { return clickToPlace && !xml.empty(); }
  static PendingLibraryShape& Program();
};
