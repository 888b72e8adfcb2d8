#pragma once
// The rich-text cell of a Gantt chart: a column header, a task's cell or
// one of the two comments beside a task's bar. It writes the short record
// of a chart text: its box, extend mode and text, and for the comments
// (which do not share the row's format) its text format.
#include <memory>

#include "model/text/DGTextCell.h"

class DGGanttText : public DGTextCell {
 public:
  // The element names of the two bar comments.
  static constexpr const char* kBackComment = "BackComment";
  static constexpr const char* kFrontComment = "FrontComment";

  // A stale text, so that its picture is recorded before it is drawn.
  DGGanttText() { SetDirty(); }
  DGGanttText(const DGGanttText& other) : DGTextCell(other) { SetDirty(); }
  DGGanttText& operator=(const DGGanttText&) = delete;

  // An element named name ("GanttText" when null) with "X", "Y", "Width",
  // "Height", "ExtendMode" and "Text"; a comment adds its "TextFormat".
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags, const char* name) override;

  // While the text is edited in place in a shown chart, it follows what is
  // typed: a width-following text (a bar comment) takes the width of the
  // editor's text, a right-anchored one keeping its right edge; any other
  // text notes the height its lines need. The editor then lies over the
  // text again and the view repaints.
  void OnCellChangeRichEdit() override;
  // The width-following text takes the width of the editor's text.
  void UpdateTextSize();

 private:
  // Width becomes the given one; a right-anchored text keeps its right edge.
  void FollowWidth(float width);
};

// A copy of the text, null for null.
std::unique_ptr<DGGanttText> CopyGanttText(const DGGanttText* text);
