/*
 * Keeps the texts, bar and data of one chart row together while the row is copied, moved, given or
 * stripped of cells, and saved or read. Cell texts and comments hold rectangles in the chart's
 * coordinates rather than the row's, so a change of the row's top or of a column has to be carried
 * into each of them. A copied or parsed row belongs to no chart until SetMaster links it and its
 * texts to one. Saving and parsing depend on one order: the cells come before the formats that are
 * applied to them.
 */
#include "model/gantt/DGGanttTask.h"

#include <string>
#include <string_view>

#include "model/formula/sheet/SectionXml.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttRecordText.h"

using GanttRecordText::Exact;

namespace {

// Null is accepted, so callers can pass the text of a cell without one or a comment that isn't
// there.
void MoveTextX(DGGanttText* text, float dx) {
  if (!text) return;
  Gdiplus::RectF rect = text->GetRect();
  rect.X += dx;
  text->SetRect(rect);
}

void MoveTextY(DGGanttText* text, float dy) {
  if (!text) return;
  Gdiplus::RectF rect = text->GetRect();
  rect.Y += dy;
  text->SetRect(rect);
}

const char* BoolText(bool value) { return value ? "TRUE" : "FALSE"; }

// An empty element leaves the field at the value it had.
void ReadFlag(std::string_view text, bool& field) {
  if (!text.empty()) field = SectionXml::IsTrueText(text);
}

}  // namespace

// Written out because the comments are owned through unique pointers and need copies of their own.
// The master and the flags keep their initial values, so the copy is neither selected nor marked.
// The ID is copied too and must be replaced before the copy joins the same chart.
DGGanttTask::DGGanttTask(const DGGanttTask& other)
    : ID(other.ID),
      Collapsed(other.Collapsed),
      Hidden(other.Hidden),
      SuperTask(other.SuperTask),
      Level(other.Level),
      PosY(other.PosY),
      Height(other.Height),
      Bar(other.Bar),
      RestBarX(other.RestBarX),
      PercentX(other.PercentX),
      Percent(other.Percent),
      Start(other.Start),
      Finish(other.Finish),
      Progress(other.Progress),
      Duration(other.Duration),
      SubDurSum(other.SubDurSum),
      Priority(other.Priority),
      BackComment(CopyGanttText(other.BackComment.get())),
      FrontComment(CopyGanttText(other.FrontComment.get())) {
  HyperLinks.Assign(other.HyperLinks);
  Cells.reserve(other.Cells.size());
  for (const DGGanttCell& cell : other.Cells) Cells.push_back(cell.Copy());
}

// Goes on past a cell of the type that has no text, whereas GetCellByType stops at the first cell
// of the type.
ShapeFormat* DGGanttTask::GetCellFormat(int type) const {
  for (const DGGanttCell& cell : Cells)
    if (cell.Type == type && cell.Text) return &cell.Text->GetCellFormat();
  return nullptr;
}

// The result points into Cells and is no longer valid once a cell is inserted or deleted.
DGGanttCell* DGGanttTask::GetCellByType(int type) {
  for (DGGanttCell& cell : Cells)
    if (cell.Type == type) return &cell;
  return nullptr;
}

const DGGanttCell* DGGanttTask::GetCellByType(int type) const {
  // The search changes nothing, so casting const away lets both versions share it.
  return const_cast<DGGanttTask*>(this)->GetCellByType(type);
}

// Gives the new text the row's top and height, but leaves its X and width to the caller. The
// returned reference holds until Cells changes again.
DGGanttCell& DGGanttTask::InsertCell(int index, int type, float width) {
  DGGanttCell cell = DGGanttCell::OfType(type);
  if (cell.Text) {
    Gdiplus::RectF rect = cell.Text->GetRect();
    rect.Y = PosY;
    rect.Height = Height;
    cell.Text->SetRect(rect);
    // The new text takes over the ID cell's text format, as the row's texts share it. In a row
    // without an ID cell so far, the new text keeps its initial format.
    if (const DGGanttCell* id = GetCellByType(DGGantt::kIDColumn); id && id->Text)
      cell.Text->GetCellTextFormat() = id->Text->GetCellTextFormat();
    cell.Text->SetParent(m_master);
  }
  // The comments lie to the right of the columns, so they move whatever the index is.
  MoveTextX(BackComment.get(), width);
  MoveTextX(FrontComment.get(), width);
  if (index >= 0 && static_cast<size_t>(index) < Cells.size()) {
    // Shifts the old cells before the new one goes in, so the new text isn't moved. Inserting a
    // column 60 wide at index 1 moves the texts of old cells 1 and up by 60.
    for (size_t i = static_cast<size_t>(index); i < Cells.size(); ++i) MoveTextX(Cells[i].Text.get(), width);
    return *Cells.insert(Cells.begin() + index, std::move(cell));
  }
  Cells.push_back(std::move(cell));
  return Cells.back();
}

