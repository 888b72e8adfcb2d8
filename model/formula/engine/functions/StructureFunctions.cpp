// Structure commands of smart shapes: copies of the item or of template
// children, numbered lists of parts, deferred deletion, the item's place
// among its siblings, timers, actions, hyperlinks and view commands.
//
// Template children carry a user row "Guid" whose text names their
// template. Deletions are only queued (DGOpeAssist::s_vecToDelIDs); the edit
// in progress carries them out.
//
// Bounds against hostile formulas: a template list names at most
// kMaxTemplates entries; one command, with every command its copies' event
// formulas run in turn, makes at most kMaxCopies copies; and commands that
// evaluate formulas nest at most kMaxCommandDepth deep. Past a bound the
// command stops with code 7 (too many entries or copies) or 15 (too deep).
//
// A style argument makes each new copy look different (CopyStyle).
#include <algorithm>
#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/formula/engine/ExpSavedState.h"
#include "model/formula/engine/FormulaText.h"
#include "model/formula/engine/functions/CopyStyle.h"
#include "model/formula/engine/functions/FormulaFunctions.h"
#include "model/render/DGView.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

constexpr size_t kMaxTemplates = 100;
constexpr int kMaxCopies = 10000;
constexpr int kMaxCommandDepth = 8;
constexpr int kMaxListParts = 100;  // SETNUMBER's count
constexpr int kCloneFlags = 0x62;
constexpr int kDoCmd = 10032;
constexpr int kReplacePhoto = 10055;

// Counts the structure commands under way and the copies they made; the
// budget starts afresh with each outermost command.
int g_depth = 0;
int g_copies = 0;

class CommandScope {
 public:
  CommandScope() {
    if (g_depth == 0) g_copies = 0;
    ++g_depth;
  }
  ~CommandScope() { --g_depth; }
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;
  bool TooDeep() const { return g_depth > kMaxCommandDepth; }
};

// The text of the item's "Guid" row; false without one.
bool TemplateOf(DGObject* object, std::string& guid) {
  DGItem* item = object ? object->ObjToItem() : nullptr;
  const DGVariant* row = item ? item->GetUserSheet().GetByName("Guid", true) : nullptr;
  if (!row) return false;
  guid = row->Value.ResultStringU8();
  return true;
}

bool IsTemplate(DGObject* object, const std::string& guid) {
  std::string own;
  return TemplateOf(object, own) && own == guid;
}

DGItem* FindTemplate(DGItem& parent, const std::string& guid, bool fromEnd) {
  for (DGObject* child = fromEnd ? parent.GetLastChild() : parent.GetFirstChild(); child;
       child = fromEnd ? child->GetPrev() : child->GetNext())
    if (IsTemplate(child, guid)) return child->ObjToItem();
  return nullptr;
}

bool NumbersFrom(const FunctionCall& call, size_t first) {
  for (size_t i = first; i < call.Count(); ++i)
    if (!call.IsNumber(i)) return false;
  return true;
}

// A template list, then up to three numbers, at least `least` arguments.
bool IsListForm(const FunctionCall& call, size_t least) {
  return call.Count() >= least && call.Count() <= 4 && call.IsText(0) && NumbersFrom(call, 1);
}

// The integer of argument i, or the default when the call has fewer.
int IntegerOr(const FunctionCall& call, size_t i, int fallback) {
  return i < call.Count() ? call.Integer(i) : fallback;
}

bool SplitTemplates(const std::string& list, std::vector<std::string>& guids) {
  SplitString(list, guids);
  return guids.size() <= kMaxTemplates;
}

// A copy of the item inserted into parent after `after` (null: at the
// front), its cells bound and linked; null when the budget is spent or the
// copy failed.
DGItem* InsertCopy(DGItem& item, DGObject& parent, DGObject* after) {
  if (g_copies >= kMaxCopies) return nullptr;
  DGObject* object = item.Clone(kCloneFlags);
  DGItem* copy = object ? object->ObjToItem() : nullptr;
  if (!copy) {
    delete object;
    return nullptr;
  }
  ++g_copies;
  parent.AddChild(copy, after, true);
  const ExpSavedState saved;
  copy->OnPostPageBuild(0);
  return copy;
}

void RunCloneEvent(DGItem& copy) {
  DGVariant* row = copy.GetUserSheet().GetByName("CloneEvent", true);
  if (!row) return;
  const ExpSavedState saved;
  row->Value.Evaluate();
}

