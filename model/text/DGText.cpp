#include "model/text/DGText.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <initializer_list>
#include <iterator>

#include "base/DGException.h"
#include "base/StringConversions.h"
#include "model/core/DGItem.h"
#include "model/formula/cells/CellXml.h"
#include "model/formula/sheet/PlacingCellsXml.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/text/TextPicture.h"
#include "model/text/edit/TextFormattedDraw.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/undo/UndoItemData.h"
#include "model/undo/UndoItemReader.h"
#include "platform/gdiplus/emf/Metafile.h"

std::unique_ptr<TextRichEdit> DGText::s_richedit;
std::unique_ptr<TextRichEdit> DGText::s_tmpEdit;
bool DGText::s_bTextInit = false;

DGText::DGText(DGItem* owner) : m_owner(owner) { InitSharedControls(m_textFormat); }

DGText::DGText(const DGText* source, DGItem* owner) : m_owner(owner) {
  InitSharedControls(m_textFormat);
  if (source) Assign(*source, 0);
}

DGText::~DGText() = default;

void DGText::InitSharedControls(const TextFormat& format) {
  if (s_bTextInit) return;
  s_richedit = std::make_unique<TextRichEdit>();
  s_tmpEdit = std::make_unique<TextRichEdit>();
  // Automatic word selection, no hiding of the selection, save selection.
  constexpr uint32_t kEditorOptions = 0x8101;
  constexpr uint32_t kSetOptions = 2;
  constexpr COLORREF kWhite = 0xFFFFFF;
  for (TextRichEdit* edit : {s_richedit.get(), s_tmpEdit.get()}) {
    edit->SetBackgroundColor(false, kWhite);
    edit->SetOptions(kSetOptions, kEditorOptions);
    edit->SetDefaultTextFormat(format);
  }
  s_richedit->SetUndoLimit(100);
  // The editor reports changes, size requests and selection changes; the
  // measuring control is asked for its size when it is measured.
  s_richedit->SetEventMask(ENM_CHANGE | ENM_REQUESTRESIZE | ENM_SELCHANGE);
  TextFormattedDraw::Instance().CreateTextServices();
  s_bTextInit = true;
}

// The default format is made only when the controls are created: making
// one costs more than the lookup itself.
TextRichEdit& DGText::RichEdit() {
  if (!s_bTextInit) InitSharedControls(TextFormat());
  return *s_richedit;
}

TextRichEdit& DGText::TmpEdit() {
  if (!s_bTextInit) InitSharedControls(TextFormat());
  return *s_tmpEdit;
}

void DGText::Assign(const DGText& source, int /*flags*/) {
  if (this == &source) return;
  m_nTextID = source.m_nTextID;
  m_strName = source.m_strName;
  m_width = source.m_width;
  m_height = source.m_height;
  m_angle = source.m_angle;
  m_localPin = source.m_localPin;
  m_parentPin = source.m_parentPin;
  m_textField = source.m_textField;
  m_textTrans = source.m_textTrans;
  m_nTextMode = source.m_nTextMode;
  m_outline = source.m_outline;
  UpdateTransform();
  m_textFormat.Assign(source.m_textFormat);
  m_rtf = source.m_rtf;
  m_plainText = source.m_plainText;
  m_editLeft = source.m_editLeft;
  m_editTop = source.m_editTop;
  m_editRight = source.m_editRight;
  m_editBottom = source.m_editBottom;
  m_nTextFlags = kFlagDirty;
}

std::array<FValue*, DGText::kCellCount> DGText::Cells() {
  return {&m_width,       &m_height,      &m_angle,     &m_localPin.X, &m_localPin.Y,
          &m_parentPin.X, &m_parentPin.Y, &m_textField, &m_textTrans};
}

void DGText::AddValueToList(std::vector<FValue*>& cells) {
  const auto own = Cells();
  cells.insert(cells.end(), own.begin(), own.end());
}

void DGText::SetMaster(DGItem* item) {
  for (FValue* cell : Cells()) cell->SetMaster(item);
}

