#pragma once
// One text block of an item: its content as RTF and as plain text, an ID
// and a name under which formulas reach it (Text.T1.Width), a mode word,
// state flags, and the cells that place and size it relative to its owner.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/formula/cells/FFloat.h"
#include "model/formula/cells/FPoint.h"
#include "model/formula/cells/FString.h"
#include "model/render/TextFormat.h"
#include "model/text/DGTextLayoutRecords.h"
#include "platform/core/CRect.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"
#include "platform/gdiplus/geometry/Matrix.h"

class DGItem;
class DGPage;
class DGTextItemCollection;
class DGView;
class TextPicture;
class TextRichEdit;
struct CHARFORMAT2W;
struct DGTextItem;
struct UndoItemData;

namespace Gdiplus {
class Graphics;
class GraphicsPath;
class Metafile;
}  // namespace Gdiplus

class DGText final {
 public:
  // Text flags.
  static constexpr unsigned kFlagNoFormat = 0x1;
  static constexpr unsigned kFlagDirty = 0x4;
  static constexpr unsigned kFlagEditing = 0x8;
  static constexpr unsigned kFlagPlaced = 0x10;
  static constexpr unsigned kFlagEditStart = 0x20;
  // Text mode bits.
  static constexpr unsigned kModeExtend = 0x2;
  static constexpr unsigned kModeOrgSkip = 0x8;
  static constexpr unsigned kModeFollowWidth = 0x40;
  static constexpr unsigned kModeFollowHeight = 0x80;
  // Option bits in the low byte of a change mask (SetTextFormat).
  static constexpr unsigned kChangeQuiet = 0x1;          // records nothing, updates no dependent cell
  static constexpr unsigned kChangeNoRecord = 0x2;       // records nothing
  static constexpr unsigned kChangeClearMask = 0x4;      // clears the format mask, records nothing
  static constexpr unsigned kChangeOutline = 0x8;        // the editor box and outline are recomputed
  static constexpr unsigned kChangeNoDependents = 0x10;  // updates no dependent cell
  // What one block adds to a full undo snapshot.
  static constexpr int kUndoIntegers = 7;
  static constexpr int kUndoNumbers = 11;
  static constexpr int kUndoStrings = 3;
  // Cell numbers of GetValueID.
  static constexpr int kCellCount = 9;

  explicit DGText(DGItem* owner);
  // A copy of source for another owner.
  DGText(const DGText* source, DGItem* owner);
  DGText(const DGText&) = delete;
  DGText& operator=(const DGText&) = delete;
  ~DGText();

  // Copies ID, name, cells, mode, outline, RTF, plain text and editor box;
  // the flags become exactly "dirty". The owner stays.
  void Assign(const DGText& source, int flags);

  int GetTextID() const { return m_nTextID; }
  void SetTextID(int id) { m_nTextID = id; }
  const std::string& GetTextName() const { return m_strName; }
  void SetTextName(const std::string& name) { m_strName = name; }
  unsigned GetTextMode() const { return m_nTextMode; }
  void SetTextMode(unsigned mode) { m_nTextMode = mode; }
  bool IsTextMode(unsigned bits) const { return (m_nTextMode & bits) != 0; }
  unsigned GetTextFlag() const { return m_nTextFlags; }
  void AddTextFlag(unsigned bits) { m_nTextFlags |= bits; }
  void RemoveTextFlag(unsigned bits) { m_nTextFlags &= ~bits; }
  bool IsTextFlag(unsigned bits) const { return (m_nTextFlags & bits) != 0; }
  bool IsEditing() const { return IsTextFlag(kFlagEditing); }
  // Content, format or placement changed since the picture was recorded.
  bool IsTextDirty() const { return IsTextFlag(kFlagDirty | kFlagPlaced); }
  void SetTextDirty() { AddTextFlag(kFlagDirty); }
  void ClearTextDirty() { RemoveTextFlag(kFlagDirty | kFlagPlaced); }
  // The character and paragraph format of the whole block.
  TextFormat& GetTextFormat() { return m_textFormat; }
  const TextFormat& GetTextFormat() const { return m_textFormat; }
  // Gives the whole content (the runs of the RTF) and the block's format
  // the fields of format that the change mask carries, and records them in
  // the format mask as set by the user unless the mask's option bits (or a
  // mask of every field) say otherwise; the block is then marked for
  // rebuilding.
  void SetTextFormat(const TextFormat& format, unsigned changeMask);
  // Applies the fields the change mask carries to the selection of the
  // measuring control (the whole content) and, unless the option bits say
  // otherwise, records them in the format mask.
  void TextFormatChanged(const TextFormat& format, unsigned changeMask);
  const std::wstring& GetTextRTF() const { return m_rtf; }
  void SetTextRTF(const std::wstring& rtf) { m_rtf = rtf; }
  const std::wstring& GetPlainText() const { return m_plainText; }
  // Replaces the whole content by plain text in the block's format.
  void CreateTextFromPlainText(const std::wstring& text);
  // The same in every field of `format`, as SetTextFormat with every field
  // after it leaves the block (cells reading the text updated), but the
  // text is written and measured once, in the format it is shown in.
  void CreateTextFromPlainText(const std::wstring& text, const TextFormat& format);
  // The same without measuring the block: the measuring control is left
  // holding the content as measuring it would leave it, for a caller that
  // formats parts of it there and measures the block once when done.
  void FillFromPlainText(const std::wstring& text);
  // Replaces the whole content by rich text; the plain text follows it.
  void CreateTextFromRTF(const std::wstring& rtf);