// CLONE(n), CLONE(n, pos), CLONE(t, n), CLONE(t, n, pos). The copy goes
// right after the item (pos 0), right before it (1) or to the end of the
// parent's children (2). Another place would leave the copy outside the
// tree, so it is refused.
FormulaResult Clone(FunctionCall& call) {
  const size_t count = call.Count();
  const bool named = count >= 2 && call.IsText(0);
  const size_t first = named ? 1 : 0;
  if (count == 0 || count - first > 2 || !NumbersFrom(call, first)) return FR_WrongForm;
  const int pos = count - first == 2 ? call.Integer(count - 1) : 0;
  call.Done(0);
  if (call.check) return FR_Done;
  if (!call.item.GetParent()) return FR_CloneFailed;
  if (named && !call.Text(0).empty()) return FR_Done;
  if (pos < 0 || pos > 2) return FR_WrongForm;
  const CommandScope scope;
  if (scope.TooDeep()) return FR_TooDeep;
  const CopyStyle style(CopyStyle::Command::Clone, call.Integer(first), CopyStyle::kDefaultTintStep);
  DGObject& owner = *call.item.GetParent();
  DGObject* after = pos == 0 ? &call.item : pos == 1 ? call.item.GetPrev() : owner.GetLastChild();
  DGItem* copy = InsertCopy(call.item, owner, after);
  if (!copy) return FR_CloneFailed;
  style.Apply(*copy, 1);
  return FR_Done;
}

// CLONECHILD(list [, style [, fromEnd [, s]]]).
FormulaResult CloneChild(FunctionCall& call) {
  if (!call.item.GetFirstChild()) return FR_NoChildren;
  if (!IsListForm(call, 1)) return FR_WrongForm;
  call.Done(0);
  if (call.check) return FR_Done;
  std::vector<std::string> guids;
  if (!SplitTemplates(call.Text(0), guids)) return FR_WrongForm;
  const bool fromEnd = call.Count() < 3 || call.Number(2) > 0;
  const CommandScope scope;
  if (scope.TooDeep()) return FR_TooDeep;
  const CopyStyle style(CopyStyle::Command::CloneChild, IntegerOr(call, 1, 0),
                        IntegerOr(call, 3, CopyStyle::kDefaultTintStep));
  FormulaResult code = FR_Done;
  for (const std::string& guid : guids) {
    DGItem* found = FindTemplate(call.item, guid, fromEnd);
    if (!found) continue;
    DGItem* copy = InsertCopy(*found, call.item, fromEnd ? found : found->GetPrev());
    if (!copy) {
      code = FR_WrongForm;
      break;
    }
    RunCloneEvent(*copy);
    style.Apply(*copy, 1);
    call.Done(1);
  }
  call.item.UpdateOutline(true);
  return code;
}

// Brings the number of parts of one template to `count`: surplus parts are
// queued for deletion from the last one backwards, missing ones are copied
// after the last part, each styled. Only the template's own parts are
// touched, and a template that no child has is skipped. False when the copy
// budget ran out.
bool SetPartCount(DGItem& list, const std::string& guid, int count, const CopyStyle& style) {
  int parts = 0;
  DGItem* last = nullptr;
  for (DGObject* child = list.GetFirstChild(); child; child = child->GetNext())
    if (IsTemplate(child, guid)) {
      ++parts;
      last = child->ObjToItem();
    }
  if (!last) return true;
  for (DGObject* part = last; part && parts > count; part = part->GetPrev()) {
    if (!IsTemplate(part, guid)) continue;
    DGOpeAssist::QueueDeletion(part->GetID());
    DGOpeAssist::s_nSpecialOpe = 1;
    --parts;
  }
  DGItem* previous = last;
  for (int nth = 1; parts < count; ++parts, ++nth) {
    previous = InsertCopy(*last, list, previous);
    if (!previous) return false;
    style.Apply(*previous, nth);
  }
  return true;
}

// SETNUMBER(list, count [, style [, s]]); count is taken within 0 to 100.
FormulaResult SetNumber(FunctionCall& call) {
  if (!call.item.GetFirstChild()) return FR_NoChildren;
  if (!IsListForm(call, 2)) return FR_WrongForm;
  call.Done(0);
  if (call.check) return FR_Done;
  std::vector<std::string> guids;
  if (!SplitTemplates(call.Text(0), guids)) return FR_WrongForm;
  const int count = std::clamp(call.Integer(1), 0, kMaxListParts);
  const CommandScope scope;
  if (scope.TooDeep()) return FR_TooDeep;
  const CopyStyle style(CopyStyle::Command::SetNumber, IntegerOr(call, 2, 0),
                        IntegerOr(call, 3, CopyStyle::kDefaultTintStep));
  FormulaResult code = FR_Done;
  for (const std::string& guid : guids)
    if (!SetPartCount(call.item, guid, count, style)) {
      code = FR_WrongForm;
      break;
    }
  call.item.UpdateOutline(true);
  return code;
}

FormulaResult Delete(FunctionCall& call) {
  if (call.Count() != 0) return FR_WrongArgCount;
  if (call.check) return call.Done(0);
  DGOpeAssist::QueueDeletion(call.item.GetID());
  return call.Done(1);
}

