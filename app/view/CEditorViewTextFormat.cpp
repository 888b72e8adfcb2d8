// The text commands of the font panel, the mini toolbar and the line
// spacing menu: each sets one group of text format fields on the text
// being edited, the table cell being edited, the series of a selected
// chart part, the selected text block or the selection, as one undo step.
// With nothing selected they change the document's default text format
// instead, without a step. Their update handlers show what the selection
// holds.
#include <wx/odcombo.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/format/CTextSetup.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/GalleryTextFormats.h"
#include "app/view/RibbonControl.h"
#include "app/view/TextCommandValues.h"
#include "app/view/events/DefaultTextFormatEvent.h"
#include "app/view/events/TextColorUsedEvent.h"
#include "app/view/events/ThemePartDefinedEvent.h"
#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/support/FontHelpers.h"
#include "model/layout/mmManager.h"
#include "model/render/Theme.h"
#include "model/text/DGText.h"
#include "model/text/DGTextCell.h"
#include "model/tools/DGTool.h"
#include "model/tools/TextFormatEdit.h"
#include "model/undo/ActionManager.h"
#include "model/undo/StepNames.h"

namespace {

using namespace CommandIds;

// The smallest side of an area the mind-map re-layout reports as changed.
constexpr float kLeastChangedSide = 1.1920929e-7f;

// Selects the box's entry of the text (letter case ignored); the box stays
// as it is when its list has no such entry or the entry shows already.
void SelectFontBoxEntry(wxOwnerDrawnComboBox* box, const wxString& text) {
  if (!box) return;
  const int entry = box->FindString(text, false);
  if (entry != wxNOT_FOUND && entry != box->GetSelection()) box->SetSelection(entry);
}

// Whether the user is typing into the box.
bool IsFontBoxTyping(const wxOwnerDrawnComboBox& box) {
  const wxWindow* focus = wxWindow::FindFocus();
  return focus && (focus == &box || focus == box.GetTextCtrl());
}

}  // namespace

void CEditorView::BindTextFormatCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnTextFontFace, this, kTextFontFace);
  Bind(wxEVT_MENU, &CEditorView::OnTextFontSize, this, kTextFontSize);
  Bind(wxEVT_MENU, &CEditorView::OnTextBold, this, kTextBold);
  Bind(wxEVT_MENU, &CEditorView::OnTextItalic, this, kTextItalic);
  Bind(wxEVT_MENU, &CEditorView::OnTextUnderline, this, kTextUnderline);
  Bind(wxEVT_MENU, &CEditorView::OnTextStrikeout, this, kTextStrikeout);
  Bind(wxEVT_MENU, &CEditorView::OnTextSuperscript, this, kTextSuperscript);
  Bind(wxEVT_MENU, &CEditorView::OnTextSubscript, this, kTextSubscript);
  Bind(wxEVT_MENU, &CEditorView::OnTextBullets, this, kBulletGallery);
  Bind(wxEVT_MENU, &CEditorView::OnTextBulletStyle, this, kBulletStyle);
  Bind(wxEVT_MENU, &CEditorView::OnTextColor, this, kFontColorButton);
  Bind(wxEVT_MENU, &CEditorView::OnTextColorMore, this, kTextColorMore);
  Bind(wxEVT_MENU, &CEditorView::OnTextHighlight, this, kHighlightColorButton);
  Bind(wxEVT_MENU, &CEditorView::OnTextNoHighlight, this, kTextNoHighlight);
  Bind(wxEVT_MENU, &CEditorView::OnTextPosition, this, kTextPositionGallery);
  Bind(wxEVT_MENU, &CEditorView::OnParagraphSpacing, this, kParagraphSpacingMenu, kParagraphOptions);
  Bind(wxEVT_MENU, &CEditorView::OnDefineThemeFonts, this, kDefineThemeFonts);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateTextBold, this, kTextBold);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateTextItalic, this, kTextItalic);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateTextUnderline, this, kTextUnderline);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateTextStrikeout, this, kTextStrikeout);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateTextSuperscript, this, kTextSuperscript);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateTextSubscript, this, kTextSubscript);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateTextBullets, this, kBulletGallery);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateParagraphSpacing, this, kParagraphSpacingMenu, kParagraphOptions);
}

// The face typed or chosen in the box; a face of fewer than two characters
// or one that no installed font family has is refused.
void CEditorView::OnTextFontFace(wxCommandEvent& event) {
  const std::wstring face = event.GetString().ToStdWstring();
  if (face.size() < 2 || !FontExists(face)) return;
  SetTextField(kTextFontFace, [&face](TextFormat& format) { format.SetFaceName(face); });
  UpdateRibbonFontBoxes();
}

