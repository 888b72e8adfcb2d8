#pragma once
// One page of a document. Its children are its layers (back to front), which
// hold the placed items. Every model object of the page gets a page-unique
// numeric ID from it, and the page keeps the map from ID to object in step
// with its tree. A page's own page pointer points at the page itself.
//
// A page is a block of paper tiles: one tile is one sheet of the page's
// paper, and the page spans tiles [left, right) by [top, bottom), growing and
// shrinking with the drawing. Page coordinates are drawing pixels at zoom 1
// with the origin at the page's top-left corner. Kept by every operation:
// page width = tile width x (right - left), page height = tile height x
// (bottom - top), right > left, bottom > top.
//
// The page reaches its window only through the document's DGView, so it
// works the same without one.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/DGItem.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/FlatHashMap.h"
#include "platform/core/CRect.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGDocument;
class DGLayer;
class DGText;
class DGView;
class mmTheme;
struct DocConfig;

// The diagram kind of a page.
enum eSolution : int {
  eNone = 501,
  eOrg = 502,
  eMind = 503,
  eFloorPlan = 504,
  eGantt = 505,
};

// The kinds of pick distance that tools ask for (GetPickDist).
enum DGPick_Flag : int {
  ePickCtrlPoint = 0,
  ePickLineHit = 1,
  ePickGridSpace = 2,
  ePickRulerSpace = 3,
  ePickGridSnap = 4,
  ePickVertexSnap = 5,
  ePickConnectSnap = 6,
  ePickGuideLineSnap = 7,
  ePickMouse = 8,
  ePickAidsSnap = 9,
  ePickAidsDisplay = 10,
  ePickAngle15 = 11,
  ePickAngle10 = 12,
  ePickAngle5 = 13,
  ePickAngle1 = 14,
  ePickSmartPoint = 15,
  ePickConLineMin = 16,
  ePickMinValidDist = 17,
  ePickMinValidSize = 18,
  ePickHideCpts = 19,
  ePickPageZeroX = 20,
  ePickPageZeroY = 21,
};

class DGPage : public DGItem {
 public:
  // Copy flag of Assign: take over the other page's ID map.
  static constexpr int kCopyIDMap = 0x80;
  // The connection part that stands for every part when records go.
  static constexpr int kAnyPart = 99;
  // The paper index of a custom paper size.
  static constexpr int kCustomPaper = -1;
  // The zoom range of Zoom.
  static constexpr float kMinZoom = 0.001f;
  static constexpr float kMaxZoom = 100;

  // Called when an object read from a file gets an ID other than the one
  // the file gave it: (file ID, new ID, object).
  using IDChangedProc = void (*)(unsigned long fileID, unsigned long newID, DGObject* object);

  // A page with the settings' colours, paper and unit: landscape, one tile.
  explicit DGPage(DGDocument* document);
  ~DGPage() override;

  const DGPage* ObjToPage() const override { return this; }
  DGPage* ObjToPage() override { return this; }
  // Copies the page's own state from another page; other objects change
  // nothing. The active layer, the ID-changed procedure, the drawing scale,
  // the display region, the floor-plan display mode and the re-route flag
  // stay this page's own.
  void Assign(const DGObject& other, int flags) override;
  DGObject* Clone(int flags) override;

  // The page's HpScale and Unit cells join the item's cells here; the page
  // builds no links of them, and never reports its layers' dependents.
  void SetMaster() override;
  void ClearDependents() override;
  void GetDepsToMe(std::vector<FValue*>& out, bool withChildren) override;
  // A page takes part in no change messages.
  void ProcessEvents(DGMessage_Type msg, int flags) override;
  // Asks the items of every layer but the background layer.
  void FindTextStr(std::wstring& text, std::vector<sTextFinder>& hits) override;
  // In the items of every layer but the background layer.
  void ReplaceTextStr(std::wstring find, std::wstring replace) override;
  // The page's ID, then the numbering level, the mind-map spacings, the
  // org-chart distances and the floor-plan precision.
  void GetUndoVals(UndoItemData* data) override;
  void SetUndoVals(UndoItemData* data, int& intPos, int& numPos, int& strPos, bool rebuild) override;
  using DGItem::SetUndoVals;

