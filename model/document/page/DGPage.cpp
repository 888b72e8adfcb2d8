/*
 * Sets up a page from the global settings, copies page state between pages, and packs part of that
 * state for undo. The drawing scale for floor plans and the page unit are formula cells, so they
 * are joined to the item's master and dependency handling next to the plain fields. Settings,
 * theme and view are fetched through the document pointer, with default objects or null standing
 * in when there is no document. Assign copies the fields first and links the cells last, and the
 * two undo methods depend on using the same value order.
 */
#include "model/document/page/DGPage.h"

#include <algorithm>

#include "base/QuarkManager.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/settings/Config.h"
#include "model/document/support/DGPreDefinedPaper.h"
#include "model/document/support/DGUnits.h"
#include "model/document/support/IdsMap.h"
#include "model/render/DGView.h"
#include "model/render/mmTheme.h"
#include "model/undo/UndoItemReader.h"

namespace {

constexpr float kMetricFloorPlanScale = 50;

// Records a changed ID in the program-wide map, so that glue records and
// references read with the object can follow it.
void RecordChangedID(unsigned long fileID, unsigned long newID, DGObject* /*object*/) {
  IdsMap[static_cast<uint32_t>(fileID)] = static_cast<uint32_t>(newID);
}

// An index beyond the paper table falls back to A4. The comparison is unsigned, so a negative
// setting wraps to a huge number and takes the same fallback.
int PaperFromSettings() {
  const unsigned index = GetGlobalConfig().PaperSizeIndex;
  return index < kPreDefinedPaperCount ? static_cast<int>(index) : kPaperA4;
}

}  // namespace

unsigned DGPage::currentMaxID = 100;
std::vector<DGConnect> DGPage::s_vecConnects;

DGPage::DGPage(DGDocument* document)
    : DGItem(eObjPage),
      m_marginColor(GetGlobalConfig().PaperBkColor),
      m_backColor(GetGlobalConfig().PaperColor),
      m_document(document),
      m_preDefinedPaper(PaperFromSettings()),
      m_idChangedProc(RecordChangedID),
      m_gridColor(GetGlobalConfig().PageGridColor) {
  m_page = this;
  // The scale starts metric; the unit switch turns it imperial when the
  // settings' unit is, so a new page and a switched page agree.
  m_hpScale.SetResultFloat(kMetricFloorPlanScale);
  SetPageUnit(static_cast<int>(GetGlobalConfig().PageUnit), false);
  // A new page is landscape.
  const DGPaperSize paper = GetPrintPaperSize(static_cast<unsigned>(m_preDefinedPaper), 1);
  // The longer side becomes the width whichever way the table lists it: a paper of 800 by 1100
  // gives a tile of 1100 by 800. Page width and height then equal one tile, matching the initial
  // extents 0 to 1.
  m_tileSize = {std::max(paper.width, paper.height), std::min(paper.width, paper.height)};
  m_width.SetResultFloat(m_tileSize.Width);
  m_height.SetResultFloat(m_tileSize.Height);
  m_gridSubdivisions = IsImperial(GetPageUnit()) ? 4 : 2;
  UpdateSpacings();
  // Pixels per page unit; dividing by it turns the tile into units, so 1000 pixels at 4 pixels per
  // unit are stored as 250.
  const float unitPixels = GetPixelValue(1, GetPageUnit());
  m_paperInUnits = {m_tileSize.Width / unitPixels, m_tileSize.Height / unitPixels};
  // Called for its side effect of setting page zero; the returned size is not needed here.
  GetPageTotalSize();
}

DGPage::~DGPage() {
  // The ID map dies before the tree parts of the page do: no node may reach
  // it through its page pointer any more, including nodes that outlive the
  // page because an undo step or a clipboard copy still holds them.
  SetPage(nullptr);
}

DGObject* DGPage::Clone(int flags) {
  // The constructor first fills the new page from the settings, then Assign overwrites what it
  // copies; members it leaves out keep their constructed values.
  DGPage* page = new DGPage(m_document);
  page->Assign(*this, flags);
  return page;
}