// The box's text read as twips; empty text, text that is no number and
// sizes outside 1 to 1638 points change nothing.
void CEditorView::OnTextFontSize(wxCommandEvent& event) {
  const std::optional<int32_t> points = FontPointsOf(event.GetInt());
  if (!points) return;
  SetTextField(kTextFontSize, [&points](TextFormat& format) { format.m_font.lfHeight = *points; });
  UpdateRibbonFontBoxes();
}

void CEditorView::OnTextBold(wxCommandEvent& event) { ToggleTextField(event.GetId()); }
void CEditorView::OnTextItalic(wxCommandEvent& event) { ToggleTextField(event.GetId()); }
void CEditorView::OnTextUnderline(wxCommandEvent& event) { ToggleTextField(event.GetId()); }
void CEditorView::OnTextStrikeout(wxCommandEvent& event) { ToggleTextField(event.GetId()); }
void CEditorView::OnTextSuperscript(wxCommandEvent& event) { ToggleTextField(event.GetId()); }
void CEditorView::OnTextSubscript(wxCommandEvent& event) { ToggleTextField(event.GetId()); }
void CEditorView::OnTextBullets(wxCommandEvent& event) { ToggleTextField(event.GetId()); }

// The gallery's entry: no bullet, then the bullet and numbering styles.
void CEditorView::OnTextBulletStyle(wxCommandEvent& event) {
  const int style = event.GetInt();
  if (style < 0 || style >= kBulletStyles) return;
  SetTextField(kBulletStyle, [style](TextFormat& format) { format.m_bullet = style; });
}

// The colour picked in the button's palette (0x00BBGGRR): a colour of the
// theme's palette stays a reference to the theme's colour.
void CEditorView::OnTextColor(wxCommandEvent& event) {
  const long colorRef = event.GetInt();
  if (colorRef < 0 || !m_pEditorDoc) return;
  TellTextColorUsed(colorRef);
  ChangeTextColor(kFontColorButton, PickedColor(colorRef, true));
}

void CEditorView::OnTextColorMore(wxCommandEvent& /*event*/) {
  if (!m_pEditorDoc) return;
  const auto asked = AskColor(DGColor(0xFF, 0, 0, 0));
  if (!asked) return;
  TellTextColorUsed(*asked);
  ChangeTextColor(kTextColorMore, PickedColor(*asked, false));
}

void CEditorView::OnTextHighlight(wxCommandEvent& event) {
  const long colorRef = event.GetInt();
  if (colorRef < 0) return;
  const Gdiplus::ARGB highlight = HighlightOf(colorRef);
  SetTextField(kHighlightColorButton, [highlight](TextFormat& format) { format.m_backColor = highlight; });
}

void CEditorView::OnTextNoHighlight(wxCommandEvent& /*event*/) {
  SetTextField(kTextNoHighlight, [](TextFormat& format) { format.m_backColor = TextFormat::kNoBackColor; });
}

// The gallery's entry, left to right and top to bottom.
void CEditorView::OnTextPosition(wxCommandEvent& event) {
  const int entry = event.GetInt();
  if (entry < 0) return;
  SetTextField(kTextPositionGallery, [entry](TextFormat& format) { SetTextPositionEntry(format, entry); });
}

// The menu's button and its paragraph options change nothing here.
void CEditorView::OnParagraphSpacing(wxCommandEvent& event) {
  const int id = event.GetId();
  if (id == kParagraphOptions) {
    OpenTextSetup(CTextSetup::kTextBlockPage);
    return;
  }
  if (id == kSpaceAfterParagraph || id == kSpaceBeforeParagraph) {
    ToggleTextField(id);
    return;
  }
  if (StepOfTextCommand(id)) SetTextField(id, [id](TextFormat& format) { SetLineSpacingEntry(id, format); });
}

void CEditorView::OpenTextSetup(int page) {
  DGText* text = GetActiveText();
  DGItem* item = text ? nullptr : GetActiveObj();
  if (!text && !item) return;
  std::unique_ptr<CTextSetup> sheet =
      text ? std::make_unique<CTextSetup>(this, *text, this) : std::make_unique<CTextSetup>(this, *item, this);
  sheet->ShowPage(page);
  sheet->ShowModal();
  RefreshEditor();
  UpdateRibbonFontBoxes();
}