  // --- measuring and the cached picture
  // While editing: true when the editor holds no text. Otherwise true for
  // an empty RTF or an empty plain text.
  bool IsTextEmpty() const;
  // True when the owner is on a page and the block is no hidden-by-default
  // block, or the page shows those.
  bool IsShow() const;
  // The rich-edit box of the block in page units at zoom 1, computed and
  // stored.
  CRect GetCacheRichEditRect();
  CRect GetEditRect() const { return CRect(m_editLeft, m_editTop, m_editRight, m_editBottom); }
  // Pixels: the height of the content wrapped at width; the natural width
  // of its widest line; the size of its largest character.
  int GetTotalHeightOnAllLines(int width);
  int GetWidestlineWidth();
  Gdiplus::Size GetMaxCharPixelSize(const std::wstring& rtf);
  // The outline the block takes while the view previews a text format
  // on it: measured with the previewed format, after which the block's
  // own format, RTF and sizes come back. The outline as it is when no
  // preview applies.
  Gdiplus::RectF UpdatePreviewFormatOutline();
  // Rebuilds the cached picture and the outline of a changed block.
  void RebuildRichEditData();
  // Lays the content out into the cached picture: 1 built, 0 not.
  int CreateTextMetaFile();
  // The cached picture as a recording, made from the laid-out content at
  // the first ask; null when there is none.
  const Gdiplus::Metafile* GetMetaFile() const;
  // The outline: the page-unit bounding box of the editor box turned by
  // the block's angle about its centre.
  void UpdateOutline();
  // The bounding box of r turned by angle about pin.
  static Gdiplus::RectF GetImageRealOutline(const CRect& r, float angle, Gdiplus::PointF pin);
  // The block's angle on the page: its own plus its owner's.
  float GetGlobalAngle() const;
  // Where the block's pin lies on the page.
  Gdiplus::PointF GetGlobalPin() const;
  // Top left of the unrotated box on the page: global pin minus local pin.
  Gdiplus::PointF GetTopLeftPt() const;
  // Every font size word of rtf scaled by factor, half away from zero;
  // sizes that would fall below 1 keep their numbers.
  static void ZoomRTF(std::wstring& rtf, float factor);
  // The natural size of rtf (width 0) or its height at width, in pixels.
  static void GetRtfBox(const std::wstring& rtf, int& width, int& height);
  // A new picture of rtf laid out in r; null on failure.
  static std::unique_ptr<Gdiplus::Metafile> CreateMetaFileW(const std::wstring& rtf, const CRect& r);
  // A new picture of the shared drawer's current text laid out in r
  // (pixels at 96 dpi) and turned by angle; upright text is grid-fitted,
  // with ClearType when asked. Null for an empty or an absurdly large box,
  // or without text services.
  static std::unique_ptr<Gdiplus::Metafile> RecordDrawerText(const CRect& r, float angle, bool clearType);

