// The chart's record: the item's record with the time scale and formats
// ("GanttDate"), the columns, the tasks and the links.
#include <memory>
#include <string>
#include <string_view>

#include "model/core/XmlFlags.h"
#include "model/core/XmlNames.h"
#include "model/formula/cells/CellXml.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttRecordText.h"
#include "platform/core/Utf.h"

using GanttRecordText::ReadNumber;

namespace {

// The working days as one hexadecimal digit per weekday, Sunday lowest.
constexpr int kBitsPerDay = 4;

// Sets the lowest bit of a weekday's digit when that day is worked. Monday to Friday are indices 1
// to 5, which gives hexadecimal 111110, saved in decimal as 1118480. Seven digits take 28 bits, so
// the mask fits a 32-bit unsigned.
unsigned WorkDaysMask(const std::array<bool, 7>& days) {
  unsigned mask = 0;
  for (size_t d = 0; d < days.size(); ++d)
    if (days[d]) mask |= 1u << (kBitsPerDay * d);
  return mask;
}

// Returns an owned string, so a format kept in the chart does not depend on the lifetime of the
// parsed document.
std::string TextOf(const rapidxml::xml_node<>& element, std::string_view name) {
  return std::string(SectionXml::Text(SectionXml::First(element, name)));
}

}  // namespace

// Copies field by field, so a field added to sColumn must be added here too. The header is
// duplicated rather than shared, since each column owns its own; a column without a header gives a
// copy without one.
std::unique_ptr<DGGantt::sColumn> DGGantt::sColumn::Copy() const {
  auto copy = std::make_unique<sColumn>();
  copy->Name = Name;
  copy->Width = Width;
  copy->DataType = DataType;
  copy->Type = Type;
  copy->Header = CopyGanttText(Header.get());
  return copy;
}

void DGGantt::sColumn::SaveTo(rapidxml::xml_node<>* parent) const {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, "Column");
  if (!element) return;
  SectionXml::AppendText(element, "Name", Platform::WideToUtf8(Name));
  SectionXml::AppendText(element, "Type", std::to_string(Type));
  SectionXml::AppendText(element, "DataType", std::to_string(DataType));
  SectionXml::AppendText(element, "Width", GanttRecordText::Exact(Width));
  // The null name makes the header save itself as "GanttText", which is the element Parse looks
  // for, and leaves out its text format. The chart writes one format for the headers after the
  // columns.
  if (Header) Header->SaveTo(element, 0, nullptr);
}

// Answers false only for a null element. The header's parent is not set here; ReadColumns does
// that once the column is parsed.
bool DGGantt::sColumn::Parse(const rapidxml::xml_node<>* element, unsigned flags) {
  if (!element) return false;
  Name = Platform::Utf8ToWide(SectionXml::Text(SectionXml::First(*element, "Name")));
  ReadNumber(SectionXml::Text(SectionXml::First(*element, "DataType")), DataType);
  ReadNumber(GetNodeAttrValue(*element, "Type"), Type);
  ReadNumber(GetNodeAttrValue(*element, "Width"), Width);
  if (const auto* text = SectionXml::Last(*element, "GanttText")) {
    // A header that already exists is parsed into again, and one is created only when the record
    // has a text for it, so a column without "GanttText" can stay without a header.
    if (!Header) Header = std::make_unique<DGGanttText>();
    Header->Parse(text, flags);
  }
  return true;
}

