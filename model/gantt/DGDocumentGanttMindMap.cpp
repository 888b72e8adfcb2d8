// A Gantt chart's task tree drawn as a mind map, and a mind map's topics
// read back as the rows of a task table for the Gantt import.
#include <algorithm>
#include <cwctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/FormatCodes.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/format/DataFormat.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/LanguageText.h"
#include "model/document/support/LibraryShapePlacement.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/gantt/DGGantt.h"
#include "model/geometry/DGFlexibleLine.h"
#include "model/geometry/DGLine.h"
#include "model/layout/mmManager.h"
#include "model/layout/mmTopicBuild.h"
#include "model/render/DGView.h"
#include "model/render/LineFormat.h"
#include "model/render/mmTheme.h"
#include "model/text/DGText.h"

namespace {

constexpr const char* kMindMapLibrary = "Mind Map\\Mind Shapes";
constexpr int kRootLevel = -1;
// The connection-point directions a link arrow leaves a topic in: toward
// the central topic's side.
constexpr int kDirectionLeft = 3;
constexpr int kDirectionRight = 2;
// A task link's arrow: a relationship line with arrow heads of size 2.
constexpr int kLinkMarkerSize = 2;

void SetFirstText(DGItem& item, const std::wstring& text) {
  DGTextSheet& texts = item.GetTextSheet();
  if (texts.GetCount() > 0) texts.GetAt(0)->CreateTextFromPlainText(text);
}

std::wstring TaskName(const DGGanttTask& task) {
  const DGGanttCell* cell = task.GetCellByType(DGGantt::kTaskNameColumn);
  return cell && cell->Text ? cell->Text->GetPlainText() : std::wstring();
}

// One kind of topic: built from the library's text the first time, cloned
// from that first one afterwards.
class TopicSource {
 public:
  TopicSource(DGView& view, DGPage& page, const std::string& shape) : m_page(page) {
    m_text = LibraryShapePlacement::ShapeText(view, kMindMapLibrary, shape, m_extra);
  }

  DGItem* Next() {
    if (m_first) return LibraryShapePlacement::PlaceClone(m_page, *m_first);
    m_first = LibraryShapePlacement::Build(m_page, m_text, m_extra);
    if (m_first) LibraryShapePlacement::AddToPage(m_page, *m_first);
    return m_first;
  }

 private:
  DGPage& m_page;
  std::string m_text;
  std::string m_extra;
  DGItem* m_first = nullptr;
};

class MindMapBuilder {
 public:
  MindMapBuilder(DGDocument& document, DGView& view, DGPage& page)
      : m_document(document),
        m_page(page),
        m_theme(page.GetMMTheme()),
        m_mainTopics(view, page, "Main Topic"),
        m_subTopics(view, page, "Sub Topic") {}

  void Build(DGItem& central, DGGantt& gantt) {
    m_central = &central;
    std::vector<std::pair<DGItem*, int>> branch{{&central, kRootLevel}};
    for (const auto& task : gantt.Tasks) {
      if (task->Level < 0) continue;
      while (branch.size() > 1 && task->Level <= branch.back().second) branch.pop_back();
      DGItem* topic = AddTopic(*branch.back().first, *task, gantt);
      if (!topic) continue;
      branch.emplace_back(topic, task->Level);
      m_topicOfTask[task->ID] = topic;
    }
    mmManager::ReLayoutMindMap(&central, true);
    for (const DGGantt::sLink& link : gantt.Links) AddLinkArrow(link);
  }