  // The page file: attributes, "PageProps", "Layout", the layers and
  // "Connects"; read back with the fix-ups of older files. Unusable zooms,
  // sizes and paper indices read from a file keep the page's defaults.
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) override;
  void OnSetAttribute(int name, const char* value, unsigned flags) override;
  void OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) override;
  void OnPreBuild(const rapidxml::xml_node<>* element, unsigned flags) override;
  void OnPostBuild(const rapidxml::xml_node<>* element, unsigned flags) override;
  // Reads only the page's name, its layers and the IDs of their objects,
  // which stay unbuilt.
  void BuildStructure(const rapidxml::xml_node<>* element, unsigned flags);

  DGDocument* GetDocument() const { return m_document; }
  // Hands the page to another document: a page built in a document of its
  // own (an import) and moved into the one that shows it.
  void SetDocument(DGDocument* document) { m_document = document; }
  // The document's settings; the defaults for a page without document.
  const DocConfig& GetDocConfig() const;
  // The view of the page's document; null without one.
  DGView* GetView() const;
  // The document's theme and its text set; a page without document gives
  // a default theme.
  const Theme& GetCurrentTheme() const;
  const ThemeText& GetCurrentThemeText() const;
  // The document's mind-map theme for the page's theme ID, given the
  // page's colour variant; null without document or such a theme.
  mmTheme* GetMMTheme() const;
  // The page's mind-map theme applied to the item, or without one to every
  // item directly on a user layer; nothing without document or theme
  // (DGPageThemes.cpp).
  void ApplyMMTheme(DGItem* item);
  // Makes the theme of that ID the page's, its colour variant reset, and
  // applies it; its page colour becomes the page's and the view repaints.
  // The current ID changes nothing.
  void SetMMTheme(int id);

  // --- IDs ---
  // The next ID of the process-wide counter that this page's map does not
  // bind; the counter only grows.
  unsigned long GetUniqueID() const;
  // Binds the ID to the object, replacing an earlier binding; a null object
  // removes the ID from the map.
  void BindObjectToID(DGObject* object, unsigned long id);
  DGObject* GetObjectByID(unsigned long id) const;
  // The ID of an object that an older file names instead of numbering: the
  // same name always gives the same ID on this page, numbered from 165
  // upwards. The names are kept by the page alone.
  unsigned long IDOfName(const std::string& name);
  IDChangedProc& GetIDChangedProc() { return m_idChangedProc; }
  // Binds an object read from a file under the ID the file gave it and
  // returns the ID it got. An object without an ID gets a fresh one; so does
  // one whose ID another object of the page already holds, since two
  // objects cannot share an ID (the file's glue records keep naming the
  // first holder).
  unsigned long BindReadObject(DGObject* object, unsigned long fileID);

  // --- objects ---
  // A new object for an element name of the document vocabulary or of the
  // older lower-case layout, on this page; with withID it gets a fresh ID
  // and is bound. Null for other names and for kinds not built yet.
  DGObject* CreateObject(const char* name, bool withID);
  DGObject* CreateObject(std::string_view name, bool withID);
  // A new object of the named kind as a T, owned by the caller until it is
  // added to the page; null, with nothing left behind, when the name gives no
  // object or one that is not a T.
  template <class T>
  std::unique_ptr<T> Create(std::string_view kind, bool withID = true) {
    std::unique_ptr<DGObject> made(CreateObject(kind, withID));
    auto* typed = dynamic_cast<T*>(made.get());
    if (!typed) return nullptr;
    made.release();
    return std::unique_ptr<T>(typed);
  }
  // Puts the item on the active layer (see InsertionPoint); false without
  // an active layer or item.
  bool AddObject(DGItem* item, bool connectorsBehind);
  bool AddObjects(const std::vector<DGItem*>& items, bool connectorsBehind);
  void DeleteObject(DGItem* item);
  // Takes the items off the page: formulas of other items that read them
  // become plain values, the items hear that they go, the view repaints and
  // the page's tiles are refitted. An empty list changes nothing.
  void DeleteObjects(const std::vector<DGItem*>& items);
  // A new group on top of the active layer holding the items, which keep
  // their place on the page. Null, nothing made, without an active layer or
  // without an item to group.
  DGGroup* Group(std::vector<DGItem*> items);
  // Hands the group's members back to its parent at its place and ends the
  // group. Null, kinds of group other than the plain one, groups locked
  // against ungrouping and groups outside the tree are left alone.
  void UnGroup(DGGroup* group);
  // The items of the user layers with exactly that name, in layer order.
  void GetShapesByName(std::vector<DGItem*>& out, const std::wstring& name);
  bool HasOrgChart();
  // The diagram kinds on the active layer: 1 mind map, 2 org chart, 4 floor
  // plan, 8 Gantt chart.
  int GetShapeSolMask();

  eSolution GetSolution() const { return m_solution; }
  // With notify, a change is reported to the view.
  void SetSolution(eSolution solution, bool notify);
  // Org-chart spacings in page units: between a row and the next, between
  // neighbours of a row, and of assistants from their parent's pin.
  int GetOrgVerDist() const { return m_orgVerDist; }
  int GetOrgHorDist() const { return m_orgHorDist; }
  int GetOrgHorAss() const { return m_orgAssistDist; }
  void SetOrgDistances(int vertical, int horizontal, int assistant) {
    m_orgVerDist = vertical;
    m_orgHorDist = horizontal;
    m_orgAssistDist = assistant;
  }
  int GetNumbLevel() const { return m_numbLevel; }
  void SetNumbLevel(int level) { m_numbLevel = level; }

  // --- glue records (the connection table) ---
  std::vector<DGConnect>& GetConnects() { return m_connects; }
  // Appends a copy unless an equal record is already there.
  void AddConnect(const DGConnect& record);
  void AddConnects(std::vector<DGConnect> records);
  // Removes the first equal record; true when there was one.
  bool RemoveConnect(const DGConnect& record);
  // Removes every record from the item with that from part (99: any part);
  // true when one went.
  bool RemoveConnect(unsigned long id, int part);
  // The same over the records that end at the item (ToShape, ToPart).
  bool RemoveConnectTo(unsigned long id, int part);
  // True when a record from the item has exactly that part (99 is no
  // wildcard here).
  bool IsConnected(unsigned long id, int part) const;
  // The first record from the item with exactly that from part; null when
  // none. It points into the table and is valid until the table changes.
  DGConnect* GetConnectFrom(unsigned long id, int part);
  // All records from (to) the item with that part (99: any part), in table
  // order.
  void GetConnectFrom(unsigned long id, int part, std::vector<DGConnect*>& out);
  void GetConnectTo(unsigned long id, int part, std::vector<DGConnect*>& out);
  // Removes every record that names an item not bound on the page.
  void ClearInvalidConnect();
  // Rewrites the item IDs of records through the program-wide map of IDs
  // that changed while objects were read (IdsMap).
  static void ReplaceTempConnect(std::vector<DGConnect>& records);
  // Appends "Connects" to an element of a document: every record, or with
  // an item only those whose two ends lie inside it. Nothing when the table
  // is empty.
  void SaveConnects(rapidxml::xml_node<>* parent, DGItem* item) const;
  // Appends the records of a "Connects" element to the page's table as they
  // are, duplicates included.
  void ParseConnects(const rapidxml::xml_node<>* element);
  // Appends one record per child element of "Connects"; a missing attribute
  // leaves its field empty.
  static void ReadConnects(std::vector<DGConnect>& records, const rapidxml::xml_node<>* element);

  // --- paper, unit and page breaks ---
  int GetPreDefinedPaper() const { return m_preDefinedPaper; }
  // A paper of the table (tiles as the table gives them, whatever the
  // orientation), or -1 for the custom size the page holds.
  void SetPreDefinedPaper(int index);
  // A custom paper in page units; false, with nothing changed, for a size
  // that is not positive and finite or a page without a positive size.
  bool SetCustomPageSize(float width, float height);
  // One tile in page units.
  Gdiplus::SizeF GetCustomPageSize() const { return m_paperInUnits; }
  void SetPortrait(bool portrait);
  // A square page counts as portrait.
  bool IsPortrait() const { return GetWidth() <= GetHeight(); }
  Gdiplus::SizeF GetPagePaperSize() const { return {GetWidth(), GetHeight()}; }
  Gdiplus::SizeF GetRealPagePaperSize() const;
  // (page zero x, page zero y, page width, page height).
  Gdiplus::RectF GetPagePos() const;
  float GetPageBreakWidth() const { return m_tileSize.Width; }
  float GetPageBreakHeight() const { return m_tileSize.Height; }
  int GetLeftPageBreaks() const { return m_breakLeft; }
  int GetRightPageBreaks() const { return m_breakRight; }
  int GetTopPageBreaks() const { return m_breakTop; }
  int GetBottomPageBreaks() const { return m_breakBottom; }
  // Single extents as a reader sets them; RepairPageBreaks checks them.
  void SetLeftPageBreaks(int left) { m_breakLeft = left; }
  void SetRightPageBreaks(int right) { m_breakRight = right; }
  void SetTopPageBreaks(int top) { m_breakTop = top; }
  void SetBottomPageBreaks(int bottom) { m_breakBottom = bottom; }
  int GetHPageBreaks() const { return m_breakRight - m_breakLeft; }
  int GetVPageBreaks() const { return m_breakBottom - m_breakTop; }
  // Extents that break right > left or bottom > top go back to one tile
  // (0, 1, 0, 1); true when they had to.
  bool RepairPageBreaks();
  // New tile extents; the items keep their place on the paper. Extents that
  // break right > left or bottom > top are refused (false).
  bool SetPageBreaks(int left, int top, int right, int bottom);
  // Adds tiles where the drawing reaches beyond the page and removes empty
  // ones; false when nothing changed, on the background layer, or when the
  // document does not grow its pages.
  bool ExtendPageBreaks();
  // One custom tile around the drawing and the margins, drawing centred.
  void PageFittoDrawings();
  // Older files stored pages scaled by their zoom: in mm, cm, m and in the
  // page becomes one paper at the zoom and its content scales to match.
  // Other units change nothing.
  void UpdateToIntegerScale();
  // Scales every layer's content by the factor and keeps the view where it
  // was; factors that are not positive and finite change nothing.
  void ScalePageToIntegerScale(float factor);
  // The rectangle shrunk by the document's page margins times the factor.
  Gdiplus::RectF InflateRectbyPageMargin(Gdiplus::RectF rect, float factor) const;

  FFloat& GetDGPageUnit() { return m_pageUnit; }
  int GetPageUnit() const { return m_pageUnit.ResultInt(); }
  // The unit's name ("mm", "in" ...); empty for a number that names none.
  std::string GetPageUnitStr() const;
  // 0 selects millimetres. The paper keeps its size, the floor-plan scale
  // follows (1:50 metric, 1:48 imperial); refresh recomputes the zoom.
  void SetPageUnit(int unit, bool refresh);

  // The page's own cell that formulas read as Page.HpScale.
  FFloat& GetDGHpScale() { return m_hpScale; }
  float GetHpScale() const { return m_hpScale.ResultFloat(); }
  // Ignored while the cell is guarded.
  void SetHpScale(float scale) { m_hpScale.SetResultFloat(scale); }
  const std::string& GetHpPrecision() const { return m_hpPrecision; }
  void SetHpPrecision(const std::string& precision) { m_hpPrecision = precision; }
  // Floor-plan display mode: dimension texts count as present only in mode
  // 1, and in mode 0 selection changes repaint them.
  int GetHpDispMode() const { return m_hpDispMode; }
  void SetHpDispMode(int mode) { m_hpDispMode = mode; }
  bool GetConLineReRoute() const { return m_conLineReRoute; }
  void SetConLineReRoute(bool reRoute) { m_conLineReRoute = reRoute; }

  // --- scrollable area, outlines, grid and ruler ---
  // The scrollable size in pixels; sets page zero, the page origin in it.
  Gdiplus::Size GetPageTotalSize();
  Gdiplus::PointF GetTopLeftPt() const override { return m_pageZero; }
  void SetPageZero(Gdiplus::PointF zero) { m_pageZero = zero; }
  Gdiplus::Point GetScrollPoint() const { return m_scrollPoint; }
  void SetScrollPoint(Gdiplus::Point point) { m_scrollPoint = point; }
  // (0, 0, page width, page height).
  Gdiplus::RectF GetOutline() const override;
  // The union of the layers' outlines; the first layer (the background)
  // counts only with flag 0x10.
  Gdiplus::RectF GetOutline2(unsigned flags) override;
  // The view's client area; empty without a view.
  CRect GetClientRect() const;
  // The grid tile side divided by the subdivisions, in screen pixels; 0
  // without a document.
  float CalGridRealPixelSpace();
  // The ruler's tick length in screen pixels at the zoom.
  float CalRulerRealPixelSpace() const;
  // The stored ruler and grid steps (GridRealSpace) recomputed at the
  // current unit and zoom.
  void UpdateSpacings();
  float GetMinGridSpace() const { return m_minGridSpace; }
  float GetMinRulerSpace() const { return m_minRulerSpace; }
  int GetGridStyle() const { return m_gridStyle; }
  unsigned GetGridColor() const { return m_gridColor; }
  float GetGridSpace() const { return m_gridSpace; }
  int GetGridSubdivisions() const { return m_gridSubdivisions; }
  unsigned GetPageMarginColor() const { return m_marginColor; }
  void SetPageMarginColor(unsigned color) { m_marginColor = color; }
  unsigned GetPageBackColor() const { return m_backColor; }
  // Also recomputes the grid.
  void SetPageBackColor(unsigned color);
  // The grid as the ruler and grid page sets it (style 1, 3 or 10; ARGB;
  // the space in the page unit; subdivisions 1 to 12), with the grid and
  // ruler steps recomputed.
  void SetGrid(int style, unsigned color, float space, int subdivisions);

  // --- layers ---
  int GetLayerNums() const;
  DGLayer* GetLayerByName(const std::wstring& name) const;
  DGLayer* GetBkLayer() const;
  // The n-th layer; beyond the last, the last child when it is a layer.
  DGLayer* GetLayerByIndex(int n) const;
  // Position among all children, -1 when not found.
  int GetLayerIndex(const DGLayer* layer) const;
  int GetActiveLayerIndex() const { return GetLayerIndex(m_activeLayer); }
  DGLayer* GetActiveLayer() const { return m_activeLayer; }
  void SetActiveLayer(int index);
  void SetActiveLayer(DGLayer* layer);
  // The layer after the first background layer becomes active.
  void SetActiveLayerToFirstUserLayer();
  // Every layer files all its items again.
  void PlaceLayerShapes();

  // --- zoom and pick distances ---
  // Zooms about the centre of the view; the factor is held to 0.001 to 100.
  // Nothing without a document, a view or a number.
  void Zoom(float factor);
  float GetZoomFactor() const { return m_zoom; }
  float GetUserZoomFactor() const { return m_userZoom; }
  // Sets the zoom factor as read from a file, without a view: held to the
  // zoom range, and 1 for a value that is no usable number.
  void SetZoom(float factor);
  // The zoom factor times the screen's DPI scale.
  float GetDZFactor() const;
  // A screen distance of the settings (or of the page) in page units.
  float GetPickDist(DGPick_Flag kind) const;

  float GetDrawingScaleX() const { return m_drawScaleX; }
  float GetDrawingScaleY() const { return m_drawScaleY; }
  // A bitmap of the page's items alone, cropped to their bounds, over the
  // background at the scales, or at the size asked for (a zero side keeps
  // scale 1); null when the items have no visible bounds
  // (DGPagePictures.cpp).
  Gdiplus::Bitmap* ObjectsToBitmap(float scaleX, float scaleY, Gdiplus::Color background);
  Gdiplus::Bitmap* ObjectsToBitmap(Gdiplus::SizeF size, Gdiplus::Color background);
  // The page's items alone into an EMF file at the scales or the size;
  // false, with the file removed and nothing written, when the scales are
  // unusable (also for a page without items) or the file cannot be made.
  bool ObjectsToMetafile(const std::wstring& path, float scaleX, float scaleY);
  bool ObjectsToMetafile(const std::wstring& path, Gdiplus::SizeF size);
  // The region (x, y, width, height in page units) of the drawn page, paper
  // included, at the scale; leaves the page's drawing scale and a display
  // region around the region set. Null for an empty region or a scale that
  // gives no bitmap.
  Gdiplus::Bitmap* RegionToBitmap(int x, int y, int width, int height, float scale);
  // The whole page into an EMF file: the background layer (or the page
  // colour), the watermark and the items, without grid or page breaks.
  using DGItem::SaveToMetafile;
  bool SaveToMetafile(std::wstring path, float scaleX, float scaleY) override;
  // What every picture of the page shows under its items: the background
  // layer when it holds anything, else `paper` (when given) filled with the
  // page colour; then the document's watermark. Scales other than 1 add the
  // drawing scale to `flags`.
  void DrawPictureBackdrop(Gdiplus::Graphics& g, unsigned flags, float scaleX, float scaleY,
                           const Gdiplus::RectF* paper);
  void SetDrawingScale(float x, float y) {
    m_drawScaleX = x;
    m_drawScaleY = y;
  }
  Gdiplus::RectF GetDisplayRegion() const { return m_displayRegion; }
  void SetDisplayRegion(Gdiplus::RectF region) { m_displayRegion = region; }

  // Lets the view fill a copy of the item's format with the format the user
  // previews, unless the item's locks keep it from the preview mode; false
  // without an item, a view or a pending preview.
  bool SetPreShapeFmt(ShapeFormat& format, DGItem* item);
  // The same for the text format of one of the item's text blocks (or of
  // the item when text is null); while the item's block is edited, only
  // that block takes the previews of the selection modes.
  bool SetPreTextFmt(TextFormat& format, DGItem* item, DGText* text);

  // --- drawing (DGPageDraw.cpp) ---
  // The page into a graphics whose origin is the page's top left: the
  // surround with the page's shadow, the page colour, grid, background
  // layer, page breaks, watermark, the other layers and the page number,
  // as the drawing flags (model/render/DrawFlags.h) allow. Nothing
  // without a document or a view.
  void Draw(Gdiplus::Graphics& g, unsigned flags) override;
  // Fills the page inside its margins with the grid tile.
  void DrawGrid(Gdiplus::Graphics& g, unsigned flags);
  // The connection-point marks of the shown items that meet the area.
  void DrawCPoints(Gdiplus::Graphics& g, Gdiplus::RectF area);
  // The picture of one grid tile, made by CalGridRealPixelSpace; null
  // before or when the tile is too small or too large to draw.
  Gdiplus::Bitmap* GetGridTile() const { return m_gridTile.get(); }

  int GetMMThemeID() const { return m_mmThemeID; }
  int GetMMThemeClrID() const { return m_mmThemeClrID; }
  void SetMMThemeClrID(int id) { m_mmThemeClrID = id; }
  // The mind maps' spacings in page units: "mmMajor" across, "mmMinor"
  // down.
  int GetmmMajor() const { return m_mmMajor; }
  int GetmmMinor() const { return m_mmMinor; }
  void SetmmMajor(int spacing) { m_mmMajor = spacing; }
  void SetmmMinor(int spacing) { m_mmMinor = spacing; }

  // The next candidate ID, shared by all pages of the process.
  static unsigned currentMaxID;
  // Glue records that came with items built from text, until their IDs are
  // rewritten (ReplaceTempConnect).
  static std::vector<DGConnect> s_vecConnects;

 private:
  // Where AddObject puts an item on the active layer: after the returned
  // child, null for the front. behindKind tells the items that go behind
  // the shapes when connectorsBehind is set.
  DGObject* InsertionPoint(DGItem* item, bool connectorsBehind, bool (*behindKind)(const DGObject&)) const;
  // The paper's width and height in pixels at a zoom, from the table or
  // from the custom size.
  Gdiplus::SizeF PaperPixels(float zoom) const;
  // Width and height cells by the tile invariant, with their dependents.
  void ResizeToTiles();
  // Moves every item by whole tiles after the left or top extent changed,
  // else re-files them.
  void FollowTileChange(int oldLeft, int oldTop);
  void MovePageShapes(float dx, float dy);
  // Page zero and the program's page information after a size change.
  void RefreshPageInfo();
  // Pieces of the page file (DGPageXml.cpp).
  void SavePageProps(rapidxml::xml_node<>* parent, unsigned flags);
  void SaveLayout(rapidxml::xml_node<>* parent) const;
  void ReadPaperIndex(int index, bool oldName, unsigned flags);
  // The custom size becomes the preset paper's size in page units.
  void PaperToCustomSize();
  void ReadPageProps(const rapidxml::xml_node<>& props, unsigned flags);
  void ReadLayout(const rapidxml::xml_node<>& layout);
  // Old-layout items rebuilt in full and the zoom they were stored at undone.
  void RebuildOldLayout(unsigned flags);
  // Files before 5.0: the page takes its paper's sides in its orientation.
  void FitOldPageToPaper();
  // Files before 5.3 kept glue records of objects that are gone.
  void RemoveDanglingConnects();

  // Every object of the page that is bound under its ID; holds no reference.
  // Hashed in one array: reading a page binds, rebinds and looks up every
  // object by ID.
  FlatHashMap<unsigned long, DGObject*> m_idMap;
  std::map<std::string, unsigned long> m_nameIDs;
  unsigned m_marginColor;
  unsigned m_backColor;
  Gdiplus::PointF m_pageZero;
  float m_zoom = 1;
  float m_userZoom = 1;
  DGLayer* m_activeLayer = nullptr;
  DGDocument* m_document;
  int m_preDefinedPaper;
  Gdiplus::Point m_scrollPoint{-1, -1};
  IDChangedProc m_idChangedProc;
  Gdiplus::SizeF m_paperInUnits;
  Gdiplus::SizeF m_tileSize;
  int m_breakLeft = 0;
  int m_breakRight = 1;
  int m_breakTop = 0;
  int m_breakBottom = 1;
  std::vector<DGConnect> m_connects;
  float m_drawScaleX = 1;
  float m_drawScaleY = 1;
  Gdiplus::RectF m_displayRegion{0, 0, 0, 0};
  eSolution m_solution = eNone;
  int m_numbLevel = 0;
  int m_hpDispMode = 0;
  FFloat m_pageUnit;
  FFloat m_hpScale;
  std::string m_hpPrecision = "0.0";
  bool m_conLineReRoute = false;
  int m_mmThemeID = 2;
  int m_mmThemeClrID = -1;
  int m_mmMajor = 20;
  int m_mmMinor = 10;
  int m_orgVerDist = 16;
  int m_orgHorDist = 16;
  int m_orgAssistDist = 8;
  int m_gridStyle = 3;
  unsigned m_gridColor;
  float m_gridSpace = 1;
  int m_gridSubdivisions = 2;
  float m_minGridSpace = 0;
  float m_minRulerSpace = 0;
  std::shared_ptr<Gdiplus::Bitmap> m_gridTile;
  // The length in drawing pixels that the tile's whole-pixel picture stands for.
  float m_gridTileSide = 0;

  // Draws a grid tile of that side in pixels (DGPageGridTile.cpp).
  void MakeGridTile(float side);
  void DrawPageNumber(Gdiplus::Graphics& g, unsigned flags);
  void DrawPageBreaks(Gdiplus::Graphics& g, float width, float height, float breakWidth, float breakHeight);
};