void CEditorView::OnDefineThemeFonts(wxCommandEvent&) {
  if (!m_pEditorDoc) return;
  const Theme& theme = m_pEditorDoc->GetTheme();
  ThemeText fontSet = theme.GetThemeText();
  CTextSetup sheet(this, fontSet, theme.GetThemeColor(), [this](const ThemeText& defined) {
    FontSetDefinedEvent event(defined);
    TellTopLevelWindow(event);
  });
  if (sheet.ShowModal() == wxID_OK) UpdateRibbonFontBoxes();
}

bool CEditorView::HasTextTarget() { return GetActiveObj() || GetActiveText(); }

// The edited text's and the edited cell's own format at the editor's
// selection, or none when neither is edited.
std::optional<TextFormat> CEditorView::EditedTextFormat() {
  TextFormat format;
  if (DGText* text = GetEditingText()) {
    text->GetEditTextFormat(format, false);
    return format;
  }
  if (DGTextCell* cell = m_toolSet.GetEditingCell()) {
    cell->GetEditTextFormat(format);
    return format;
  }
  return std::nullopt;
}

// Space before and after always go to whole blocks: they skip the editor,
// and with nothing selected the default takes the previewed format's
// switched value.
void CEditorView::ToggleTextField(int id) {
  if (!m_pEditorDoc) return;
  const bool wholeBlocks = id == kSpaceAfterParagraph || id == kSpaceBeforeParagraph;
  if (!HasTextTarget()) {
    if (wholeBlocks) FlipTextField(id, m_previewTextFormat);
    const TextFormat previewed = m_previewTextFormat;
    const unsigned bit = StepOfTextCommand(id)->changeBit;
    ChangeDefaultTextFormat([&](TextFormat& format) {
      if (wholeBlocks)
        format.AssignMask(previewed, bit);
      else
        FlipTextField(id, format);
    });
    return;
  }
  if (std::optional<TextFormat> edited = wholeBlocks ? std::nullopt : EditedTextFormat()) {
    FlipTextField(id, *edited);
    ApplyTextFormat(*edited, id);
    return;
  }
  FlipTextField(id, m_previewTextFormat);
  ApplyTextFormat(m_previewTextFormat, id);
}

void CEditorView::SetTextField(int id, const std::function<void(TextFormat&)>& change) {
  if (!m_pEditorDoc) return;
  if (!HasTextTarget()) {
    ChangeDefaultTextFormat(change);
    return;
  }
  change(m_previewTextFormat);
  ApplyTextFormat(m_previewTextFormat, id);
}

void CEditorView::ChangeTextColor(int id, const DGColor& color) {
  if (HasTextTarget()) {
    SetTextField(id, [&color](TextFormat& format) { format.m_color = color; });
    return;
  }
  m_pEditorDoc->GetTheme().SetTextColor(color.ToColor());
  m_previewTextFormat.Assign(m_pEditorDoc->GetTheme().GetThemeText().GetBaseTextFormat());
  TellDefaultTextFormatChanged();
}

// No step: the theme's base text format, which its default font style
// follows, and the previewed format reloaded from it.
void CEditorView::ChangeDefaultTextFormat(const std::function<void(TextFormat&)>& change) {
  ThemeText& scheme = m_pEditorDoc->GetTheme().GetThemeText();
  TextFormat format = scheme.GetBaseTextFormat();
  change(format);
  scheme.SetTextFormat(format);
  m_previewTextFormat.Assign(scheme.GetBaseTextFormat());
  TellDefaultTextFormatChanged();
}

void CEditorView::TellTextColorUsed(long colorRef) {
  wxCommandEvent used(EVT_TEXT_COLOR_USED, GetId());
  used.SetInt(static_cast<int>(colorRef));
  TellTopLevelWindow(used);
}

void CEditorView::TellDefaultTextFormatChanged() {
  wxCommandEvent changed(EVT_DEFAULT_TEXT_FORMAT, GetId());
  TellTopLevelWindow(changed);
}