void DGGanttTask::DeleteCell(int index, float width) {
  if (index < 0 || static_cast<size_t>(index) >= Cells.size()) return;
  // Must come before the erase, while the index still fits. The cell to be removed is shifted as
  // well, which has no effect on the result.
  OffsetTextsX(static_cast<size_t>(index), -width);
  Cells.erase(Cells.begin() + index);
}

// An index past the last cell moves just the two comments.
void DGGanttTask::OffsetTextsX(size_t fromCell, float dx) {
  for (size_t i = fromCell; i < Cells.size(); ++i) MoveTextX(Cells[i].Text.get(), dx);
  MoveTextX(BackComment.get(), dx);
  MoveTextX(FrontComment.get(), dx);
}

void DGGanttTask::MoveNameText(float dx) {
  DGGanttCell* name = GetCellByType(DGGantt::kTaskNameColumn);
  if (!name || !name->Text) return;
  Gdiplus::RectF rect = name->Text->GetRect();
  rect.X += dx;
  // Keeps the right edge in place: a text at 10 and 100 wide, moved by 10, lies at 20 and is 90
  // wide, still ending at 110. A call with -10 restores it.
  rect.Width -= dx;
  name->Text->SetRect(rect);
  // The width has changed, so the text has to be laid out again.
  name->Text->SetDirty();
}

// Each text holds its own parent, so setting m_master alone would leave them without this chart.
// Call it after copying or parsing a task; a text added later needs its parent set separately.
void DGGanttTask::SetMaster(DGGantt* chart) {
  m_master = chart;
  for (DGGanttCell& cell : Cells)
    if (cell.Text) cell.Text->SetParent(chart);
  if (BackComment) BackComment->SetParent(chart);
  if (FrontComment) FrontComment->SetParent(chart);
}

// Goes through the difference so that the texts move along with the row's top.
void DGGanttTask::SetPosY(float y) { OffsetY(y - PosY); }

// The bar isn't touched, because its Y counts from the row's top.
void DGGanttTask::OffsetY(float dy) {
  PosY += dy;
  for (DGGanttCell& cell : Cells) MoveTextY(cell.Text.get(), dy);
  MoveTextY(BackComment.get(), dy);
  MoveTextY(FrontComment.get(), dy);
}

// Places everything afresh from y and Height instead of shifting it, so it also suits a row whose
// height has changed. Height must be set beforehand.
void DGGanttTask::UpdateSizeH(float y) {
  PosY = y;
  for (DGGanttText* comment : {BackComment.get(), FrontComment.get()}) {
    if (!comment) continue;
    Gdiplus::RectF rect = comment->GetRect();
    // A comment 26 high in a row at 60 that is 40 high gets 60 + 20 - 13 = 67.
    rect.Y = y + Height * 0.5f - rect.Height * 0.5f;
    comment->SetRect(rect);
  }
  for (DGGanttCell& cell : Cells) {
    if (!cell.Text) continue;
    Gdiplus::RectF rect = cell.Text->GetRect();
    rect.Y = y;
    rect.Height = Height;
    cell.Text->SetRect(rect);
    cell.Text->SetDirty();
  }
}

// RestBarX isn't written, as Parse takes it from the bar's X.
void DGGanttTask::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, "Task");
  if (!element) return;
  SectionXml::AppendText(element, "Collapsed", BoolText(Collapsed));
  SectionXml::AppendText(element, "Hidden", BoolText(Hidden));
  SectionXml::AppendText(element, "SuperTask", BoolText(SuperTask));
  SectionXml::AppendText(element, "ID", std::to_string(ID));
  SectionXml::AppendText(element, "Level", std::to_string(Level));
  SectionXml::AppendText(element, "PosY", Exact(PosY));
  SectionXml::AppendText(element, "Height", Exact(Height));
  rapidxml::xml_node<>* bar = SectionXml::AppendElement(element, "Bar");
  SectionXml::AddAttribute(bar, "X", Exact(Bar.X));
  SectionXml::AddAttribute(bar, "Y", Exact(Bar.Y));
  SectionXml::AddAttribute(bar, "Width", Exact(Bar.Width));
  SectionXml::AddAttribute(bar, "Height", Exact(Bar.Height));
  SectionXml::AppendText(element, "PercentX", Exact(PercentX));
  SectionXml::AppendText(element, "Percent", Exact(Percent));
  SectionXml::AppendText(element, "Start", Exact(Start));
  SectionXml::AppendText(element, "Finish", Exact(Finish));
  SectionXml::AppendText(element, "Progress", Exact(Progress));
  SectionXml::AppendText(element, "Duration", Exact(Duration));
  SectionXml::AppendText(element, "SubDurSum", Exact(SubDurSum));
  SectionXml::AppendText(element, "Priority", std::to_string(Priority));
  if (HyperLinks.GetCount() > 0) HyperLinks.SaveTo(element, flags);
  // The cells have to precede the formats below, since Parse applies a format to the cells it has
  // read so far.
  for (const DGGanttCell& cell : Cells) cell.SaveTo(element, flags);
  // The row's texts share the format of its ID cell's text.
  if (const DGGanttCell* id = GetCellByType(DGGantt::kIDColumn); id && id->Text) {
    // One pair of formats stands for the whole row. If there is no ID cell with a text, none is
    // written.
    id->Text->GetCellFormat().SaveTo(element);
    id->Text->GetCellTextFormat().SaveTo(element);
  }
  if (BackComment) BackComment->SaveTo(element, flags, DGGanttText::kBackComment);
  if (FrontComment) FrontComment->SaveTo(element, flags, DGGanttText::kFrontComment);
}

