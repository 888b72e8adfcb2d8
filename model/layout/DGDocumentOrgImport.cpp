// Organisational charts built from the rows of a table: one shape per row,
// linked to the row its superior key names, laid out tree by tree.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "model/connect/DGConnectLine.h"
#include "model/core/CPointDirections.h"
#include "model/core/DGConnectTo.h"
#include "model/core/ShapeKinds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/HeldRoutes.h"
#include "model/document/support/IdsMap.h"
#include "model/document/support/RectHelpers.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/layout/DGLayout.h"
#include "model/layout/OrgHierarchyConnector.h"
#include "model/render/DGView.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

using ImportRows = std::vector<std::vector<std::wstring>>;

// The template's shape data and texts are not copied: the row's columns
// give them.
constexpr int kRowShapeCopy =
    DGObject::kCopyChildren | DGItem::kCopyLeaveHierarchy | DGItem::kCopyNoShapeData | DGItem::kCopyNoTexts;
// A superior with more members than this, itself below another, stacks
// them in the layout of this code, which keeps deep charts narrow.
constexpr size_t kWideBranchEntries = 4;
constexpr int kStackedLayoutCode = 7;
// Where charts start on the page, how far apart they stand and where a
// wrapped row of charts starts.
constexpr float kChartsLeft = 40;
constexpr float kChartsTop = 50;
constexpr float kChartGap = 20;
constexpr float kOwnPageTop = 50;

int FirstColumnWith(const std::vector<sOrgField>& columns, unsigned flag) {
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i].IsType(flag)) return static_cast<int>(i);
  return -1;
}

// Rows may hold fewer values than there are columns: the rest are empty.
const std::wstring& RowValue(const std::vector<std::wstring>& row, int column) {
  static const std::wstring empty;
  return column >= 0 && static_cast<size_t>(column) < row.size() ? row[column] : empty;
}

bool IsPositiveNumber(const std::wstring& text) {
  try {
    return std::stoll(text) > 0;
  } catch (const std::exception&) {
    return false;
  }
}

// The field display the charts will show: the shape-data columns in order,
// each in the format of the template's text of its place among them.
void RebuildDisplay(sOrgFieldDisplay& display, const std::vector<sOrgField>& columns, DGItem& templateShape,
                    const Theme& theme, std::vector<sOrgField*>& columnFields) {
  display.Clear();
  columnFields.assign(columns.size(), nullptr);
  const DGTextSheet& texts = templateShape.GetTextSheet();
  int place = 0;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (!columns[i].IsType(sOrgField::kInShapeData)) continue;
    auto field = std::make_unique<sOrgField>(columns[i]);
    if (place < texts.GetCount())
      field->m_textFormat.Assign(texts.GetAt(place)->GetTextFormat());
    else
      theme.GetQuickTextFormat(field->m_textFormat, templateShape.GetFormat().GetQuickIndex());
    ++place;
    columnFields[i] = field.get();
    display.AddField(std::move(field));
  }
  display.m_fWidth = templateShape.GetWidth();
  display.m_fHeight = templateShape.GetHeight();
  const DGVariant* photo = templateShape.GetUserSheet().GetByName("Photo", true);
  display.m_bShowPhoto = !photo || photo->Value.ResultBool();
}

// Glues an end of the connector to the shape's connection point on that
// side; the layout moves the glue to the points its code calls for.
void GlueToSide(DGConnectLine& connector, DGItem& shape, int side, bool begin) {
  DGConnectTo to;
  OrgHierarchyConnector::EndAt(shape, side, to);
  OrgHierarchyConnector::Glue(connector, to, begin);
}

// Down from the superior's bottom, across, and down to the sub-shape's
// top.
void Route(DGConnectLine& connector, DGItem& superior, DGItem& sub) {
  const Gdiplus::PointF from = superior.GetCPointPos(superior.GetCPointAtDir(CPointDirections::kBottom, false));
  const Gdiplus::PointF to = sub.GetCPointPos(sub.GetCPointAtDir(CPointDirections::kTop, false));
  std::vector<Gdiplus::PointF> points{from, Gdiplus::PointF(from.X, to.Y), to};
  connector.SetConLinePoints(points, true, false);
}

class OrgChartImport {
 public:
  OrgChartImport(DGDocument& document, const std::vector<sOrgField>& columns, DGItem& templateShape)
      : m_document(document), m_columns(columns), m_template(templateShape) {}

  Gdiplus::RectF Run(const ImportRows& rows, DGPage* page, bool onePage) {
    m_page = page;
    RebuildDisplay(m_document.GetOrgFieldDisplay(), m_columns, m_template, m_page->GetCurrentTheme(), m_fields);
    if (m_page->HasOrgChart()) m_page = m_document.CreateNewPage();
    const int startIndex = m_document.GetPageIndex(m_page);
    for (const auto& row : rows) AddRowShape(row);
    LinkRows(onePage);
    const Gdiplus::RectF area = onePage ? LayOutOnOnePage() : LayOutPagePerChart();
    if (!onePage && !m_roots.empty()) m_document.SetActivePageIndex(startIndex);
    return area;
  }