// DELETECHILD(): the last child. DELETECHILD(n): the last child too, queued
// once whatever n is. DELETECHILD(list [, fromEnd]): the first part of each
// template, searched from the end or from the front.
FormulaResult DeleteChild(FunctionCall& call) {
  DGObject* last = call.item.GetLastChild();
  if (!last) return FR_NoChildren;
  if (call.Count() == 0) {
    if (!call.check) DGOpeAssist::QueueDeletion(last->GetID());
    return call.Done(1);
  }
  if (call.Count() == 1 && call.IsNumber(0)) {
    if (call.check || call.Number(0) < 1) return call.Done(0);
    DGOpeAssist::QueueDeletion(last->GetID());
    return call.Done(1);
  }
  if (call.Count() > 2 || !call.IsText(0) || (call.Count() == 2 && !call.IsNumber(1))) return FR_WrongForm;
  if (call.check) return call.Done(0);
  std::vector<std::string> guids;
  if (!SplitTemplates(call.Text(0), guids)) return FR_WrongForm;
  const bool fromEnd = call.Count() < 2 || call.Number(1) > 0;
  for (const std::string& guid : guids)
    if (DGItem* part = FindTemplate(call.item, guid, fromEnd)) DGOpeAssist::QueueDeletion(part->GetID());
  return call.Done(1);
}

// The item's position in a list of its parent's children; the list's
// length when it is not there.
template <class Counts>
FormulaResult PositionAmong(FunctionCall& call, DGObject& parent, Counts counts) {
  int position = 0;
  for (DGObject* child = parent.GetFirstChild(); child; child = child->GetNext()) {
    if (!counts(child)) continue;
    if (child == &call.item) return call.Done(position);
    ++position;
  }
  return call.Done(position);
}

FormulaResult ShapeIndex(FunctionCall& call) {
  DGObject* parent = call.item.GetParent();
  if (!parent) return FR_NoChildren;
  if (call.Count() == 0) return PositionAmong(call, *parent, [](DGObject*) { return true; });
  if (call.IsText(0)) {
    const std::string& guid = call.Text(0);
    return PositionAmong(call, *parent, [&guid](DGObject* child) { return IsTemplate(child, guid); });
  }
  DGItem* parentItem = parent->ObjToItem();
  if (!parentItem) return FR_WrongForm;
  std::vector<DGItem*> kind;
  parentItem->GetChildrenByType(kind, call.Integer(0));
  return PositionAmong(call, *parent, [&kind](DGObject* child) {
    return std::find(kind.begin(), kind.end(), child->ObjToItem()) != kind.end();
  });
}

FormulaResult MoveUp(FunctionCall& call) {
  DGObject* parent = call.item.GetParent();
  if (!parent) return FR_NoParent;
  if (DGObject* previous = call.item.GetPrev()) parent->ChangeOrder(previous, &call.item);
  return FR_Done;
}

// The last child stays where it is.
FormulaResult MoveDown(FunctionCall& call) {
  DGObject* parent = call.item.GetParent();
  if (!parent) return FR_NoParent;
  if (DGObject* next = call.item.GetNext()) parent->ChangeOrder(&call.item, next);
  return FR_Done;
}

FormulaResult StartTimer(FunctionCall& call) {
  if (call.Count() != 1 || !call.IsNumber(0)) return FR_WrongForm;
  call.item.StartTimer(call.Integer(0));
  return call.Done(1);
}

FormulaResult StopTimer(FunctionCall& call) {
  call.item.StopTimer();
  return call.Done(1);
}

FormulaResult DoAct(FunctionCall& call) {
  if (call.Count() != 1) return FR_Done;
  const CommandScope scope;
  if (scope.TooDeep()) return FR_TooDeep;
  return call.Done(call.item._FDoAction(call.Integer(0), call.check));
}

FormulaResult GoHyp(FunctionCall& call) {
  if (call.Count() != 1) return FR_Done;
  return call.Done(call.item._FGoHyperlink(call.Integer(0), call.check));
}

FormulaResult ViewCommand(FunctionCall& call, int code) {
  DGPage* page = call.item.ObjToPage() ? call.item.ObjToPage() : call.item.GetPage();
  DGDocument* document = page ? page->GetDocument() : nullptr;
  DGView* view = document ? document->GetDGView() : nullptr;
  if (!view) return FR_NoView;
  std::vector<ExpVariant> arguments = call.args;
  return view->_Function_Execute(&call.item, code, arguments, call.check) ? FR_Done : FR_WrongForm;
}

FormulaResult DoCmd(FunctionCall& call) { return ViewCommand(call, kDoCmd); }
FormulaResult ReplacePhoto(FunctionCall& call) { return ViewCommand(call, kReplacePhoto); }

constexpr FunctionEntry kStructureFunctions[] = {
    {"CLONE", Clone},
    {"CLONECHILD", CloneChild},
    {"SETNUMBER", SetNumber},
    {"DELETE", Delete},
    {"DELETECHILD", DeleteChild},
    {"SHAPEINDEX", ShapeIndex},
    {"MOVEUP", MoveUp},
    {"MOVEDOWN", MoveDown},
    {"STARTTIMER", StartTimer},
    {"STOPTIMER", StopTimer},
    {"DOACT", DoAct},
    {"GOHYP", GoHyp},
    {"DOCMD", DoCmd},
    {"REPLACEPHOTO", ReplacePhoto},
};

}  // namespace

std::span<const FunctionEntry> StructureFunctions() { return kStructureFunctions; }