// Goes through the child elements by name; a missing one leaves its field as it was and an unknown
// one is passed over. Cells are appended to those already there, so the task should be a new one.
// The texts have no parent until SetMaster is called.
bool DGGanttTask::Parse(const rapidxml::xml_node<>* element, unsigned flags) {
  if (!element) return false;
  using GanttRecordText::ReadNumber;
  for (const auto* child = SectionXml::FirstElement(*element); child; child = SectionXml::NextElement(*child)) {
    const std::string_view name(child->name(), child->name_size());
    const std::string_view text = SectionXml::Text(child);
    if (name == "GanttCell") {
      DGGanttCell cell;
      cell.Parse(child, flags);
      Cells.push_back(std::move(cell));
    } else if (name == "Collapsed") {
      ReadFlag(text, Collapsed);
    } else if (name == "Hidden") {
      ReadFlag(text, Hidden);
    } else if (name == "SuperTask") {
      ReadFlag(text, SuperTask);
    } else if (name == "Level") {
      ReadNumber(text, Level);
    } else if (name == "ID") {
      ReadNumber(text, ID);
    } else if (name == "Priority") {
      ReadNumber(text, Priority);
    } else if (name == "PosY") {
      ReadNumber(text, PosY);
    } else if (name == "Height") {
      ReadNumber(text, Height);
    } else if (name == "PercentX") {
      ReadNumber(text, PercentX);
    } else if (name == "Percent") {
      ReadNumber(text, Percent);
    } else if (name == "Start") {
      ReadNumber(text, Start);
    } else if (name == "Finish") {
      ReadNumber(text, Finish);
    } else if (name == "Progress") {
      ReadNumber(text, Progress);
    } else if (name == "Duration") {
      ReadNumber(text, Duration);
    } else if (name == "SubDurSum") {
      ReadNumber(text, SubDurSum);
    } else if (name == "Bar") {
      ReadNumber(SectionXml::AttributeText(*child, "X"), Bar.X);
      ReadNumber(SectionXml::AttributeText(*child, "Y"), Bar.Y);
      ReadNumber(SectionXml::AttributeText(*child, "Width"), Bar.Width);
      ReadNumber(SectionXml::AttributeText(*child, "Height"), Bar.Height);
    } else if (name == DGGanttText::kBackComment || name == DGGanttText::kFrontComment) {
      auto comment = std::make_unique<DGGanttText>();
      comment->Parse(child, flags);
      (name == DGGanttText::kBackComment ? BackComment : FrontComment) = std::move(comment);
    } else if (name == "HyperLinks") {
      HyperLinks.Parse(child);
    } else if (name == "TextFormat") {
      TextFormat format;
      format.Parse(child);
      // Reaches just the cells parsed before this element, which is why SaveTo writes the cells
      // first.
      for (DGGanttCell& cell : Cells) {
        if (!cell.Text) continue;
        cell.Text->GetCellTextFormat() = format;
        // The format comes from the ID cell, whose alignment must not carry over to the task name;
        // names stay left-aligned, as in a newly added task.
        if (cell.Type == DGGantt::kTaskNameColumn) cell.Text->GetCellTextFormat().m_hAlign = DGText_Align_Left;
      }
    } else if (name == "ShapeFormat") {
      ShapeFormat format;
      format.Parse(child, flags);
      // The shape format goes to every cell with a text, the name cell included, with no exception
      // as for the alignment.
      for (DGGanttCell& cell : Cells)
        if (cell.Text) cell.Text->GetCellFormat() = format;
    }
  }
  // Set after the loop, when the bar has been read wherever its element stood, so that a later
  // drag starts from the saved position.
  RestBarX = Bar.X;
  return true;
}