// A parent outside a document is refused before anything is written. The order of the parts below
// matters in one place: the shared header format has to follow the columns.
void DGGantt::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) {
  if (!parent || !parent->document()) return;
  // The type is written ahead of the item's own record, and kTypeWritten tells the base class that
  // this has been done.
  SectionXml::AddAttribute(parent, "Type", "Gantt");
  DGItem::SaveTo(parent, flags | XmlFlags::kTypeWritten);

  rapidxml::xml_node<>* date = SectionXml::AppendElement(parent, "GanttDate");
  SectionXml::AppendText(date, "StartDate", CellXml::NumberText(StartDate));
  SectionXml::AppendText(date, "FinishDate", CellXml::NumberText(FinishDate));
  SectionXml::AppendText(date, "StartTime", std::to_string(StartTime));
  SectionXml::AppendText(date, "FinishTime", std::to_string(FinishTime));
  SectionXml::AppendText(date, "MajorUnit", std::to_string(MajorUnit));
  SectionXml::AppendText(date, "MinorUnit", std::to_string(MinorUnit));
  SectionXml::AppendText(date, "MajorCell", std::to_string(MajorCell));
  SectionXml::AppendText(date, "MinorCell", std::to_string(MinorCell));
  SectionXml::AppendText(date, "WorkDays", std::to_string(WorkDaysMask(WorkDays)));
  SectionXml::AppendText(date, "TitleHeight", CellXml::NumberText(TitleHeight));
  SectionXml::AppendText(date, "CellWidth", CellXml::NumberText(CellWidth));
  SectionXml::AppendText(date, "MaxID", std::to_string(MaxID));
  SectionXml::AppendText(date, "DateFormat", DateFormat);
  SectionXml::AppendText(date, "DurationFormat", DurationFormat);
  SectionXml::AppendText(date, "CurrencyFormat", CurrencyFormat);
  SectionXml::AppendText(date, "PercentFormat", PercentFormat);
  SectionXml::AppendText(date, "NumberFormat", NumberFormat);

  rapidxml::xml_node<>* columns = SectionXml::AppendElement(parent, "GanttColumns");
  for (const auto& column : Columns) column->SaveTo(columns);
  // The task-name header's format stands for every header.
  for (const auto& column : Columns)
    if (column->Type == kTaskNameColumn) {
      // Written into the same element after the "Column" children, because ReadColumns gives the
      // format only to columns it has already read. Only the first task-name column is considered,
      // and without a header it yields no format.
      if (column->Header) column->Header->GetCellTextFormat().SaveTo(columns);
      break;
    }

  rapidxml::xml_node<>* tasks = SectionXml::AppendElement(parent, "GanttTasks");
  for (const auto& task : Tasks) task->SaveTo(tasks, 0);

  rapidxml::xml_node<>* links = SectionXml::AppendElement(parent, "GanttLinks");
  // A link is stored as the IDs of its two tasks and not as their positions, so the record does
  // not depend on the order of the tasks.
  for (const sLink& link : Links) {
    rapidxml::xml_node<>* element = SectionXml::AppendElement(links, "Link");
    SectionXml::AddAttribute(element, "BeginID", std::to_string(link.BeginID));
    SectionXml::AddAttribute(element, "EndID", std::to_string(link.EndID));
    SectionXml::AddAttribute(element, "BFromB", link.BFromB ? "TRUE" : "FALSE");
    SectionXml::AddAttribute(element, "EFromB", link.EFromB ? "TRUE" : "FALSE");
  }
}

void DGGantt::OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) {
  if (!element || element->type() != rapidxml::node_element) return;
  // A nonzero index is taken as the element's name already resolved; zero means it still has to be
  // looked up. The base class receives the resolved name, not the raw index.
  const int name = index != 0 ? index : SectionXml::NameQuark(*element);
  if (name == DocName::kGanttDate)
    ReadScale(*element);
  else if (name == DocName::kGanttTasks)
    ReadTasks(*element, flags);
  else if (name == DocName::kGanttColumns)
    ReadColumns(*element, flags);
  else if (name == DocName::kGanttLinks)
    ReadLinks(*element);
  else
    DGItem::OnBuildChild(element, flags, name);
}