DGText* DGText::AttachToItem(std::unique_ptr<DGText> text, DGItem* item) {
  if (!item) return nullptr;
  DGText* attached = item->GetTextSheet().AppendText(std::move(text));
  if (!attached) return nullptr;
  attached->m_owner = item;
  attached->SetMaster(item);
  attached->BuildDependents();
  attached->EvaluateFormula();
  attached->UpdateTransform();
  attached->UpdateOutline();
  return attached;
}

void DGText::DefaultInit(int n, float w, float h, float px, float py, float angle) {
  const std::string name = "T" + std::to_string(n);
  m_strName = name;
  SetTransFormula();
  m_width.SetWidthFormula(w, false);
  m_height.SetHeightFormula(h, false);
  m_parentPin.X.SetWidthFormula(px, false);
  m_parentPin.Y.SetHeightFormula(py, false);
  m_nTextID = n;
  m_localPin.X.SetTxtWidthFormula(0.5f, name);
  m_localPin.Y.SetTxtHeightFormula(0.5f, name);
  m_angle.SetResultFloat(angle);
}

void DGText::BuildDependents() {
  for (FValue* cell : std::initializer_list<FValue*>{&m_textField, &m_width, &m_height, &m_angle, &m_localPin.X,
                                                     &m_localPin.Y, &m_parentPin.X, &m_parentPin.Y})
    cell->BuildDependents();
  if (!LinkOwnPlacement()) m_textTrans.BuildDependents();
}