 private:
  DGItem* AddTopic(DGItem& parent, DGGanttTask& task, DGGantt& gantt) {
    DGItem* topic = task.Level == 0 ? m_mainTopics.Next() : m_subTopics.Next();
    if (!topic) return nullptr;
    const std::wstring name = TaskName(task);
    if (!name.empty()) SetFirstText(*topic, name);
    // A clone must not keep its template's place in the tree.
    topic->GetMiscSheet().SubLevel.clear();
    topic->GetMiscSheet().SuperLevel = 0;
    topic->ApplyDefaultTheme();
    topic->UpdateOutline(true);
    if (DGFlexibleLine* connector = mmTopicBuild::AddConnector(m_document, m_page, m_theme, parent))
      mmTopicBuild::JoinUnder(m_page, parent, *topic, *connector, -1);
    topic->GetHyperLinkSheet().DeleteHyperLinkSheet();
    gantt.ToItemProperty(topic, &task, false);
    return topic;
  }

  DGItem* TopicOf(int taskID) const {
    const auto found = m_topicOfTask.find(taskID);
    return found == m_topicOfTask.end() ? nullptr : found->second;
  }

  // The end of a link arrow at the topic: a connection point on the side
  // that faces away from the central topic.
  DGConnectTo LinkEnd(DGItem& topic) const {
    const bool rightOfCentre = mmTopicBuild::PinX(*m_central) < mmTopicBuild::PinX(topic);
    const int point = topic.GetCPointAtDir(rightOfCentre ? kDirectionLeft : kDirectionRight, true);
    DGConnectTo end;
    end.m_nShapeID = topic.GetID();
    end.m_nPart = DGConnectTo::kPartInwardBase + point;
    end.m_pt = topic.GetCPointPos(point);
    return end;
  }

  // The arrow runs from the begin task's topic to the end task's, the
  // other way for a link that leaves its begin task at the start.
  void AddLinkArrow(const DGGantt::sLink& link) {
    DGItem* beginTopic = TopicOf(link.BeginID);
    DGItem* endTopic = TopicOf(link.EndID);
    if (!beginTopic || !endTopic) return;
    DGItem& first = link.BFromB ? *beginTopic : *endTopic;
    DGItem& second = link.BFromB ? *endTopic : *beginTopic;
    DGConnectTo firstEnd = LinkEnd(first);
    DGConnectTo secondEnd = LinkEnd(second);
    DGLine* curve = m_page.Create<DGLine>("Curve").release();
    if (!curve) return;
    curve->SetCurveSize(secondEnd.m_pt, firstEnd.m_pt);
    m_page.AddObject(curve, false);
    curve->ConnectToCPoint(secondEnd, true);
    curve->ConnectToCPoint(firstEnd, false);
    curve->SetLineFormat(mmTopicBuild::RelationshipLine(kLinkMarkerSize), FormatCodes::kLine);
  }