  // --- layout records for the exporters (DGTextLayout.cpp)
  // The rtf laid out in a hidden control of the rectangle's size (page
  // units): paragraphs of runs of equal character format, each run placed
  // at the rectangle's corner plus its pixel position. The default format
  // is format, or without one the reset format with 50-twip side indents.
  static void BuildTextPara(const std::wstring& rtf, const CRect& rect, DGView* parent, DGTextParaCollection& out,
                            const TextFormat* format);
  // The block's own text laid out at its box as BuildTextPara lays it out
  // with its format. Kept while the text, its format, the box and the
  // device scale stay as they were: the exporters write a text again and
  // again (every page of an export, every export of a session) without
  // laying it out each time.
  const DGTextParaCollection& LaidOutParagraphs(const CRect& box);
  // The same layout as a flat list of positioned runs, for SVG.
  static void BuildTextItem(const std::wstring& rtf, const CRect& rect, DGView* parent, DGTextItemCollection& out);
  // A positioned run of text in the character format.
  static std::unique_ptr<DGTextItem> AddTextItem(const std::wstring& text, const CHARFORMAT2W& cf, Gdiplus::PointF at);
  // Equal size of record, mask, effects, height, offset, text colour,
  // character set, pitch and family and face name.
  static bool IsSameCharFormat(const CHARFORMAT2W& a, const CHARFORMAT2W& b);

  // --- drawing
  // Places the cached picture of the block on the page; a live text-format
  // preview of the view shows in it for this one paint, and the block's
  // own format and content come back afterwards.
  void Draw(Gdiplus::Graphics& graphics, unsigned flags);

  // The two shared controls: the editor and the hidden measuring control,
  // created with the first block.
  static TextRichEdit& RichEdit();
  static TextRichEdit& TmpEdit();
  DGItem* GetParent() const { return m_owner; }
  Gdiplus::RectF GetOutline() const { return m_outline; }

  FFloat& GetDGWidth() { return m_width; }
  FFloat& GetDGHeight() { return m_height; }
  FFloat& GetDGAngle() { return m_angle; }
  FPoint& GetDGLocalPin() { return m_localPin; }
  FPoint& GetDGParentPin() { return m_parentPin; }
  FString& GetDGTextField() { return m_textField; }
  FFloat& GetDGTextTrans() { return m_textTrans; }

  // The owner of the block and of every cell.
  void SetMaster(DGItem* item);
  // Hands the block over to the item: appended to its texts, bound, its
  // formulas built and evaluated, placed and outlined. The block as appended; null for a null
  // item or block (the block is then deleted).
  static DGText* AttachToItem(std::unique_ptr<DGText> text, DGItem* item);
  // Gives a new block n its standard formulas: size and parent pin as
  // multiples (w, h, px, py) of the owner's size, the local pin at its own
  // centre, the name "T" + n and the given angle (a guarded angle stays).
  void DefaultInit(int n, float w, float h, float px, float py, float angle);
  // Text field, the seven placing cells, the transform cell.
  void BuildDependents();
  void ClearDeps(bool otherItemsOnly);
  void EvaluateFormula();
  // Width, Height, Angle, LocPinX, LocPinY, GPinX, GPinY, text field,
  // transform cell.
  void AddValueToList(std::vector<FValue*>& cells);

  // 0 Width, 1 Height, 2 GPinX, 3 GPinY, 4 LocPinX, 5 LocPinY, 6 Angle,
  // 7 text field, 8 transform cell; -1 for another cell.
  int GetValueID(FValue* cell);
  FValue* GetValueByID(int id);

  // True when the text holds s, letters compared without case; false for
  // an empty s.
  bool FindTextStr(const std::wstring& s) const;

  // The text transform's formula: the block is placed anew (local
  // transform, editor box, outline) and marked as moved; nothing while its
  // owner is being dragged as a whole.
  void _FTxtTrans();
  // TEXTWIDTH: the width the content needs, in page units: its natural
  // width while edited, else its widest line. The argument is not read.
  float _FTxtWidth(float width);
  // TEXTHEIGHT: the height the content needs at width (-1: the block's
  // Width), in page units; a box that follows its content measures at its
  // natural width, at least the least width of such a box.
  float _FTxtHeight(float width);

  // Shifts the cached placement (outline and editor box) of a block whose
  // owner moved, without evaluating formulas.
  void MoveUpdateText(float dx, float dy);
  // True when the block holds text and the page point lies in its box,
  // placed in its item by its pin and angle.
  bool IsPtOnObj(Gdiplus::PointF point) const;
  // Shifts the cached outline only, while a drag is shown.
  void OffsetOutline(float dx, float dy);
  // Scales the block's formula-free size and position cells with its item.
  void Zoom3(float factor);