// The step is filed before the change, so that it records the formats as
// they were. Text in an editor takes the change at its selection; anything
// else as whole blocks, re-measured.
void CEditorView::ApplyTextFormat(const TextFormat& format, int id) {
  const std::optional<TextCommandStep> step = StepOfTextCommand(id);
  if (!step || !m_pEditorDoc) return;
  const std::wstring name = StepNames::Load(step->stepName);
  const bool wholeBlocks = id == kSpaceAfterParagraph || id == kSpaceBeforeParagraph;
  DGItem* active = GetActiveObj();
  DGText* text = GetActiveText();
  if (DGText* edited = GetEditingText(); edited && !wholeBlocks) {
    AddEditFormatAction(edited->GetParent(), name);
    edited->SetTextFormat(format, step->changeBit);
    RefreshEditor();
    return;
  }
  DGTextCell* cell = m_toolSet.GetEditingCell();
  if (cell && active && !wholeBlocks) {
    AddEditFormatAction(active, name);
    cell->SetCellTextFormat(format, step->changeBit);
    RefreshEditor();
    return;
  }
  ActionManager& steps = m_pEditorDoc->GetActionManager();
  std::optional<FormatTargets> targets;
  if (active) targets = FindFormatTargets(*active);
  Gdiplus::RectF area;
  if (text && !(targets && targets->chart) && !(cell && wholeBlocks))
    area = TextFormatEdit::ApplyToBlock(steps, *text, format, step->changeBit, name, true);
  else if (targets)
    area = TextFormatEdit::ApplyToTargets(steps, std::move(*targets), format, step->changeBit, name, true);
  else
    return;
  const Gdiplus::RectF moved = mmManager::mmFormatReLayout(active);
  if (moved.Width > kLeastChangedSide && moved.Height > kLeastChangedSide) Gdiplus::RectF::Union(area, area, moved);
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(false);
  ViewInvalidateShapes(area, true, true, false);
}

void CEditorView::OnUpdateTextBold(wxUpdateUIEvent& event) { ShowTextToggleState(event); }
void CEditorView::OnUpdateTextItalic(wxUpdateUIEvent& event) { ShowTextToggleState(event); }
void CEditorView::OnUpdateTextUnderline(wxUpdateUIEvent& event) { ShowTextToggleState(event); }
void CEditorView::OnUpdateTextStrikeout(wxUpdateUIEvent& event) { ShowTextToggleState(event); }
void CEditorView::OnUpdateTextSuperscript(wxUpdateUIEvent& event) { ShowTextToggleState(event); }
void CEditorView::OnUpdateTextSubscript(wxUpdateUIEvent& event) { ShowTextToggleState(event); }
void CEditorView::OnUpdateTextBullets(wxUpdateUIEvent& event) { ShowTextToggleState(event); }

// The format under an editor's selection, else the selection's as last
// loaded into the previewed format.
void CEditorView::ShowTextToggleState(wxUpdateUIEvent& event) {
  const std::optional<TextFormat> edited = EditedTextFormat();
  if (const auto checked =
          IsTextToggleChecked(event.GetId(), edited ? *edited : m_previewTextFormat, edited.has_value()))
    event.Check(*checked);
}

// With nothing selected the entries keep the state they had.
void CEditorView::OnUpdateParagraphSpacing(wxUpdateUIEvent& event) {
  if (!HasTextTarget()) return;
  const std::optional<TextFormat> edited = EditedTextFormat();
  const TextFormat& format = edited ? *edited : m_previewTextFormat;
  const int id = event.GetId();
  if (const auto checked = IsParagraphEntryChecked(id, format)) event.Check(*checked);
  if (const auto text = ParagraphEntryText(id, format)) event.SetText(LoadResString(*text));
}

// The previewed format follows the selection: the active text's own format,
// else that of the first selected item with a text, else the document's
// default; a selection without texts leaves it. While a text or a cell is
// edited the handlers read the editor instead.
void CEditorView::ReloadPreviewTextFormat() {
  if (const DGText* text = GetActiveText()) {
    m_previewTextFormat.Assign(text->GetTextFormat());
  } else if (DGItem* active = GetActiveObj()) {
    std::vector<DGItem*> items;
    active->GetObjectVector(items);
    for (DGItem* item : items) {
      if (const TextFormat* format = item->GetTextFormat()) {
        m_previewTextFormat.Assign(*format);
        return;
      }
    }
  } else if (m_pEditorDoc) {
    m_previewTextFormat.Assign(m_pEditorDoc->GetTheme().GetThemeText().GetBaseTextFormat());
  }
}

// A face the user is typing is left alone; the size box shows whole points.
void CEditorView::UpdateRibbonFontBoxes() {
  const std::optional<TextFormat> edited = EditedTextFormat();
  if (!edited) ReloadPreviewTextFormat();
  const TextFormat& format = edited ? *edited : m_previewTextFormat;
  auto* faces = FindRibbonControl<wxOwnerDrawnComboBox>(*this, kTextFontFace);
  if (faces && !IsFontBoxTyping(*faces)) SelectFontBoxEntry(faces, format.GetFaceName());
  SelectFontBoxEntry(FindRibbonControl<wxOwnerDrawnComboBox>(*this, kTextFontSize),
                     wxString::Format("%d", format.m_font.lfHeight));
}