// Only fills the fields. Nothing is laid out from them here; OnPostBuild hands them to
// SetGanttDate afterwards.
void DGGantt::ReadScale(const rapidxml::xml_node<>& element) {
  const auto field = [&](std::string_view name) { return SectionXml::Text(SectionXml::First(element, name)); };
  ReadNumber(field("StartDate"), StartDate);
  ReadNumber(field("FinishDate"), FinishDate);
  ReadNumber(field("TitleHeight"), TitleHeight);
  ReadNumber(field("CellWidth"), CellWidth);
  ReadNumber(field("StartTime"), StartTime);
  ReadNumber(field("FinishTime"), FinishTime);
  ReadNumber(field("MajorUnit"), MajorUnit);
  ReadNumber(field("MinorUnit"), MinorUnit);
  ReadNumber(field("MajorCell"), MajorCell);
  ReadNumber(field("MinorCell"), MinorCell);
  ReadNumber(field("MaxID"), MaxID);
  // A chart without the element has no working day; the walks over
  // weekdays stop on their own then.
  const unsigned mask = SectionXml::ToFlagWord(field("WorkDays"));
  // Tests the lowest bit of each digit, the reverse of WorkDaysMask. For 1118480 a shift by 0
  // gives 0, so Sunday is free, and a shift by 4 gives 1, so Monday is worked.
  for (size_t d = 0; d < WorkDays.size(); ++d) WorkDays[d] = (mask >> (kBitsPerDay * d) & 1u) != 0;
  DateFormat = TextOf(element, "DateFormat");
  DurationFormat = TextOf(element, "DurationFormat");
  CurrencyFormat = TextOf(element, "CurrencyFormat");
  PercentFormat = TextOf(element, "PercentFormat");
  NumberFormat = TextOf(element, "NumberFormat");
}

// Takes each child element as a task, whatever its name, and appends it in document order. Tasks
// already in the chart are kept, and the chart becomes the master of a task only after that task
// has been parsed.
void DGGantt::ReadTasks(const rapidxml::xml_node<>& element, unsigned flags) {
  for (const auto* child = SectionXml::FirstElement(element); child; child = SectionXml::NextElement(*child)) {
    auto task = std::make_unique<DGGanttTask>();
    task->Parse(child, flags);
    task->SetMaster(this);
    Tasks.push_back(std::move(task));
  }
}

void DGGantt::ReadColumns(const rapidxml::xml_node<>& element, unsigned flags) {
  for (const auto* child = SectionXml::FirstElement(element); child; child = SectionXml::NextElement(*child)) {
    const std::string_view name(child->name(), child->name_size());
    if (name == "TextFormat") {
      // Starts from a reset format, so what the element leaves out does not come from an
      // uninitialised or earlier one. The result replaces the format of each header read so far;
      // columns that follow the element are not touched.
      TextFormat format;
      format.Reset();
      format.Parse(child);
      for (const auto& column : Columns)
        if (column->Header) column->Header->GetCellTextFormat() = format;
    } else if (name == "Column") {
      auto column = std::make_unique<sColumn>();
      column->Parse(child, flags);
      if (column->Header) column->Header->SetParent(this);
      Columns.push_back(std::move(column));
    }
  }
}

// Does not look the IDs up among the tasks, so the links can be read before or after them.
void DGGantt::ReadLinks(const rapidxml::xml_node<>& element) {
  for (const auto* child = SectionXml::FirstElement(element); child; child = SectionXml::NextElement(*child)) {
    sLink link;
    ReadNumber(SectionXml::AttributeText(*child, "BeginID"), link.BeginID);
    ReadNumber(SectionXml::AttributeText(*child, "EndID"), link.EndID);
    link.BFromB = SectionXml::IsTrueText(SectionXml::AttributeText(*child, "BFromB"));
    link.EFromB = SectionXml::IsTrueText(SectionXml::AttributeText(*child, "EFromB"));
    Links.push_back(link);
  }
}

void DGGantt::OnPostBuild(const rapidxml::xml_node<>* element, unsigned flags) {
  DGItem::OnPostBuild(element, flags);
  // Passes the chart's own fields back through SetGanttDate, because ReadScale merely assigned
  // them. This has to come after reading, when dates, units and working hours are all known, and
  // before Validate.
  SetGanttDate(StartDate, FinishDate, static_cast<eDateUnit>(MajorUnit), static_cast<eDateUnit>(MinorUnit), StartTime,
               FinishTime, false);
  Validate();
}
