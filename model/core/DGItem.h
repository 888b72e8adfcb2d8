#pragma once
// The placed object of the document tree: pages, layers, shapes, groups,
// images, connectors and every other drawable object. It adds to the tree
// node a selection flag word, a layer area mask, a format, two names, a
// local transform with its outline box, the transform cells of the shape
// sheet and every shape-sheet section, and an optional comment and
// attachment. Its virtual operations are the interface that the rest of the
// system calls; their order is fixed.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/core/DGMessageType.h"
#include "model/core/DGObject.h"
#include "model/core/SubSelection.h"
#include "model/core/eFlexoStyle.h"
#include "model/document/DGAttachment.h"
#include "model/document/DGComment.h"
#include "model/document/support/sTextFinder.h"
#include "model/formula/cells/FBool.h"
#include "model/formula/cells/FFloat.h"
#include "model/formula/cells/FPoint.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGAlignmentSheet.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGEventSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/formula/sheet/DGMiscSheet.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/formula/sheet/DGVariableSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/render/ShapeFormat.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

namespace Gdiplus {
class Graphics;
class Region;
class Bitmap;
class Metafile;
}  // namespace Gdiplus

struct DGConnect;
struct DGConnectInfo;
class DGConnectTo;
class DGView;
class ImageFormat;
class InPlaceCells;
class TextFormat;
class Theme;
class ThemeColor;
class ThemeEffect;
class ThemeText;
struct UndoItemData;
class UndoItemReader;
class sOrgFieldDisplay;

class DGItem : public DGObject {
 public:
  // Selection flag marks that the cells read.
  static constexpr unsigned kSelSelected = 0x1;
  static constexpr unsigned kSelUntransformed = 0x100;       // GetPath gives the box as it is
  static constexpr unsigned kSelHiddenWhileChanged = 0x200;  // a tool draws it while changing it
  static constexpr unsigned kSelCopying = 0x400;             // being copied to the clipboard
  static constexpr unsigned kSelOperated = 0x2000000;        // moved by the operation under way
  static constexpr unsigned kSelHandled = 0x8000000;         // being changed or deleted by an edit
  static constexpr unsigned kSelCaught = 0x10000000;         // reached by the change of the operation under way
  static constexpr unsigned kSelPassedOver = 0x10;           // layouts and docking pass it over
  static constexpr unsigned kSelCollected = 0x40000000;      // a walk's mark, cleared before it ends
  static constexpr unsigned kSelQueued = 0x80000000;         // the drill walk's ancestor mark, cleared likewise

  // Copy flags of Assign that the item reads.
  static constexpr int kCopyMatrix = 0x40;           // the local matrix and the area mask
  static constexpr int kCopyLeaveHierarchy = 0x400;  // the copy leaves any super/sub-shape tree
  static constexpr int kCopyNoShapeData = 0x800;     // keep the own shape data
  static constexpr int kCopyNoTexts = 0x1000;        // keep the own texts
  static constexpr int kCopySelection = 0x2000;      // the area mask and the selection flags

  // Flags of GetOutline2, passed down unchanged to children. The usual
  // request is 0xB; hit tests ask with 0x9.
  static constexpr unsigned kOutlineTexts = 0x1;
  static constexpr unsigned kOutlineLine = 0x2;  // line weight and arrow heads
  static constexpr unsigned kOutlineShadow = 0x8;
  // Texts, line and shadow: the whole area an item paints.
  static constexpr unsigned kOutlinePainted = kOutlineTexts | kOutlineLine | kOutlineShadow;
  static constexpr unsigned kOutlineGuides = 0x20;
  static constexpr unsigned kOutlineHidden = 0x40;
  static constexpr unsigned kOutlineSkipIgnoreExtend = 0x80;  // layers only
  static constexpr unsigned kOutlineNoTables = 0x100;

  // Snapshot kinds of GetUndoVals; any other kind is the full snapshot.
  static constexpr int kUndoFull = 0;
  static constexpr int kUndoLayout = 2;
  static constexpr int kUndoHierarchy = 3;
  static constexpr int kUndoOutline = 4;
  static constexpr int kUndoLock = 5;

  explicit DGItem(DGObject_Type type);
  DGItem(const DGItem&) = delete;
  DGItem& operator=(const DGItem&) = delete;