bool DGText::HoldsOwnTransFormula() const {
  // The scanner reads a default name ("T" and digits) as one plain word,
  // never as a keyword; other names are left to the formula engine.
  const std::string_view name = m_strName;
  if (name.size() < 2 || name[0] != 'T' ||
      !std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  const std::string_view formula = m_textTrans.GetFormulaU8();
  return formula.size() == kTransHead.size() + name.size() + kTransTail.size() && formula.starts_with(kTransHead) &&
         formula.ends_with(kTransTail) && formula.substr(kTransHead.size(), name.size()) == name;
}

bool DGText::LinkOwnPlacement() {
  // The transform cell's own formula links what the engine would link for
  // it (the seven placing cells, then the owner's transform), without
  // being parsed on every build.
  DGItem* item = m_textTrans.GetMaster();
  if (!item || m_textTrans.IsValFlag(FValue::kRateMask) || !HoldsOwnTransFormula() ||
      item->GetTextSheet().GetByName(m_strName, true) != this)
    return false;
  FValue* const placing[] = {&m_width,       &m_height,      &m_localPin.X, &m_localPin.Y,
                             &m_parentPin.X, &m_parentPin.Y, &m_angle,      &item->GetDGTrans()};
  for (FValue* cell : placing) cell->AddDependent(&m_textTrans);
  m_textTrans.AddPrecedents(placing);
  return true;
}

void DGText::ClearDeps(bool otherItemsOnly) {
  for (FValue* cell : Cells()) cell->ClearRelations(otherItemsOnly);
}

void DGText::EvaluateCell(FValue& cell) {
  try {
    cell.Evaluate();
  } catch (const DGException&) {
    // The cell keeps what its evaluation left in it.
  }
}

void DGText::EvaluateFormula() {
  for (FValue* cell : std::initializer_list<FValue*>{&m_textField, &m_width, &m_height, &m_angle, &m_localPin.X,
                                                     &m_localPin.Y, &m_parentPin.X, &m_parentPin.Y, &m_textTrans})
    EvaluateCell(*cell);
}

int DGText::GetValueID(FValue* cell) {
  for (int id = 0; id < kCellCount; ++id)
    if (GetValueByID(id) == cell) return id;
  return -1;
}

FValue* DGText::GetValueByID(int id) {
  switch (id) {
    case 0:
      return &m_width;
    case 1:
      return &m_height;
    case 2:
      return &m_parentPin.X;
    case 3:
      return &m_parentPin.Y;
    case 4:
      return &m_localPin.X;
    case 5:
      return &m_localPin.Y;
    case 6:
      return &m_angle;
    case 7:
      return &m_textField;
    case 8:
      return &m_textTrans;
    default:
      return nullptr;
  }
}

void DGText::_FTxtTrans() {
  // A dragged owner moves its blocks' cached outlines itself.
  constexpr unsigned kOwnerDragged = 0x2000000;
  if (m_owner && !m_owner->IsConnector() && m_owner->IsSelFlag(kOwnerDragged)) return;
  AddTextFlag(kFlagPlaced);
  UpdateTransform();
  GetCacheRichEditRect();
  UpdateOutline();
}

namespace {

// Kinds 2 and 4 record only the editor box and the outline of a block.
bool IsPlacementKind(int kind) { return kind == 2 || kind == 4; }

}  // namespace

void DGText::GetUndoVals(UndoItemData* data) {
  if (!data) return;
  auto& ints = data->integers;
  auto& nums = data->numbers;
  ints.insert(ints.end(), {m_editLeft, m_editTop, m_editRight, m_editBottom});
  nums.insert(nums.end(), {m_outline.X, m_outline.Y, m_outline.Width, m_outline.Height});
  if (IsPlacementKind(data->kind)) return;
  ints.insert(ints.end(), {m_charCx, m_charCy, static_cast<int>(m_nTextMode)});
  nums.insert(nums.end(), {m_width, m_height, m_angle, m_localPin.X, m_localPin.Y, m_parentPin.X, m_parentPin.Y});
  data->strings.insert(data->strings.end(), {m_textField.ResultStringU8(), WCSToUTF8(m_rtf), WCSToUTF8(m_plainText)});
}

void DGText::SetUndoVals(UndoItemData* data, int& intPos, int& numPos, int& strPos) {
  if (!data) return;
  UndoItemReader in(*data, intPos, numPos, strPos);
  for (int* value : {&m_editLeft, &m_editTop, &m_editRight, &m_editBottom}) *value = in.Int();
  for (float* value : {&m_outline.X, &m_outline.Y, &m_outline.Width, &m_outline.Height}) *value = in.Number();
  AddTextFlag(kFlagPlaced);
  if (IsPlacementKind(data->kind)) return;
  m_charCx = in.Int();
  m_charCy = in.Int();
  m_nTextMode = static_cast<unsigned>(in.Int());
  for (FFloat* cell : {&m_width, &m_height, &m_angle, &m_localPin.X, &m_localPin.Y, &m_parentPin.X, &m_parentPin.Y})
    cell->SetUndoVal(in.Number());
  m_textField.SetUndoVal(in.String());
  m_rtf = UTF8ToWCS(in.String());
  m_plainText = UTF8ToWCS(in.String());
}

void DGText::SetTransFormula() {
  std::string formula;
  formula.reserve(kTransHead.size() + m_strName.size() + kTransTail.size());
  formula.append(kTransHead).append(m_strName).append(kTransTail);
  m_textTrans.SetFormulaShared(formula);
}

void DGText::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) {
  SectionXml::Node* element = SectionXml::AppendElement(parent, "Text");
  if (!element) return;
  SectionXml::AddAttribute(element, "ID", std::to_string(m_nTextID));
  SectionXml::AddAttribute(element, "Name", m_strName);
  SectionXml::AddAttribute(element, "Rtf", WCSToUTF8(m_rtf));
  SectionXml::AddAttribute(element, "ExtendMode", std::to_string(m_nTextMode));
  SectionXml::AddAttribute(element, "X", CellXml::NumberText(m_outline.X));
  SectionXml::AddAttribute(element, "Y", CellXml::NumberText(m_outline.Y));
  SectionXml::AddAttribute(element, "Width", CellXml::NumberText(m_outline.Width));
  SectionXml::AddAttribute(element, "Height", CellXml::NumberText(m_outline.Height));
  m_textFormat.SaveTo(element);
  SectionXml::Node* transform = SectionXml::AppendElement(element, "Transform");
  PlacingCellsXml::Save(transform, m_width, m_height, m_angle, m_parentPin, m_localPin, flags);
  m_textField.SaveTo(element, "TxtField", flags);
}