  // --- placement by the cells (DGTextTransform.cpp)
  // The local transform: block coordinates (origin at the box's top left)
  // to the owner's, turning about the local pin, which sits on the parent
  // pin.
  void UpdateTransform();
  const Gdiplus::Matrix& GetLocalTransform() const { return m_matrix; }
  // The local transform followed by the owner's placement on the page.
  void GetGlobalTransformWithoutScale(Gdiplus::Matrix& m) const;
  // Top left plus half the size.
  Gdiplus::PointF GetCenterPt() const;
  // Moves the pin to p (a page point with fromPage, else one of the owner)
  // as multiples of the owner's size; guarded cells keep their values.
  void SetGlobalPin(Gdiplus::PointF p, bool fromPage);
  // The size as multiples of the owner's size, turned by the block's angle.
  void SetSize(float w, float h);
  void SetGlobalAngle(float angle);
  void Rotate(float angle);
  void RotateTo(float angle);
  void Move(float dx, float dy);
  // Moves the centre to p.
  void MoveTo(Gdiplus::PointF p);
  // A drag: with outlineOnly the cached outline alone follows.
  void MoveForDisplay(float dx, float dy, bool outlineOnly);
  // Resizes by a selection handle (10 to 17, clockwise from the top left);
  // the opposite edge or corner keeps its place, any other handle the
  // centre.
  void ScaleOffset(float dw, float dh, unsigned handle);
  // The page area to repaint while the block is edited.
  Gdiplus::RectF GetEditingOutline() const;
  // The unrotated box: top left, Width and Height.
  Gdiplus::RectF GetTextAdjustBox() const;
  // The box's frame in view pixels (the page's display factor), corners
  // rounded: its outline, or the one edge a box without width or height
  // keeps; empty when it has neither.
  void GetSelectedRectForTools(Gdiplus::GraphicsPath& path);

  // --- editing in the shared editor (DGTextEditing.cpp)
  // Create the shared controls when they do not exist: with indents of 50
  // twips each side, or with format as their default.
  static void InitText();
  static void InitText(const TextFormat& format);
  // Opens a session: the editor holds the content (white text shown
  // grey), takes the page's zoom and becomes a child of the view; with
  // selectAll everything is selected and the view's next paint places the
  // editor, else it is placed at once.
  void StartEdit(bool selectAll);
  // Closes the session: the content comes back from the editor, trailing
  // white space trimmed, a typed-over field text detached, the picture
  // rebuilt.
  void EndEdit();
  // The editor's content changed: the box grows or shrinks with it and the
  // cells that follow the text are updated.
  void OnChangeRichedit();
  // Places the editor over the block in client pixels and shows it.
  void PlaceEditor();
  // The editor moved to the editor box in the view's client pixels (where
  // the view now shows the page) and shown.
  void MoveEditor(DGView& view);
  // True until the view's paint placed the editor of a session opened with
  // everything selected.
  static bool IsEditorPlacementPending() { return s_placeEditor; }
  // A key typed on a selected block that is not edited starts a session.
  void OnChar(unsigned ch, unsigned repeat, unsigned flags);
  void Copy();
  void Cut();
  void Paste();
  void Delete();
  void SelectAll();
  // One character in the given font replaces the editor's selection.
  void AppendSymbolText(const std::wstring& fontName, int ch);
  // The format of the editor's selection (attributes that vary read as
  // set), or the block's own with whole, when not edited or when empty.
  void GetEditTextFormat(TextFormat& out, bool whole);
  void SetHAlignment(int align);
  // The editor box is placed vertically inside the block, keeping its
  // height.
  void SetVAlignment(int align);
  // Every match of find, letters compared with case, becomes replacement.
  void ReplaceTextStr(const std::wstring& find, const std::wstring& replacement);
  // The view of the owner's document; null off a page.
  DGView* GetView() const;
  // The natural size of the editor's text in pixels; 20 x 16 when empty.
  Gdiplus::Size GetExtendModeTextSize();
  // The cached picture as EMF bytes; false without a picture.
  bool GetHENMETAFILE(std::vector<uint8_t>& emf) const;

  void GetUndoVals(UndoItemData* data);
  void SetUndoVals(UndoItemData* data, int& intPos, int& numPos, int& strPos);