  // --- DGObject's slots that the item takes over ---
  const DGItem* ObjToItem() const override { return this; }
  DGItem* ObjToItem() override { return this; }
  // Copies another item's state by the copy flags; a source that is not an
  // item changes nothing.
  void Assign(const DGObject& other, int flags) override;
  ~DGItem() override;
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) override;
  // Binds and links the cells of a built page and builds the outlines;
  // files older than format 4 rebuild the item's data instead.
  void OnPostPageBuild(unsigned flags) override;
  void OnPostBuild(const rapidxml::xml_node<>* element, unsigned flags) override;
  void OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) override;
  void OnSetAttribute(int name, const char* value, unsigned flags) override;

  // The "Transform" element: appended after the item's other children, and
  // read cell by cell (a missing cell is left alone).
  void SaveTransformSheet(rapidxml::xml_node<>* parent, unsigned flags);
  void ParseTransformSheet(const rapidxml::xml_node<>* element);
  // Transform and outline of the item and of every item below it.
  void BuildOutline();

  // The item text: a one-line element named by the item's type with the
  // glue records inside the item ("Connects") and the item's stand-alone
  // record.
  std::string ToString();
  // A new item, not yet attached, rebuilt on the page from an item text
  // with fresh IDs (the program-wide ID map holds old -> new). Its glue
  // records go to the page's table, or to DGPage::s_vecConnects with flag
  // 0x40000, rewritten to the new IDs unless flag 0x80000 is set. A
  // non-empty name replaces the item's name. Null without a page, for a
  // text that is not well formed or whose class is not an item.
  static DGItem* FromString(DGPage* page, const std::string& text, unsigned flags, const std::string& name);
  // The Misc references rewritten through the program-wide ID map; IDs not
  // in it stay.
  void ReplaceParseIDs();

  // --- the item's own slots, in their fixed order ---
  virtual void Draw(Gdiplus::Graphics& graphics, unsigned flags);
  virtual void InitData(bool spawnPoints);
  virtual void InitData(Gdiplus::RectF rect, bool spawnPoints, bool keepText);
  virtual void GetPath(Gdiplus::GraphicsPath& path, bool global);
  virtual void GetSelectedRectForTools(Gdiplus::GraphicsPath& path, float inflate);
  // Appends the item itself; containers append their members.
  virtual void GetObjectVector(std::vector<DGItem*>& items);
  virtual void GetShapeByType(std::vector<DGItem*>& out, int type, int mode);
  virtual void ReplaceTextStr(std::wstring find, std::wstring replace);
  virtual void FindTextStr(std::wstring& text, std::vector<sTextFinder>& hits);

 protected:
  // Adds the number of items in the subtree, the item included.
  virtual void GetSubItemsCount(int& count);

 public:
  // Dynamic glue: the page point where a connector coming from otherRef
  // meets this item, on the side facing otherRef (the item's own point near
  // that side's middle when it has one); otherOutline is not used.
  virtual Gdiplus::PointF GetAutoCPoint(Gdiplus::RectF otherOutline, Gdiplus::PointF otherRef, Gdiplus::PointF ownRef);
  virtual void ApplyDefaultTheme();
  virtual void ApplyTheme(const Theme& theme);
  virtual void ApplyThemeColor(const ThemeColor& colors);
  virtual void ApplyThemeEffect(const ThemeEffect& effect, const ThemeColor& colors);
  virtual void ApplyThemeText(const ThemeText& text);
  virtual ShapeFormat& GetFormat() { return m_format; }
  virtual LineFormat& GetLineFormat() { return m_format.m_line; }
  virtual Paint& GetFillFormat() { return m_format.m_fill; }
  virtual EffectFormat& GetEffectFormat() { return m_format.m_effect; }
  // The format of the first text block, else the first one a child item
  // answers; null when there is none (DGItemFormats.cpp).
  virtual TextFormat* GetTextFormat();
  // A picture item's own; otherwise the first one a child item answers.
  virtual ImageFormat* GetImageFormat();
  // Format commands. The code names the part of the source to take (see
  // DGItemFormats.cpp); each honours the item's format locks, marks the
  // parts set by hand in the quick-style word and reaches every child item.
  virtual void SetFormat(const ShapeFormat& format, unsigned code);
  virtual void SetLineFormat(const LineFormat& format, unsigned code);
  virtual void SetFillFormat(const Paint& paint, unsigned code);
  virtual void SetEffectFormat(const EffectFormat& effect, unsigned code);
  // force lets the command past this item's own locks, not its children's.
  virtual void SetTextFormat(const TextFormat& format, unsigned mask, bool force);
  virtual void SetImageFormat(const ImageFormat& format, Gdiplus::Bitmap* bitmap, unsigned code);
  // Snapshots for undo: one record per item (per text block) in tree
  // order, owned by the caller; restored with the same code onto the same
  // items, index counting the records taken (DGItemFormatSnapshots.cpp).
  virtual void GetModifySFormats(std::vector<ShapeFormat*>& formats, unsigned code);
  virtual void SetModifySFormats(std::vector<ShapeFormat*>& formats, unsigned code, int& index);
  virtual void GetModifyTFormats(std::vector<TextFormat*>& formats, std::vector<std::wstring>& rtfs, unsigned code);
  virtual void SetModifyTFormats(std::vector<TextFormat*>& formats, std::vector<std::wstring>& rtfs, unsigned mask,
                                 int& index);
  // The selection inside the item that an undo step gives back before it
  // changes the item again (SubSelection.h); null for kinds without one.
  virtual std::unique_ptr<SubSelection> SaveSubSelection() const { return nullptr; }
  // Gives back a selection this item saved; a record of another kind
  // changes nothing.
  virtual void RestoreSubSelection(const SubSelection& /*saved*/) {}
  // The cells the item edits in place in an editor of its own
  // (InPlaceCells.h); null for kinds without them.
  virtual InPlaceCells* GetInPlaceCells() { return nullptr; }
  // Picture snapshots of codes 300 to 398: the image format of each
  // picture item and, for codes 306 to 308, a full-size copy of its picture
  // (null when it has none), owned by the caller; restored as the other
  // snapshots (DGItemFormatSnapshots.cpp).
  void GetModifyImgFormats(std::vector<ImageFormat*>& formats, std::vector<Gdiplus::Bitmap*>& bitmaps, unsigned code);
  void SetModifyImgFormats(std::vector<ImageFormat*>& formats, std::vector<Gdiplus::Bitmap*>& bitmaps, unsigned code,
                           int& index);
  // Each text block measured with the view's previewed text format, which
  // it keeps only for its outline; the same for every child item.
  virtual void UpdateTextPreviewOutline();
  virtual void Move(float dx, float dy, bool force);
  virtual void MoveForDisplay(float dx, float dy, bool asChild);
  virtual void MoveTo(Gdiplus::PointF point, bool force);
  virtual void FlipX();
  virtual void FlipY();
  virtual void Rotate(float angle);
  virtual void RotateAt(float angle, Gdiplus::PointF center);
  virtual void ScaleOffset(float dw, float dh, unsigned anchor);
  virtual void ScaleToSize(float width, float height, unsigned anchor);
  virtual void ScaleToRatio(float rx, float ry, unsigned anchor);
  virtual void Zoom3(float factor);
  virtual Gdiplus::PointF GetTopLeftPt() const;
  virtual void UpdateTransform();
  // After UpdateTransform: moves the transform so that its last step, the
  // move from the local pin to the pin, is rounded to whole units, as the
  // items drawn on whole coordinates (tables, charts) need.
  void RoundPinTranslation();
  virtual Gdiplus::RectF GetOutline() const { return m_outline; }
  virtual Gdiplus::RectF GetOutline2(unsigned flags);
  // Unites into the region the page fill areas of the shapes in the subtree
  // (hidden items and their children left out), each transformed by m
  // after the page transform: the area a group's shadow is cast from.
  void GroupShadowRegion(Gdiplus::Region* region, Gdiplus::Graphics* g, Gdiplus::Matrix* m);
  // The marks of the item's connection points and its children's, in
  // device pixels of the page's display factor (page units with the
  // drawing flag 0x100) (DGItemDraw.cpp).
  void DrawCPoints(Gdiplus::Graphics& g, unsigned flags);
  // The item's text blocks, unless its HideText cell or the flag 0x10
  // hides them; items draw them last, over their geometry.
  void DrawTextSheet(Gdiplus::Graphics& g, unsigned flags);
  virtual void UpdateOutline(bool notify);
  virtual void AddSelFlag(unsigned bits, bool children);
  virtual void RemoveSelFlag(unsigned bits, bool children);
  virtual void AddLvSelFlag(unsigned bits, bool up, bool skipLines);
  virtual void RemoveLvSelFlag(unsigned bits, bool up);
  // Evaluates the transform cells (not the trigger cell); formula errors
  // leave each cell as its evaluation left it.
  virtual void EvaluateTransFormula();
  // Evaluates the data sections, the hide cells and the texts.
  virtual void EvaluateDataFormula();
  virtual void SetGlobalPin(Gdiplus::PointF pt, bool toLocal);
  virtual void SetSize(float width, float height, bool setWidth, bool setHeight);
  virtual bool IsInSelectRect(Gdiplus::RectF rect, bool ignoreSelectLock);
  virtual bool IsPtOnObj(Gdiplus::PointF point, bool ignoreSelectLock);
  virtual void ProcessEvents(DGMessage_Type msg, int flags);

 protected:
  virtual void NotifyChildren(DGMessage_Type msg, int flags);
  // Passes the message up to the group; a layer ends the walk.
  void NotifyParent(DGMessage_Type msg, int flags);
  // Places handle `index` at pt by its behaviour codes.
  void SetControlPos(int index, Gdiplus::PointF pt, bool toLocal);
  // The rough part of a hit test: the item may be hit (it is on a page,
  // neither hidden nor locked against selection, unless the lock is
  // ignored) and the page point lies in its outline grown by six units.
  bool MayBeHitAt(Gdiplus::PointF point, bool ignoreSelectLock);

 public:
  // Binds every cell of the item, its sections and its child items to their
  // item.
  virtual void SetMaster();
  // Builds the links of every cell, then of the child items.
  virtual void BuildDependents();
  // BuildDependents and BuildOutline in one walk: each child is linked and
  // outlined before the next one is linked, while its cells are still in
  // cache. The links come in BuildDependents' order, so an item whose
  // BuildDependents links more after its children links and outlines itself
  // whole. Outlines read no links and nothing that linking writes outside
  // the cell it links, so building one before a later item is linked gives
  // the outline that building it after every link gives.
  virtual void LinkAndOutline();
  // Drops the links of every cell on both sides, then of the child items.
  virtual void ClearDependents();
  // Appends the cells of items not being handled that depend on this
  // item's cells (and, with withChildren, on its children's).
  virtual void GetDepsToMe(std::vector<FValue*>& out, bool withChildren);
  // Links the trigger cell to the cells that position the item (and to a
  // group parent's trigger), and builds those cells' own links.
  virtual void BuildXFormDeps();
  virtual void VertexAt(Gdiplus::PointF point, DGConnectTo& out, float tolerance, int kind);
  virtual bool GetObjectsAt(Gdiplus::PointF point, std::vector<DGItem*>& out);
  virtual void SetLockFlag(unsigned word) { m_protection.SetLockFlag(word); }
  // Pictures of the item (DGItemPictures.cpp), owned by the caller.
  // A bitmap of the item over the background at the scales, sides limited
  // to 10922 pixels; null on no page or without a visible outline.
  Gdiplus::Bitmap* ToBitmap(Gdiplus::Color background, float scaleX, float scaleY, unsigned flags);
  // The same scaled to the size.
  Gdiplus::Bitmap* ToBitmap(Gdiplus::Color background, Gdiplus::SizeF size, unsigned flags);
  // A framed library tile of the size with the item centred inside (small
  // items are not enlarged); null for a size no tile can have.
  Gdiplus::Bitmap* ToIcon(Gdiplus::Size size, int unused);
  // An EMF file of the item at the scales (or the size), replacing the
  // file; false when the file cannot be recorded.
  virtual bool SaveToMetafile(std::wstring path, Gdiplus::SizeF size);
  virtual bool SaveToMetafile(std::wstring path, float scaleX, float scaleY);
  // A metafile in memory of the item at the scales; null for scales that
  // give no picture.
  Gdiplus::Metafile* ToMetafile(float scaleX, float scaleY, unsigned flags);
  // Appends the item as an "mm:Topic" whose "mm:ID" is name, holding its
  // first text, its hyperlinks and, one level below, the topics of its shown
  // sub-shapes, numbered name + "." + 1, 2, 3... Nothing without a parent in
  // a document; sub-topics stop kMaxBulletDepth levels down (a cycle of
  // sub-shapes in a file).
  virtual void SaveToMMXml(rapidxml::xml_node<>* parent, std::string name);
  virtual void RebuildData();
  // A new temporary multiple selection, owned by the caller, of the item's
  // branch with what it hid: with all, the item, what its drills and
  // collapses hid and its sub-tree, each once; without, the item and what
  // its collapse hid, or else its sub-tree. Null for fewer than two shapes.
  virtual DGMulSel* GetToggleCloud(bool all);
  // Org-chart shapes (kinds 20 and 21) follow the document's field display
  // (DGItemOrgDisplay.cpp); any other item passes the call to its children.
  // ApplyOrgFields makes the shape data carry exactly the displayed fields,
  // after the rows labelled as in `removed` went. ApplyOrgDisplay makes the
  // text blocks, the "TH" stacking formula, the size (flag 2 the width,
  // flag 4 the height) and the "Photo" switch follow it and unites the
  // changed page area into `area` (flag 1: no message to the owners). A
  // null display changes nothing.
  void ApplyOrgFields(const sOrgFieldDisplay* display, const std::vector<std::wstring>& removed);
  void ApplyOrgDisplay(const sOrgFieldDisplay* display, Gdiplus::RectF& area, unsigned flags);
  // The layout code of the branch (mode: the diagram kind, 15 mind map or
  // 20 org chart) or the connector style of a mind-map topic, recorded in
  // the pending step and followed by the layout of its tree; the changed
  // area, empty when refused (model/layout/BranchSettings.cpp).
  virtual Gdiplus::RectF SetLayoutMode(int layout, int mode);
  virtual Gdiplus::RectF SetFlexoStyle(eFlexoStyle style);
  // The cell's number within the item, -1 for a cell that is not the item's.
  virtual int GetValueID(FValue* cell);
  // The cell of a number, null when there is none.
  virtual FValue* GetValueByID(int id);
  // Writes a snapshot of the kind the record asks for; null does nothing.
  virtual void GetUndoVals(UndoItemData* data);
  // Puts a snapshot back from the three read positions and leaves them
  // behind what it read.
  virtual void SetUndoVals(UndoItemData* data, int& intPos, int& numPos, int& strPos, bool rebuild);
  // Hands picture data between the tree and its backup, child by child.
  virtual void GetUndoImage(DGItem* backup);

  // --- non-virtual members ---
  // The line or fill part of a bare format that a code names, marking the
  // quick-style word; tables and charts use them on their parts' formats.
  static void SetLineFormat(ShapeFormat& target, const LineFormat& line, unsigned code);
  static void SetFillFormat(ShapeFormat& target, const Paint& fill, unsigned code);
  // Appends the items of the subtree, depth first, whose format equals
  // ref's; nothing for a null ref.
  void GetSameFormatShapes(std::vector<DGItem*>& out, DGItem* ref);
  // True when printing the subtree needs an alpha channel.
  bool IsNeedAlphaPrint();
  void SetUndoVals(UndoItemData* data, bool rebuild);
  // Rebuilds only the trigger cell's links (the item entered or left a
  // group).
  void BuildXTrans();
  // The cell that a reference text names, null when none.
  FValue* GetValueByName(const std::string& name);
  // Appends the direct dependents of the cell that belong to this item and
  // are not in out yet.
  void GetDepValues(FValue* cell, std::vector<FValue*>& out);

  // --- selection marks, locks and the tree around the item ---
  // True when the item or an ancestor below the layer carries a masked
  // selection bit.
  bool IsSelChild(unsigned mask) const;
  // True when the item or an ancestor below the layer carries a masked lock.
  bool IsLockFrom(unsigned mask) const;
  // As IsLockFrom, but the walk ends (false) at the first selected item.
  bool IsLockGrpFormat(unsigned mask) const;
  bool IsGrouped() const { return HasGroupParent(); }
  // The item itself when it sits on a layer, otherwise its outermost group.
  DGItem* GetTopParent();
  // The outermost ancestor group that exists only to hold this item.
  DGItem* GetEmtpyParent();
  // The view of the document that shows the item's page; null without one.
  DGView* GetDGView();
  // True for a connector or a tree holding one.
  bool IncludeConnectLine();
  // Repaints the floor-plan dimension texts of the item and its subtree.
  void InvalidateHPChildText();
  // Floor-plan dimension texts (DGItemFloorText.cpp): the block with the ID
  // shows the item's width or height in the page's unit and drawing scale.
  void NotifyFloorText(int textID);
  // Takes a size typed into that block back into the item; true when the
  // text was read, with dirty the page area to repaint after a change.
  bool NotifyFloorTip(int textID, Gdiplus::RectF& dirty);

  // --- place on the page ---
  // Local to page: the local matrices of the item and each ancestor below
  // the layer, the item's own applied first; the view's zoom is not in it.
  void GetGlobalTransformWithoutScale(Gdiplus::Matrix& m) const;
  // Page to local, in place; points stay as they are when the frame cannot
  // be inverted (a box without extent somewhere in the chain).
  void ToLocal(Gdiplus::PointF& p) const;
  void ToLocal(Gdiplus::PointF* p, int count) const;
  // Local to page, in place.
  void ToWorld(Gdiplus::PointF& p) const;
  void ToWorld(Gdiplus::PointF* p, int count) const;
  Gdiplus::PointF GetGlobalPin() const;
  Gdiplus::PointF GetCenterPt() const;
  // The item's angle plus its ancestors', kept within -180 to 180.
  float GetGlobalAngle() const;
  // The flips on the item and its ancestors; returns their sum.
  int GetFlipTimes(int& flipX, int& flipY) const;
  // The corners (0, 0), (W, 0), (W, H), (0, H) in page coordinates.
  void GetAbsBoundingBoxPts(Gdiplus::PointF* pts) const;
  // Switches between box and line behaviour; nothing when the item already
  // behaves so.
  void ConvertConnector(bool toLine);
  // The box that connector routing keeps clear.
  Gdiplus::RectF GetAvoidBox();
  // The avoid boxes of the children, unnamed containers opened up.
  void GetSubAvoidInfo(std::vector<Gdiplus::RectF>& boxes, std::vector<DGItem*>& items);
  // Keeps the alignment cells on the item's box; with checkGlue an edge
  // carried more than half a unit from its guide comes loose.
  void CalcAlginment(bool checkGlue);
  // Sets the Angle cell so that the item's page angle becomes angle.
  void SetGlobalAngle(float angle);

  // --- begin and end points of one-dimensional items ---
  Gdiplus::PointF GetBeginPt(bool toPage);
  Gdiplus::PointF GetEndPt(bool toPage);
  // pt in page coordinates.
  void SetBeginPt(Gdiplus::PointF pt);
  void SetEndPt(Gdiplus::PointF pt);
  // Values only: formulas stay, guarded cells keep their values.
  void SetEndsVal(Gdiplus::PointF pt, bool begin);
  // Glues the end to a target (part 0: frees it and moves it to pt).
  void MoveBeginPtTo(Gdiplus::PointF pt, unsigned long shapeID, int part);
  void MoveEndPtTo(Gdiplus::PointF pt, unsigned long shapeID, int part);

  // --- connection targets ---
  void AllConnectionsAt(Gdiplus::PointF pt, std::vector<DGConnectTo>& out, float tolerance, bool wholeShape);
  void AllConnections(std::vector<DGConnectTo>& out, bool inward);
  bool GetCPointAt(Gdiplus::PointF pt, DGConnectTo& out);
  int OutwardCntPointNum() const;
  // The connection point for a page direction (0 top, 1 bottom, 2 left,
  // 3 right, anything else the centre), the item's rotation taken into
  // account: the point nearest (Manhattan, local units) the middle of the
  // side facing that way; with corners, a left or right side also looks
  // for a point near its bottom corner. When none lies closer than 10, a
  // point is added at the last place looked at. Returns the point's ID.
  int GetCPointAtDir(int dir, bool corners);
  // The side nearest a local point: 0 top, 1 bottom, 2 left, 3 right, or 4
  // the centre when the point is nearer the middle than any side.
  int GetCPointDir(Gdiplus::PointF local) const;
  // The page position of the connection point with that ID; (0, 0) when
  // there is none.
  Gdiplus::PointF GetCPointPos(int id) const;

  // --- glue records of the page ---
  // Glues the begin (true) or end point to the target; part 0 frees it.
  void ConnectToCPoint(DGConnectTo& target, bool begin);
  // Removes the item's own record of that part and clears what it wrote.
  bool RemoveConnect(int fromPart);
  bool IsConnected(int fromPart) const;
  // The page's first record from this item with that from part, valid until
  // the table changes; null when none.
  DGConnect* GetConnectInfo(int fromPart) const;
  // The target of that record; null when none or gone.
  DGItem* GetConnectedShape(int fromPart) const;
  // True when one item is glued both to this item and to other, as a
  // connector joining the two is.
  bool IsShapeCntedTo(const DGItem* other) const;
  // Recomputes an end glued to a whole shape (part 3) from where the two
  // ends' shapes lie, stores it in the end's cells (values) and returns it
  // in their frame (the group's inside one); an end without such glue
  // keeps its point.
  Gdiplus::PointF UpdateAutoConPoint(bool begin);
  // The same for two targets a tool previews before any glue exists.
  static void UpdateAutoConPoint2(DGPage* page, DGConnectTo& a, DGConnectTo& b);
  // Glues the control row at that index to the target's connection point;
  // a target with ID 0 leaves it free.
  void CtrlConnectTo(int index, DGConnectTo& target);
  // Guide glue: sides of a box (from parts 1 to 6) by their alignment and
  // pin cells, and line ends (from parts 9 and 12) by their x or y cell.
  // exact puts the side onto the guide; otherwise it keeps its offset.
  void ConnectToGuideLine(DGConnectInfo& first, DGConnectInfo& second, bool exact);
  void ConnectToGuideLine1D(DGConnectInfo& inX, DGConnectInfo& inY);
  void WriteGuideFormula(DGConnect& record, bool exact);
  // Rewrites every guide glue at the present offsets (after a resize).
  void RecoverGuideFromula();
  void ClearGuideConnects();

  // --- editing: moves, turns, sizes ---
  // Shifts the cached placement of the texts of the item and its subtree.
  void MoveUpdateText(float dx, float dy);
  // Shifts the stored outline only, for a change that moved the shape
  // without touching its cells.
  void OffsetOutline(float dx, float dy) {
    m_outline.X += dx;
    m_outline.Y += dy;
  }
  // Centres the box on the page across, respectively down.
  void MoveToHorizontalCenter();
  void MoveToVerticalMiddle();
  // Moves the rotation pin to a page point without moving the item.
  void MoveRotatePinTo(Gdiplus::PointF p);
  // Turns the item so that its angle becomes angle.
  void RotateTo(float angle);
  // Sets a line's extent along its own direction; nothing for a box.
  void ScaleToSize2D(float w, float h);

  // --- control handles and connection points ---
  // Drags handle `index`, gluing it when it may glue and a target is given.
  void MoveControlTo(int index, Gdiplus::PointF pt, unsigned long toShape, int toPart);
  void MoveControlToByID(int id, Gdiplus::PointF pt, unsigned long toShape, int toPart);
  void DeleteControl(int index);
  void MoveCPointTo(int id, Gdiplus::PointF pt);
  // Returns the new point's ID.
  int AddCPoint(Gdiplus::PointF pt, bool local, bool dynamic);
  void DeleteCPoint(int index);
  void DeleteCPointByID(int id);
  // The four side middles, and the centre with `center`.
  void AutoSpawnCPoints(bool center);
  // Writes the glue formulas of the record's FromPart and enters the record
  // on the page; exact glues an alignment edge onto the guide itself rather
  // than at its present offset.
  void ConnectTo(DGConnect& record, bool exact);

  // --- searches, counts and timers over the subtree ---
  // Picture items in the subtree; a picture's own children do not count.
  int GetImagesCount();
  void GetImages(std::vector<DGImage*>& out);
  // The timer of the item's view window (identifier ID + 10000) runs with
  // the period, when one of the item's action rows is a timer row and the
  // item's page is shown in a view with timers. Periods below 10 ms run at
  // 10 ms, the window system's floor, so that no formula floods the window.
  void StartTimer(int elapse);
  void StopTimer();
  void OnTimer() {}
  static constexpr unsigned kTimerIdBase = 10000;
  static constexpr int kMinTimerPeriod = 10;

  // --- place among siblings, chart parts and flag shortcuts ---
  // Position among the siblings; chart parts count only siblings of their
  // kind before them; 0 without a parent.
  int GetIndexInParent() const;
  // The direct children that are items of that misc kind, in order.
  void GetChildrenByType(std::vector<DGItem*>& out, int kind);
  // The item, then each child item's subtree the same way (pre-order over
  // the object tree).
  void PreTravShapes(std::vector<DGItem*>& out);
  // Appends the shapes of data series n of a chart (not cleared first).
  void chartGetSeriesShape(std::vector<DGItem*>& shapes, int series);
  // The item or its nearest ancestor that is a chart; null when none.
  DGItem* chartGetParentChart();
  // Quick styles 21 to 27 become 50 to 56 over the subtree.
  void ConvertShapeQuickFmtIndex();
  // Clears LockSelect in the item and every descendant item.
  void ClearLockSelFlag();
  bool IsDriller() const { return m_miscSheet.IsMiscFlag(0x100); }
  bool IsToggler() const { return m_miscSheet.IsMiscFlag(0x10); }

  // --- operations that formulas call ---
  // A page point in the item's local coordinates; a layer returns it as it is.
  Gdiplus::PointF _FToLocal(float x, float y) const;
  // A local point carried to the page.
  Gdiplus::PointF _FToWorld(float x, float y) const;
  float _FDefaultTextHeight() const { return 20; }
  // After a shape command changed texts: the child items first, then each
  // of the item's text blocks is marked for placing afresh.
  void _ForceUpdateText();
  // Shape data to text: the first block with the ID shows the display text
  // of the field whose TextID is that ID. With `all`, every field shown in a
  // block brings its block up to date.
  void NotifyProText(int textID, bool all);
  // Text to shape data, after the user edited the block with the ID: the
  // field shown in it takes the text parsed by the field's type, and the
  // block shows the field's display text.
  void NotifyTextPro(int textID);

  // --- the item's text blocks (DGItemTexts.cpp)
  // Attaches the block to the item; null for none.
  DGText* AddTextObj(std::unique_ptr<DGText> text);
  // Every hit-testable block under the point, the last in section order
  // first. Always true.
  bool GetTextsAt(Gdiplus::PointF pt, std::vector<DGText*>& list);
  // The block under the point, else the nearest; a lone block wherever the
  // point lies. Null without hit-testable blocks.
  DGText* GetTextAt(Gdiplus::PointF pt);
  // Every block's content is emptied.
  void ClearTextContext();
  // The blocks that show something; dimension texts only where the page
  // shows them.
  int GetNotEmptyTextCount();
  void GetNotEmptyTexts(std::vector<DGText*>& list);
  // Follows the hyperlink row with that ID through the item's view: 1, or 0
  // without a view or such a row. With check nothing is followed.
  double _FGoHyperlink(int id, bool check);
  // Runs the action row with that ID as an undoable edit: 1, or 0 without
  // such a row. With check nothing runs.
  double _FDoAction(int id, bool check);

  // --- themes and quick styles (DGItemThemes.cpp) ---
  // The document's quick style for new items (connector kinds take the
  // connector style), its shape and text formats. Nothing on a page
  // without document.
  void SetDefaultFormats();
  // The quick-style index; -1 without one or when a part was set by hand.
  int GetQuickFmtIndex() const;
  // Moves the quick style `offset` colour columns along its row, wrapping
  // within the row, and re-applies the row's formats; items without a
  // quick style are left, their children are reached.
  void OffsetQuickStyle(int offset);
  // 255 turns the quick style 30 into 255, 0 clears any quick style.
  void SetQMIndex(int n, bool recursive);
  void SetDependTint(bool dependTint, bool recursive);
  // Paint selector bits: 0x1 leaves the line paint, 0x2 the fill alone.
  void SetSingleRefColor(DGColor colour, int which, bool fromParent);
  void OffsetTint(int offset, int which, bool fromParent);
  // Drops the theme ties: colour indices (unless kept) and the quick style.
  void ClearColorIndex(bool keepIndexes, bool withTexts);

  // --- hit marks and the super/sub-shape tree ---
  void Caught();
  void UnCaught();
  DGItem* GetSuperShape() const;
  // The item with that ID on the page as the super/sub-shape tree sees it:
  // null for IDs of 0 or below, IDs not on the page, and objects that are
  // no item or are a page or a layer.
  static DGItem* LookUpShape(const DGPage& page, int id);
  // The top of the item's tree: the highest ancestor reached without
  // passing a hidden one, so a hidden super-shape makes the item its own
  // top; the item itself when its super ID does not resolve; null without
  // a page. A super chain that comes back on itself (a damaged file) ends
  // at the last shape before the repeat.
  DGItem* GetTopLvShape();
  // Appends, in sub-list order, the sub-shapes of the mind-map and
  // org-chart kinds (15 to 23), each once and never the item itself.
  // skipHidden and skipFlagged (selection flag 0x10) pass such items over
  // at the first level; with recursive, every item that passed, of any
  // kind, is descended into depth first, and deeper levels always skip
  // hidden and flagged items.
  void GetmmSubShapes(std::vector<DGItem*>& out, bool recursive, bool skipHidden, bool skipFlagged) const;
  // The shapes that the item's collapse hid: nothing unless its branch is
  // collapsed (misc flag kToggler); else the items directly on the page's
  // active layer whose toggler ID is the item's, in layer order, each
  // followed at once, with recursive, by its own when it is collapsed too.
  // Each item comes once, however the toggler IDs of a file loop.
  void GetToggledShapes(std::vector<DGItem*>& out, bool recursive) const;
  // The same with the driller bit and driller IDs.
  void GetDrilledShapes(std::vector<DGItem*>& out, bool recursive) const;
  // The shapes this item's drill hid, then those its collapse hid, each
  // followed, with recursive, by its own when it hid them the same way.
  // Each item comes once, however the IDs of a file loop.
  void GetTogDriShapes(std::vector<DGItem*>& out, bool recursive) const;
  // The item, then what its collapse hid (when collapsed) or else the
  // branch of each sub list entry in order, connectors included. An item
  // already taken (a sub list loop in a file) is not walked again.
  void GetSubAndTogShapes(std::vector<DGItem*>& out);
  // Whether collapse (drill) applies: a shape of a page, neither connector,
  // grouped nor of kind 11, with sub-shapes (a super-shape) or a connector
  // leading out of (into) it.
  bool CanToggle() const;
  bool CanDrill() const;
  // The IDs a branch walk has entered; each is entered once.
  using VisitedIDs = std::map<unsigned long, bool>;
  // Appends the item and what hangs below it: its sub-tree, the connectors
  // glued to it (at this item only those that begin here with beginsOnly)
  // and the free shapes they lead to. Items already hidden, marked or
  // visited stop the walk. Collected items keep kSelCollected: the caller
  // clears it.
  void GetPreToggleShapes(std::vector<DGItem*>& out, VisitedIDs& visited, bool beginsOnly);
  // Appends every shape of the item's chart outside its own branch, the
  // connector into the branch included; collected items keep kSelCollected.
  void GetPreDrillShapes(std::vector<DGItem*>& out, VisitedIDs& visited);
  // Appends the sub-shapes named by the Misc sub list that exist on the page,
  // in stored order, each once and never the item itself: hidden ones only
  // with includeHidden, their own sub-shapes too (breadth first) with
  // recursive.
  void GetSubShapes(std::vector<DGItem*>& out, bool includeHidden, bool recursive) const;
  // The outline number of a mind-map topic ("2.1."): the super-shape's
  // number and the topic's place among its super-shape's topics. Empty for
  // a root, and, unless ignoreCell, for a topic whose "mmBullet" cell is
  // false. A super-shape chain deeper than kMaxBulletDepth (a cycle in a
  // file) ends the number there.
  std::string mmBulletStr(bool ignoreCell) const;
  static constexpr int kMaxBulletDepth = 256;
  // The shape with the same super-shape that this item is glued to.
  DGItem* GetShapeConToSuperViaMe() const;
  void RemoveSubShape(int id);
  // Inserts the ID into the sub list once: at the end for sibling -1 or a
  // sibling not in the list, at the front for sibling 0 or the item's own
  // ID, else next to the sibling (before or after it).
  void AddSubShape(int id, int siblingID, bool before);
  // The number of ancestors that resolve, counted upward; 0 for a top
  // shape. A super chain that comes back on itself counts each shape once.
  int GetLevelIndex() const;
  // The place of the item's ID in its super-shape's sub list, connectors
  // counted; -1 when it has none.
  int GetIndexInSuper() const;
  // Called on a super-shape: the ID of the last sub-shape other than a
  // connector listed before id (the last of all when id is not listed); 0
  // when none; an id of 0 or below comes back unchanged.
  int GetPrevIDInSub(int id) const;
  // The hierarchy connector between the item and the super-shape (null:
  // its own); null when none.
  DGItem* GetConnectorBtwSuper(DGItem* super) const;
  // As GetSubShapes, for the org-chart kinds only, depth first.
  void GetOrgSubShapes(std::vector<DGItem*>& out, bool recursive) const;
  // The bounding rectangle of the item and its sub-shapes that are not
  // hidden; with dependants also the items whose cells depend on them.
  Gdiplus::RectF GetLevelOutline(bool recursive, bool withDependants);
  Gdiplus::RectF GetmmLevelOutline(bool recursive) const;
  // Reverses the colour stops of every gradient fill of the item and its
  // child items; true when one was reversed.
  bool InvertRadialColors();
  // The plain-text export of a mind-map topic and its sub-tree: one line
  // and one level per topic, the level of a root always 0.
  void mmExportDataStr(std::vector<std::wstring>& lines, std::vector<int>& levels, int level, bool withNumbers) const;

  unsigned GetSelFlag() const { return m_selFlag; }
  // True when any of the masked bits is set.
  bool IsSelFlag(unsigned mask) const { return (m_selFlag & mask) != 0; }
  unsigned GetAreaMask() const { return m_areaMask; }
  void SetAreaMask(unsigned mask) { m_areaMask = mask; }
  unsigned GetLockFlag() const { return m_protection.GetLockFlag(); }
  bool IsLockFlag(unsigned mask) const { return (GetLockFlag() & mask) != 0; }
  bool IsConnector() const { return (GetObjectType() & eObjOneDimBit) != 0; }

  std::wstring GetNameU() const;
  const std::string& GetNameU8() const { return m_nameU; }
  void SetNameU(const std::wstring& name);
  void SetNameU8(const std::string& name) { m_nameU = name; }
  std::wstring GetName() const;
  const std::string& GetName8() const { return m_name; }
  void SetName(const std::wstring& name);
  void SetName8(const std::string& name) { m_name = name; }

  const Gdiplus::Matrix& GetMatrix() const { return m_matrix; }
  Gdiplus::Matrix& GetMatrix() { return m_matrix; }

  FFloat& GetDGTrans() { return m_trans; }
  FFloat& GetDGWidth() { return m_width; }
  FFloat& GetDGHeight() { return m_height; }
  FFloat& GetDGAngle() { return m_angle; }
  FBool& GetDGFlipX() { return m_flipX; }
  FBool& GetDGFlipY() { return m_flipY; }
  FPoint& GetDGLocalPin() { return m_localPin; }
  FPoint& GetDGParentPin() { return m_parentPin; }
  FPoint& GetDGBeginPt() { return m_beginPt; }
  FPoint& GetDGEndPt() { return m_endPt; }
  FBool& GetDGBeginTag() { return m_beginTag; }
  FBool& GetDGEndTag() { return m_endTag; }
  float GetWidth() const { return m_width.ResultFloat(); }
  float GetHeight() const { return m_height.ResultFloat(); }
  bool IsFlipX() const { return m_flipX.ResultBool(); }
  bool IsFlipY() const { return m_flipY.ResultBool(); }
  // Guarded: a "GUARD" formula keeps the cell as it is.
  void SetFlipX(bool flip) { m_flipX.SetResultBool(flip); }
  void SetFlipY(bool flip) { m_flipY.SetResultBool(flip); }
  bool ExistEventClick() const { return !m_eventSheet.EventClick.IsNoFormula(); }

  DGAlignmentSheet& GetAlignSheet() { return m_alignSheet; }
  DGCPointSheet& GetCPointsSheet() { return m_cpointSheet; }
  DGControlSheet& GetControlSheet() { return m_controlSheet; }
  DGVariableSheet& GetVariableSheet() { return m_variableSheet; }
  DGActionSheet& GetActionSheet() { return m_actionSheet; }
  DGVariantSheet& GetUserSheet() { return m_userSheet; }
  DGProtectionSheetU& GetProtectionSheet() { return m_protection; }
  DGMiscSheet& GetMiscSheet() { return m_miscSheet; }
  const DGMiscSheet& GetMiscSheet() const { return m_miscSheet; }
  DGEventSheet& GetEventSheet() { return m_eventSheet; }
  FFloat& GetEventDrop() { return m_eventSheet.EventDrop; }
  DGHyperLinkSheet& GetHyperLinkSheet() { return m_hyperLinkSheet; }
  DGPropertySheet& GetPropertySheet() { return m_propertySheet; }
  DGTextSheet& GetTextSheet() { return m_textSheet; }

  DGComment* GetComment() const { return m_comment.get(); }
  void SetComment(std::unique_ptr<DGComment> comment) { m_comment = std::move(comment); }
  // The comment's box in device pixels with its top-left corner at the
  // point, drawn while the pointer rests on the comment's marker; nothing
  // without a comment. The flags are not used (DGItemComment.cpp).
  void DrawComment(Gdiplus::Graphics& graphics, Gdiplus::PointF point, unsigned flags);
  DGAttachment* GetAttachment() const { return m_attachment.get(); }
  void SetAttachment(std::unique_ptr<DGAttachment> attachment) { m_attachment = std::move(attachment); }

 protected:
  // True inside a group: the parent is an item other than a page or layer.
  bool HasGroupParent() const;
  // The group that holds the item, null on a layer or without parent.
  DGItem* GetGroupParent() const;
  // Writes a point as formulas relative to ref's size (ref's Width*k and
  // Height*k, Parent.… when ref is not this item); plain values where a
  // size is below one unit. With toLocal pt is a page point.
  void SetPointFormulaInParent(DGItem* ref, FPoint& cell, Gdiplus::PointF pt, bool toLocal);
  void SetValueFormulaInParent(DGItem* ref, FFloat& cell, float v, bool horizontal, bool toLocal);
  // Evaluates the cell; a formula error leaves it as the evaluation left it.
  void EvaluateFormula(FPoint& cell);
  void EvaluateFormula(FValue& cell);
  // An end point's cells, carried to the page by the group when asked.
  Gdiplus::PointF EndPoint(const FPoint& cells, bool toPage) const;
  // Writes a page point into a point's cells: inside a group as formulas in
  // the group's frame (converted to local coordinates when asked), else as
  // plain values; either way the cells link afresh.
  void PlacePointCells(FPoint& cells, Gdiplus::PointF pt, bool toLocal);
  // The drag of one end onto a glue target or free (part 0).
  void MoveEndTo(Gdiplus::PointF pt, ShapeID shapeID, int part, bool begin);
  // A new box in a rectangle of the parent's frame: angle 0, the
  // rectangle's size, the pin at its centre by formula.
  void PlaceInRect(Gdiplus::RectF rect);
  // The cells with fixed value IDs 1 to 24, in the order of their IDs.
  static constexpr int kFixedCellCount = 24;
  std::array<FValue*, kFixedCellCount> FixedCells();
  // Left, centre, right, top, middle, bottom.
  std::array<FFloat*, 6> AlignCells();
  // The alignment cell that a guide glue of that from part (1 to 6) uses.
  FFloat& GuideAlignCell(int part);
  // BeginX, BeginY, EndX, EndY.
  std::array<FFloat*, 4> EndPointCells();
  // The undo record of each snapshot kind, written through an
  // UndoItemWriter or read back through an UndoItemReader (IO) by the same
  // field list.
  template <class IO>
  void TransferUndoVals(IO& io, UndoItemData& data, bool rebuild);
  template <class IO>
  void TransferLayoutUndoVals(IO& io, bool rebuild);
  template <class IO>
  void TransferFullUndoVals(IO& io, UndoItemData& data);
  template <class IO>
  void TransferOutline(IO& io);
  template <class IO>
  void TransferLockFlag(IO& io);
  template <class IO>
  void TransferTexts(IO& io, UndoItemData& data);
  template <class IO>
  void TransferRecordedTexts(IO& io, UndoItemData& data, int recorded);

  unsigned m_selFlag = 0;
  unsigned m_areaMask = 0;
  ShapeFormat m_format;
  std::string m_nameU;  // UTF-8
  std::string m_name;   // UTF-8
  Gdiplus::Matrix m_matrix;
  Gdiplus::RectF m_outline;
  FFloat m_trans;
  FFloat m_width;
  FFloat m_height;
  FFloat m_angle;
  FBool m_flipX;
  FBool m_flipY;
  FPoint m_localPin;
  FPoint m_parentPin;
  FPoint m_beginPt;
  FPoint m_endPt;
  FBool m_beginTag;
  FBool m_endTag;
  DGAlignmentSheet m_alignSheet;
  DGCPointSheet m_cpointSheet;
  DGControlSheet m_controlSheet;
  DGVariableSheet m_variableSheet;
  DGActionSheet m_actionSheet;
  DGVariantSheet m_userSheet;
  DGProtectionSheetU m_protection;
  DGMiscSheet m_miscSheet;
  DGEventSheet m_eventSheet;
  DGHyperLinkSheet m_hyperLinkSheet;
  DGPropertySheet m_propertySheet;
  DGTextSheet m_textSheet;
  std::unique_ptr<DGComment> m_comment;
  std::unique_ptr<DGAttachment> m_attachment;

 private:
  // The links of the item's own cells: BuildDependents without the child
  // items.
  void LinkOwnCells();
  // Pieces of the XML record (DGItemXml.cpp).
  void SaveShapeFormat(rapidxml::xml_node<>* parent, unsigned flags) const;
  void SaveConPoints(rapidxml::xml_node<>* parent, unsigned flags);
  void SaveEndPoint(rapidxml::xml_node<>* points, FPoint& point, const char* nameX, const char* nameY, unsigned flags);
  void SaveMisc(rapidxml::xml_node<>* parent, unsigned flags);
  void ParseConPoints(const rapidxml::xml_node<>& element);
  // The transform, point, flag and glue attributes of the old layout; false
  // for other names.
  bool SetOldAttribute(int name, const char* value);
  void AddOldConnect(int part, std::string_view target);
  void SetOldAnchor(int part, std::string_view anchor);
  // The sections of the old layout, by their hyphenated names; false for
  // other names.
  bool BuildOldChild(const rapidxml::xml_node<>& element, unsigned flags);
  // An old "text" element: a block appended to the texts; an empty one
  // takes the theme's quick text format.
  void ReadOldText(const rapidxml::xml_node<>& element);
  // Layout codes and flags that older format versions numbered otherwise.
  void FixOldMisc(unsigned flags);
};