bool DGText::Parse(const rapidxml::xml_node<>* node, int index) {
  if (!node) return false;
  // The attributes are found in one walk, in the order SaveTo writes them.
  enum { kID, kName, kRtf, kMode, kX, kY, kWidth, kHeight };
  static constexpr std::string_view kAttributes[] = {"ID", "Name", "Rtf", "ExtendMode", "X", "Y", "Width", "Height"};
  const auto texts = SectionXml::AttributeTextsOf(*node, kAttributes);
  if (!texts[kID].empty()) m_nTextID = SectionXml::ToInt(texts[kID]);
  m_strName = texts[kName];
  m_rtf = UTF8ToWCS(texts[kRtf]);
  if (!texts[kMode].empty()) m_nTextMode = SectionXml::ToFlagWord(texts[kMode]);
  // Whole numbers only: the outline is rebuilt when the block is laid out.
  float Gdiplus::RectF::*const outline[] = {&Gdiplus::RectF::X, &Gdiplus::RectF::Y, &Gdiplus::RectF::Width,
                                            &Gdiplus::RectF::Height};
  for (int part = 0; part < 4; ++part)
    if (const std::string_view text = texts[kX + part]; !text.empty())
      m_outline.*outline[part] = static_cast<float>(SectionXml::ToInt(text));
  // Children are read as the walk meets them, in the order SaveTo writes
  // them, each subtree right after its element: the walk touches the
  // document front to back instead of finding the children first and
  // coming back to their subtrees. A repeated one counts by its first.
  static constexpr std::string_view kChildren[] = {"TextFormat", "Transform", "TxtTransform", "TxtField"};
  enum { kFormat, kTransform, kOlderTransform, kField };
  const auto& kCurrent = PlacingCellsXml::kNames;
  static constexpr std::string_view kOlder[] = {"TxtWidth", "TxtHeight",  "TxtAngle",  "TxtGPinX",
                                                "TxtGPinY", "TxtLocPinX", "TxtLocPinY"};
  FFloat* const cells[] = {&m_width, &m_height, &m_angle, &m_parentPin.X, &m_parentPin.Y, &m_localPin.X, &m_localPin.Y};
  static_assert(std::size(kCurrent) == std::size(cells) && std::size(kOlder) == std::size(cells));
  const auto readCells = [&cells](const SectionXml::Node& transform, const auto& names) {
    SectionXml::ForEachFirst(transform, names,
                             [&cells](size_t cell, const SectionXml::Node& element) { cells[cell]->Parse(&element); });
  };
  AddTextFlag(kFlagNoFormat);
  bool hasTransform = false;
  const SectionXml::Node* older = nullptr;
  SectionXml::ForEachFirst(*node, kChildren, [&](size_t child, const SectionXml::Node& element) {
    switch (child) {
      case kFormat:
        if (m_textFormat.Parse(&element)) RemoveTextFlag(kFlagNoFormat);
        break;
      case kTransform:
        readCells(element, kCurrent);
        hasTransform = true;
        break;
      case kOlderTransform:
        older = &element;
        break;
      case kField:
        m_textField.Parse(&element);
        break;
    }
  });
  // The older element counts only where the current one is missing.
  if (!hasTransform && older) readCells(*older, kOlder);
  if (m_nTextID < 1) m_nTextID = index;
  if (m_strName.empty()) m_strName = "T" + std::to_string(m_nTextID);
  SetTransFormula();
  TakePlainTextFromRtf(texts[kRtf]);
  AddTextFlag(kFlagDirty);
  UpdateTransform();
  // An empty block takes its format into the content without marking the
  // fields as chosen by the user. A block without any content (every block
  // drawn and saved without text) has no content to take it: its format is
  // its own already, and the measuring control would be formatted for
  // nothing.
  constexpr unsigned kEveryFieldUnrecorded = 0xFFFFFF02;
  if (IsTextEmpty() && !m_rtf.empty() && !IsTextFlag(kFlagNoFormat)) SetTextFormat(m_textFormat, kEveryFieldUnrecorded);
  return true;
}

bool DGText::FindTextStr(const std::wstring& s) const {
  if (s.empty()) return false;
  const auto same = [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); };
  return std::search(m_plainText.begin(), m_plainText.end(), s.begin(), s.end(), same) != m_plainText.end();
}