  DGDocument& m_document;
  DGPage& m_page;
  mmTheme* m_theme;
  TopicSource m_mainTopics;
  TopicSource m_subTopics;
  DGItem* m_central = nullptr;
  std::map<int, DGItem*> m_topicOfTask;
};

DGItem* PlaceCentralTopic(DGView& view, DGPage& page) {
  std::string extra;
  const std::string text = LibraryShapePlacement::ShapeText(view, kMindMapLibrary, "Main Idea", extra);
  DGItem* central = LibraryShapePlacement::Build(page, text, extra);
  if (!central) return nullptr;
  mmTopicBuild::AddTopic(page, *central, page.GetMMTheme(), mmTopicBuild::kCentralLevel);
  SetFirstText(*central, L"Project");
  LibraryShapePlacement::MovePinToPageCentre(page, *central);
  return central;
}

// --- the map read back as a table ---

bool SameLabel(const std::wstring& a, const std::wstring& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

void CollectLabels(const std::vector<DGItem*>& topics, std::vector<std::wstring>& columns) {
  for (DGItem* topic : topics)
    for (const DGProperty* row : topic->GetPropertySheet()) {
      const auto same = [&](const std::wstring& column) { return SameLabel(column, row->Label); };
      if (std::none_of(columns.begin(), columns.end(), same)) columns.push_back(row->Label);
    }
}

// The row of the column's label in any case: the columns are gathered
// ignoring case, so a row labelled "cost" fills the column "Cost".
DGProperty* RowOfLabel(DGItem& topic, const std::wstring& label) {
  for (DGProperty* row : topic.GetPropertySheet())
    if (SameLabel(row->Label, label)) return row;
  return nullptr;
}

std::wstring ShapeDataText(DGItem& topic, const std::wstring& label) {
  DGProperty* row = RowOfLabel(topic, label);
  if (!row) return {};
  if (row->Type == static_cast<int>(Data_Value_Type::Date))
    return DataFormat::NumberToString(row->Value.ResultDouble(), row->Format.ResultString() + L" hh:mm:ss",
                                      Data_Value_Type::Date);
  return row->GetValueString(true);
}

// The numbers of the topics that non-hierarchy connectors ending at the
// topic start from, each followed by a comma; 0 for a topic outside the
// map.
std::wstring PredecessorList(DGPage& page, const DGItem& topic, const std::map<ShapeID, int>& numbers) {
  std::vector<DGConnect*> ending;
  page.GetConnectTo(topic.GetID(), 99, ending);
  std::wstring list;
  for (const DGConnect* record : ending) {
    if (record->FromPart != DGConnectTo::kPartEnd) continue;
    DGObject* connector = page.GetObjectByID(record->FromShape);
    if (!connector || connector->ObjToFlexibleLine()) continue;
    const DGConnect* begin = page.GetConnectFrom(record->FromShape, DGConnectTo::kPartBegin);
    const auto number = begin ? numbers.find(begin->ToShape) : numbers.end();
    list += std::to_wstring(number == numbers.end() ? 0 : number->second) + L",";
  }
  return list;
}

}  // namespace

Gdiplus::RectF DGDocument::GanttToMindmap(DGGantt* gantt) {
  if (!gantt || !m_pView) return {};
  DGPage* page = CreateNewPage();
  if (!page) return {};
  if (DGItem* central = PlaceCentralTopic(*m_pView, *page))
    MindMapBuilder(*this, *m_pView, *page).Build(*central, *gantt);
  page->ExtendPageBreaks();
  return {};
}

void DGDocument::MindMapToGantt(DGItem* root, std::vector<std::wstring>& columns,
                                std::vector<std::vector<std::wstring>>& rows, std::vector<DGItem*>& topics) {
  DGPage* page = GetActivePage();
  if (!root || !page) return;
  std::vector<DGItem*> below;
  root->GetmmSubShapes(below, true, false, false);
  std::vector<std::wstring> labels;
  CollectLabels(below, labels);
  std::map<ShapeID, int> numbers;
  for (size_t i = 0; i < below.size(); ++i) numbers[below[i]->GetID()] = static_cast<int>(i) + 1;
  const size_t firstRow = rows.size();
  for (DGItem* topic : below) {
    std::vector<std::wstring> row;
    for (const std::wstring& label : labels) row.push_back(ShapeDataText(*topic, label));
    rows.push_back(std::move(row));
    topics.push_back(topic);
  }
  columns.insert(columns.end(), labels.begin(), labels.end());
  for (const unsigned id :
       {TextIds::Gantt::kID, TextIds::Gantt::kTaskName, TextIds::Gantt::kPredecessors, TextIds::Gantt::kLevel})
    columns.push_back(GetLanguageText(id));
  for (size_t i = 0; i < below.size(); ++i) {
    DGItem& topic = *below[i];
    std::vector<std::wstring>& row = rows[firstRow + i];
    row.push_back(std::to_wstring(i + 1));
    DGTextSheet& texts = topic.GetTextSheet();
    row.push_back(texts.GetCount() > 0 ? texts.GetAt(0)->GetPlainText() : std::wstring());
    row.push_back(PredecessorList(*page, topic, numbers));
    row.push_back(std::to_wstring(topic.GetLevelIndex() - 1));
  }
}