  // A "Text" element appended to parent.
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags);
  // index: the 1-based place of the element among its siblings.
  bool Parse(const rapidxml::xml_node<>* node, int index);
  // The oldest layout: a "text" element with lower-case attributes; false
  // for any other element.
  bool Parse3(const rapidxml::xml_node<>* node, int index, DGItem* item);

 private:
  // Creates the shared controls once, with format as their default.
  static void InitSharedControls(const TextFormat& format);
  // The editor while the block is edited, else the measuring control.
  TextRichEdit& ActiveEdit();
  // SetTextFormat on the edited selection and on the stored content.
  void SetEditedTextFormat(const TextFormat& format, unsigned changeMask);
  void SetStoredTextFormat(const TextFormat& format, unsigned changeMask);
  // The content in the block's format, in the measuring control and as
  // RTF; the block is not measured.
  void SetPlainContent(const std::wstring& text);
  // The measuring control holding the content in the block's format at the
  // width given.
  TextRichEdit& LoadMeasuringControl(int width);
  // The measuring control loaded as measuring the block loads it, without
  // laying the content out.
  void LoadAsMeasured();
  // The RTF taken back from the editor, white text white again.
  void TakeRtfFromEditor();
  // Brings the cells that read the text field up to date; the page area
  // they changed is repainted.
  void UpdateFieldDependents();
  // Sizes m_charCx and m_charCy to the content's largest character.
  void KeepLargestCharSize();
  // The cells in AddValueToList's order, without a list to fill.
  std::array<FValue*, kCellCount> Cells();
  // A formula error leaves the cell with what its evaluation left.
  static void EvaluateCell(FValue& cell);
  // The transform cell's formula: "Text." name ".XTrans", one shared record
  // for the blocks of a name (nearly every block is "T1").
  void SetTransFormula();
  // True when the transform cell holds that formula for a default name.
  bool HoldsOwnTransFormula() const;
  // Links the transform cell to what places the block when it holds its
  // own formula and the owner finds the block by its name; false, linking
  // nothing, otherwise.
  bool LinkOwnPlacement();
  // A text field that shows a value other than the content replaces it.
  void ApplyTextField();
  // The plain text becomes the text of the RTF, as the measuring control
  // would show it.
  void TakePlainTextFromRtf();
  // The same for a block whose RTF was just decoded from utf8 (m_rtf is
  // UTF8ToWCS(utf8)).
  void TakePlainTextFromRtf(std::string_view utf8);
  // The cached picture, recorded again when out of date, centred on the
  // block's box at the page's zoom and drawing scale (DGTextDraw.cpp).
  void DrawPicture(Gdiplus::Graphics& graphics, unsigned flags, const DGPage& page);
  // The cached picture and its recording go.
  void DropPicture();

  static constexpr std::string_view kTransHead = "Text.";
  static constexpr std::string_view kTransTail = ".XTrans";

  static std::unique_ptr<TextRichEdit> s_richedit;
  static std::unique_ptr<TextRichEdit> s_tmpEdit;
  static bool s_bTextInit;
  static bool s_placeEditor;

  std::wstring m_plainText;
  int m_nTextID = -1;
  std::string m_strName;
  unsigned m_nTextFlags = kFlagDirty;
  TextFormat m_textFormat;
  std::wstring m_rtf;
  int m_editLeft = 0;
  int m_editTop = 0;
  int m_editRight = 0;
  int m_editBottom = 0;
  int m_charCx = 0;
  int m_charCy = 0;
  std::unique_ptr<TextPicture> m_picture;
  mutable std::unique_ptr<Gdiplus::Metafile> m_metafile;
  unsigned m_nTextMode = 0;
  DGItem* m_owner;
  FFloat m_width;
  FFloat m_height;
  FFloat m_angle;
  FPoint m_localPin;
  FPoint m_parentPin;
  FString m_textField;
  FFloat m_textTrans;
  Gdiplus::RectF m_outline;
  Gdiplus::Matrix m_matrix;
  // The last measure of the content outside editing. The same RTF in the
  // same format, laid out at the same width and zoom, takes the same
  // height: a block placed anew without a change to its text (moved, or
  // reached again by the formulas that place it) is not laid out again.
  struct Measure {
    int width = 0;
    float zoom = 1;
    std::wstring rtf;
    TextFormat format;
    int height = 0;
  };
  std::unique_ptr<Measure> m_lastMeasure;
  // The last layout for the exporters, with what it was laid out from.
  struct KeptParagraphs {
    CRect box;
    float deviceScale = 1;
    std::wstring rtf;
    TextFormat format;
    DGTextParaCollection paragraphs;
  };
  std::unique_ptr<KeptParagraphs> m_keptParagraphs;
};