 private:
  void AddRowShape(const std::vector<std::wstring>& row) {
    DGItem* shape = m_template.Clone(kRowShapeCopy)->ObjToItem();
    shape->SetPage(m_page);
    const int joinedBefore = FirstColumnWith(m_columns, sOrgField::kJoinedBefore);
    std::wstring superior = L"-1";
    for (size_t i = 0; i < m_columns.size(); ++i) {
      const sOrgField& column = m_columns[i];
      const std::wstring& value = RowValue(row, static_cast<int>(i));
      if (column.IsType(sOrgField::kKey) && !value.empty()) m_keys[value] = m_shapes.size();
      if (column.IsType(sOrgField::kSuperiorKey) && !value.empty()) superior = value;
      if (column.IsType(sOrgField::kAssistant) && IsPositiveNumber(value))
        shape->GetMiscSheet().SetShapeType(ShapeKinds::kOrgChartAssistant);
      if (m_fields[i]) {
        const bool joined = column.IsType(sOrgField::kJoinedAfter) && joinedBefore >= 0;
        AddShapeData(*shape, *m_fields[i], joined ? RowValue(row, joinedBefore) + L" " + value : value);
      }
    }
    m_superiors.push_back(superior);
    shape->BuildDependents();
    shape->UpdateTransform();
    shape->UpdateOutline(false);
    m_page->AddObject(shape, false);
    Gdiplus::RectF ignored;
    shape->ApplyOrgDisplay(&m_document.GetOrgFieldDisplay(), ignored, 0);
    m_shapes.push_back(shape);
  }

  static void AddShapeData(DGItem& shape, const sOrgField& field, const std::wstring& value) {
    auto row = std::make_unique<DGProperty>();
    row->Name = field.m_sNameU;
    row->Label = field.m_wsName;
    row->Value.SetResultString(value);
    if (field.IsType(sOrgField::kShown)) row->TextID = field.m_nTextID;
    DGProperty* added = row.get();
    shape.GetPropertySheet().AppendProperty(std::move(row));
    added->SetMaster(&shape);
  }

  // The shape of the row's superior; none for a root. A superior whose
  // own chain of superiors leads back to the row would close a loop: the
  // row becomes a root instead, so every loop gets one.
  DGItem* SuperiorOf(size_t row, const std::vector<int>& linked) const {
    const auto found = m_keys.find(m_superiors[row]);
    if (found == m_keys.end()) return nullptr;
    for (int up = static_cast<int>(found->second); up >= 0; up = linked[up])
      if (static_cast<size_t>(up) == row) return nullptr;
    return m_shapes[found->second];
  }

  void LinkRows(bool withConnectors) {
    std::vector<int> linked(m_shapes.size(), -1);
    for (size_t i = 0; i < m_shapes.size(); ++i) {
      DGItem* superior = SuperiorOf(i, linked);
      if (!superior) {
        m_roots.push_back(m_shapes[i]);
        continue;
      }
      linked[i] = static_cast<int>(m_keys.at(m_superiors[i]));
      if (withConnectors) AddConnector(*superior, *m_shapes[i], -1, false);
      superior->AddSubShape(static_cast<int>(m_shapes[i]->GetID()), -1, false);
      m_shapes[i]->GetMiscSheet().SuperLevel = static_cast<int>(superior->GetID());
      if (superior->GetMiscSheet().SuperLevel && superior->GetMiscSheet().SubLevel.size() > kWideBranchEntries)
        superior->GetMiscSheet().Layout = kStackedLayoutCode;
    }
  }

  // A hierarchy connector in front of the sub-shape in the superior's
  // list, from the superior's bottom to the sub-shape's top.
  void AddConnector(DGItem& superior, DGItem& sub, int sibling, bool before) {
    DGConnectLine* connector = m_page->Create<DGConnectLine>("ConnectLine").release();
    if (!connector) return;
    connector->SetConLineType(DGConnectLine::kRightAngle);
    connector->GetFormat().AddQuickMask(0x10100);
    m_page->AddObject(connector, false);
    superior.AddSubShape(static_cast<int>(connector->GetID()), sibling, before);
    connector->GetMiscSheet().SuperLevel = static_cast<int>(superior.GetID());
    Route(*connector, superior, sub);
    GlueToSide(*connector, sub, CPointDirections::kTop, false);
    GlueToSide(*connector, superior, CPointDirections::kBottom, true);
  }