void DGPage::Assign(const DGObject& other, int flags) {
  const DGPage* page = other.ObjToPage();
  if (!page || page == this) return;
  m_width = page->m_width;
  m_height = page->m_height;
  // The map holds plain pointers, so after this copy the IDs lead to the other page's objects
  // until they are bound again.
  if (flags & kCopyIDMap) {
    m_idMap = page->m_idMap;
    m_nameIDs = page->m_nameIDs;
  }
  m_marginColor = page->m_marginColor;
  m_backColor = page->m_backColor;
  m_pageZero = page->m_pageZero;
  m_scrollPoint = page->m_scrollPoint;
  m_zoom = page->m_zoom;
  m_userZoom = page->m_userZoom;
  m_hpScale = page->m_hpScale;
  m_hpPrecision = page->m_hpPrecision;
  m_preDefinedPaper = page->m_preDefinedPaper;
  m_pageUnit = page->m_pageUnit;
  m_document = page->m_document;
  m_gridColor = page->m_gridColor;
  m_gridSpace = page->m_gridSpace;
  m_gridSubdivisions = page->m_gridSubdivisions;
  m_gridStyle = page->m_gridStyle;
  // Has to follow the unit, zoom and grid fields above, since the ruler and grid steps are
  // computed from them.
  UpdateSpacings();
  m_paperInUnits = page->m_paperInUnits;
  m_breakLeft = page->m_breakLeft;
  m_breakRight = page->m_breakRight;
  m_breakTop = page->m_breakTop;
  m_breakBottom = page->m_breakBottom;
  m_tileSize = page->m_tileSize;
  m_solution = page->m_solution;
  m_numbLevel = page->m_numbLevel;
  m_mmThemeID = page->m_mmThemeID;
  m_mmThemeClrID = page->m_mmThemeClrID;
  m_mmMajor = page->m_mmMajor;
  m_mmMinor = page->m_mmMinor;
  m_orgVerDist = page->m_orgVerDist;
  m_orgHorDist = page->m_orgHorDist;
  m_orgAssistDist = page->m_orgAssistDist;
  // Glue records name items by ID, so they fit this page only where its items carry the same IDs.
  m_connects = page->m_connects;
  // The cells must have this page as their master before dependents are built, hence this order at
  // the end.
  SetMaster();
  BuildDependents();
}

void DGPage::SetMaster() {
  DGItem::SetMaster();
  m_hpScale.SetMaster(this);
  m_pageUnit.SetMaster(this);
}

void DGPage::ClearDependents() {
  DGItem::ClearDependents();
  m_hpScale.ClearRelations(true);
  m_pageUnit.ClearRelations(true);
}

void DGPage::GetDepsToMe(std::vector<FValue*>& out, bool /*withChildren*/) {
  DGItem::GetDepsToMe(out, false);
  m_hpScale.GetDepsDiffMaster(out);
  m_pageUnit.GetDepsDiffMaster(out);
}

void DGPage::ProcessEvents(DGMessage_Type /*msg*/, int /*flags*/) {}

// Six integers, one string and one number, pushed in the order SetUndoVals reads them; a value
// added here needs its counterpart at the same place there.
void DGPage::GetUndoVals(UndoItemData* data) {
  if (!data) return;
  data->itemID = GetID();
  for (int value : {m_numbLevel, m_mmMajor, m_mmMinor, m_orgVerDist, m_orgHorDist, m_orgAssistDist})
    data->integers.push_back(value);
  data->strings.push_back(m_hpPrecision);
  data->numbers.push_back(m_hpScale.ResultFloat());
}

void DGPage::SetUndoVals(UndoItemData* data, int& intPos, int& numPos, int& strPos, bool /*rebuild*/) {
  if (!data) return;
  UndoItemReader in(*data, intPos, numPos, strPos);
  for (int* value : {&m_numbLevel, &m_mmMajor, &m_mmMinor, &m_orgVerDist, &m_orgHorDist, &m_orgAssistDist})
    *value = in.Int();
  m_hpPrecision = in.String();
  // A guarded scale cell ignores this write and keeps its current value, though the number is
  // still read from the data.
  m_hpScale.SetResultFloat(in.Number());
}

const DocConfig& DGPage::GetDocConfig() const {
  // One default object serves the pages without a document, so the returned reference stays valid
  // after the call.
  static const DocConfig defaults;
  return m_document ? m_document->GetDocConfig() : defaults;
}

DGView* DGPage::GetView() const { return m_document ? m_document->GetDGView() : nullptr; }

const Theme& DGPage::GetCurrentTheme() const {
  static const Theme defaults;
  return m_document ? m_document->GetTheme() : defaults;
}

const ThemeText& DGPage::GetCurrentThemeText() const { return GetCurrentTheme().GetThemeText(); }

mmTheme* DGPage::GetMMTheme() const {
  mmTheme* theme = m_document ? m_document->GetMMTheme(m_mmThemeID) : nullptr;
  // The colour variant is written into the document's theme on every successful lookup, so a
  // changed variant takes effect at the next call.
  if (theme) theme->SetThemeClrID(m_mmThemeClrID);
  return theme;
}

void DGPage::SetSolution(eSolution solution, bool notify) {
  if (solution == m_solution) return;
  m_solution = solution;
  // Without notify the view is not even looked up, and a page without a view changes its kind
  // silently.
  if (DGView* view = notify ? GetView() : nullptr) view->ViewEventsProc(DGView::kEventSolutionChanged, -1);
}

std::string DGPage::GetPageUnitStr() const {
  const char* name = QuarkManager::QuarkToStringF(m_pageUnit.ResultInt());
  // A number that names no unit gives a null name, which must not reach the std::string
  // constructor.
  return name ? name : "";
}
