/*
 * Collects the misspelt texts of a page and leads the user through them in the one shared editor.
 * GoToCurrent opens the text at m_index, ShowCurrentError then reports its first error, and Add,
 * Ignore or Change acts on it. These three end in AfterAction, which stays on the text while
 * errors remain and otherwise advances m_index and calls GoToCurrent again. The walk holds plain
 * pointers to the texts and a reference to the view, so both must outlive it.
 */
#include "app/view/SpellingWalk.h"

#include <algorithm>
#include <utility>

#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/render/DGView.h"
#include "model/text/DGText.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/StepNames.h"
#include "model/undo/TextEditAction.h"

namespace {

// A control of its own checks the texts, so that a text being edited in
// the shared editor keeps its content there.
bool IsMisspelt(const DGText& text) {
  CHSpellEdit checker;
  checker.SetWindowText(text.GetPlainText());
  return !checker.CheckSpelling();
}

void ListIfMisspelt(DGText* text, std::vector<DGText*>& listed) {
  // The search of the list comes first, which spares a second spelling check of a text already
  // listed.
  if (text && std::find(listed.begin(), listed.end(), text) == listed.end() && IsMisspelt(*text))
    listed.push_back(text);
}

DGTool* ActiveTool(DGView& view) {
  DGToolSet* tools = view.GetToolSet();
  return tools ? tools->GetActiveTool() : nullptr;
}

}  // namespace

SpellingWalk::SpellingWalk(std::vector<DGText*> texts, size_t wrapPosition, DGView& view, Centring centre)
    : m_texts(std::move(texts)), m_wrapPosition(wrapPosition), m_view(view), m_centre(std::move(centre)) {}

std::vector<DGText*> SpellingWalk::CollectMisspeltTexts(DGView& view) {
  std::vector<DGText*> listed;
  if (!CHSpellEdit::HasChecker()) return listed;
  if (DGText* active = view.GetActiveText()) {
    if (active->IsEditing()) active->EndEdit();
    ListIfMisspelt(active, listed);
  } else if (DGItem* item = view.GetActiveObj()) {
    for (DGText* text : item->GetTextSheet()) ListIfMisspelt(text, listed);
  }
  // This pass meets the active texts again, and ListIfMisspelt drops those already listed. So the
  // active texts lead the list, and texts that stand before them in the layer come later.
  const DGPage* page = view.GetActivePage();
  const DGLayer* layer = page ? page->GetActiveLayer() : nullptr;
  if (!layer) return listed;
  for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem())
      for (DGText* text : item->GetTextSheet()) ListIfMisspelt(text, listed);
  return listed;
}

// The question comes before the end test: with three texts and a wrap position of 3, the user is
// asked after the last text and then gets kFinished. Declining leaves m_index where it is, so
// another call at that position asks again.
SpellingWalk::Arrival SpellingWalk::GoToCurrent(const GoOnQuestion& goOn) {
  if (m_texts.empty()) return Arrival::kWaiting;
  if (m_wrapPosition != 0 && m_index == m_wrapPosition && !goOn()) return Arrival::kDeclined;
  if (IsPastEnd()) return Arrival::kFinished;
  DGText* text = m_texts[m_index];
  if (!text) return Arrival::kWaiting;
  EditCurrent(*text);
  return Arrival::kEditing;
}

// The text before it leaves the shared editor first: a session edits one
// text at a time.
void SpellingWalk::EditCurrent(DGText& text) {
  DGText* editing = m_view.GetEditingText();
  if (editing && editing != &text) editing->EndEdit();
  if (DGTool* tool = ActiveTool(m_view)) tool->SelectText(&text);
  m_view.ViewInvalidateClient(DGView::kRepaintPage, true, false);
  if (!text.IsEditing()) text.StartEdit(false);
  if (!m_view.GetActivePage()) return;
  // The view is centred before MoveEditor runs, so that the editor is placed for the scrolled view
  // and not for the earlier one.
  if (const DGItem* owner = text.GetParent()) m_centre(owner->GetCenterPt());
  m_view.RefreshPageInfo(DGView::kRefreshZoom);
  text.MoveEditor(m_view);
}

std::optional<SpellingWalk::Error> SpellingWalk::ShowCurrentError() {
  TextRichEdit& editor = DGText::RichEdit();
  if (!editor.GotoFirstError()) return std::nullopt;
  Error error;
  // front() needs a non-empty error list; the successful GotoFirstError above is what vouches for
  // it.
  error.word = editor.Errors().front().word;
  CHSpellEdit::GetSuggestions(error.word, error.suggestions);
  error.replacement = error.suggestions.empty() ? error.word : error.suggestions.front();
  return error;
}

SpellingWalk::Arrival SpellingWalk::Add(const std::wstring& word, const GoOnQuestion& goOn) {
  DGText::RichEdit().AddSpellingWord(word);
  return AfterAction(goOn);
}

SpellingWalk::Arrival SpellingWalk::Ignore(const std::wstring& word, const GoOnQuestion& goOn) {
  DGText::RichEdit().IgnoreSpellingWord(word);
  return AfterAction(goOn);
}

// The step records the editor's content before the change, so that one
// undo brings the misspelt word back.
SpellingWalk::Arrival SpellingWalk::Change(const std::wstring& replacement, const GoOnQuestion& goOn) {
  if (replacement.empty()) return Arrival::kEditing;
  // The text comes from the view, not from m_texts, so the change and its undo step concern the
  // text that is really being edited. Without one nothing is changed and the walk waits.
  DGText* text = m_view.GetEditingText();
  DGItem* owner = text ? text->GetParent() : nullptr;
  if (!owner) return Arrival::kWaiting;
  m_view.AddEditingAction(owner, StepNames::Load(TextIds::Steps::kSpelling), TextEditAction::kRemoval, {});
  DGText::RichEdit().ReplaceSpellingError(replacement);
  m_view.OnChangeRichedit();
  return AfterAction(goOn);
}

// If Add leaves one error in text 0, the index stays 0 and the result is kEditing. When the next
// action clears it, the index becomes 1 and GoToCurrent decides between the next text, the
// question and the end.
SpellingWalk::Arrival SpellingWalk::AfterAction(const GoOnQuestion& goOn) {
  TextRichEdit& editor = DGText::RichEdit();
  editor.RepaintSpellingErrors();
  m_view.ViewInvalidateClient(DGView::kRepaintPage, true, false);
  if (!editor.Errors().empty()) return Arrival::kEditing;
  ++m_index;
  return GoToCurrent(goOn);
}