  // The trees side by side from the top left, wrapping into a new row
  // where the page ends, then all of them centred on the page.
  Gdiplus::RectF LayOutOnOnePage() {
    // Every layout and move below would route the connectors again, around
    // shapes still to move: they are routed once, on the finished page.
    HeldRoutes held(*m_page);
    const float pageWidth = m_page->GetWidth();
    float x = m_roots.size() == 1 ? pageWidth / 2 - m_roots[0]->GetOutline().Width / 2 : kChartsLeft;
    float top = kChartsTop;
    float bottom = kChartsTop;
    Gdiplus::RectF result;
    for (DGItem* root : m_roots) {
      Gdiplus::RectF area = TreeArea(*root);
      const Gdiplus::PointF pin = root->GetCenterPt();
      const Gdiplus::PointF target(x + area.Width / 2, top + m_document.GetOrgFieldDisplay().m_fHeight / 2);
      MoveRoot(*root, target.X - pin.X, target.Y - pin.Y);
      area.Offset(target.X - pin.X, target.Y - pin.Y);
      x += area.Width + kChartGap;
      bottom = std::max(bottom, top + area.Height);
      if (pageWidth < x) {
        x = kChartGap;
        top = bottom + kChartGap;
      }
      DGLayout::ReLayoutOrgChart(root, false);
      MergeRect(result, area);
    }
    CentreTrees(m_roots, result);
    held.RouteHeld();
    m_page->ExtendPageBreaks();
    return result;
  }

  // The layout that follows places the members under the root; the
  // import is no undo step of its own, so nothing is recorded.
  static void MoveRoot(DGItem& root, float dx, float dy) { DGOpeAssist::MoveShape2(&root, dx, dy, true); }

  Gdiplus::RectF TreeArea(DGItem& root) const {
    if (root.GetMiscSheet().SubLevel.empty()) return root.GetOutline();
    DGLayout::ReLayoutOrgChart(&root, false);
    return root.GetmmLevelOutline(true);
  }

  // Moves the trees by the same step so that their area is centred on the
  // page.
  void CentreTrees(const std::vector<DGItem*>& roots, Gdiplus::RectF& area) {
    const float dx = m_page->GetWidth() / 2 - (area.X + area.Width / 2);
    const float dy = m_page->GetHeight() / 2 - (area.Y + area.Height / 2);
    for (DGItem* root : roots) {
      MoveRoot(*root, dx, dy);
      DGLayout::ReLayoutOrgChart(root, false);
    }
    area.Offset(dx, dy);
  }

  // Every tree after the first on a page of its own, each centred.
  Gdiplus::RectF LayOutPagePerChart() {
    Gdiplus::RectF result;
    for (size_t i = 0; i < m_roots.size(); ++i) {
      if (i > 0) m_page = m_document.CreateNewPage();
      HeldRoutes held(*m_page);
      DGItem& root = *m_roots[i];
      std::vector<DGItem*> tree{&root};
      root.GetSubShapes(tree, true, true);
      MoveToPage(tree);
      for (DGItem* item : tree)
        if (DGItem* superior = SuperiorOnPage(*item))
          AddConnector(*superior, *item, static_cast<int>(item->GetID()), true);
      // Laid out where the rows were made, before the tree moves: moved
      // while every shape still stood in one place, each connector would
      // be routed around all the others.
      Gdiplus::RectF area = TreeArea(root);
      const Gdiplus::PointF pin = root.GetCenterPt();
      const Gdiplus::PointF step(m_page->GetWidth() / 2 - pin.X, root.GetHeight() / 2 + kOwnPageTop - pin.Y);
      MoveRoot(root, step.X, step.Y);
      area.Offset(step.X, step.Y);
      CentreTrees({&root}, area);
      held.RouteHeld();
      m_page->ExtendPageBreaks();
      if (i == 0) result = area;
    }
    return result;
  }

  void MoveToPage(const std::vector<DGItem*>& tree) {
    if (tree.front()->GetPage() == m_page) return;
    for (DGItem* item : tree) {
      item->GetParent()->RemoveChild(item, false);
      item->SetPage(m_page);
      m_page->AddObject(item, false);
    }
  }

  DGItem* SuperiorOnPage(const DGItem& item) const {
    const int id = item.GetMiscSheet().SuperLevel;
    DGObject* superior = id ? m_page->GetObjectByID(static_cast<unsigned long>(id)) : nullptr;
    return superior ? superior->ObjToItem() : nullptr;
  }

  DGDocument& m_document;
  const std::vector<sOrgField>& m_columns;
  DGItem& m_template;
  DGPage* m_page = nullptr;
  std::vector<sOrgField*> m_fields;  // the display field of each column; null for columns not kept
  std::map<std::wstring, size_t> m_keys;
  std::vector<std::wstring> m_superiors;
  std::vector<DGItem*> m_shapes;
  std::vector<DGItem*> m_roots;
};

}  // namespace

Gdiplus::RectF DGDocument::ImportOrgChartCSV(const std::vector<std::vector<std::wstring>>& rows,
                                             const std::vector<sOrgField>& columns, DGItem* templateShape,
                                             bool onePage) {
  DGPage* page = GetActivePage();
  if (!m_pView || !page || !page->GetActiveLayer() || !templateShape) return {};
  ClearIdsMap();
  const Gdiplus::RectF area = OrgChartImport(*this, columns, *templateShape).Run(rows, page, onePage);
  SetModified(true);
  return area;
}
