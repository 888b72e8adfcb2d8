/*
 * Keeps a cell's formula, its links to the cells it reads and the cells that read it, and the
 * order of recalculation. Storing a formula through the setters drops the old precedent links but
 * makes no new ones: BuildDependents has to follow before changes elsewhere can reach the cell. A
 * run compiles the text on first need and keeps the program until the text changes. Trigger brings
 * dirty precedents up to date before the cell itself. A DGException thrown while a formula runs or
 * is scanned ends here as a result code.
 */
#include "model/formula/cells/FValue.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include "base/DGException.h"
#include "base/StringConversions.h"
#include "model/core/DGItem.h"
#include "model/formula/cells/CellXml.h"
#include "model/formula/cells/SharedFormulaTable.h"
#include "model/formula/engine/CompiledFormulaCache.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpPathWalk.h"
#include "model/formula/engine/ExpProgram.h"
#include "model/formula/engine/ExpValues.h"
#include "model/formula/engine/FormulaText.h"
#include "model/undo/UndoRebVal.h"
#include "platform/core/Numbers.h"

namespace {

// Replaces every occurrence of `from` that stands as a whole name.
std::string ReplaceWholeName(const std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  size_t start = 0;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1)) {
    const size_t end = at + from.size();
    // Both neighbours of the match must lie outside a name. Renaming Width to W in "Width*Width2"
    // gives "W*Width2": the second match is followed by a 2, so it is part of a longer name.
    const bool whole =
        (at == 0 || !IsFormulaNameByte(text[at - 1])) && (end == text.size() || !IsFormulaNameByte(text[end]));
    // The search advances by one byte only, so a match may overlap text already replaced; start
    // marks the end of the last replacement.
    if (!whole || at < start) continue;
    out.append(text, start, at - start).append(to);
    start = end;
  }
  return out.append(text, start, std::string::npos);
}

// Whether the formula, as the formula of the cell, names the cell itself.
// The dependency scan never makes a cell its own precedent, so the text is
// scanned as the formula of a stand-in owned by the same item: the cell
// then shows among the stand-in's precedents. The stand-in takes whatever
// the scan rewrites and unlinks itself when it goes.
bool NamesItsOwnCell(const std::string& formula, FValue& cell) {
  FValue standIn;
  standIn.SetMaster(cell.GetMaster());
  standIn.SetFormulaForce(formula);
  DGVurIzu::SaveState();
  standIn.BuildDependents();
  DGVurIzu::ResetState();
  return standIn.IsPrecedent(&cell);
}

}  // namespace

FValue::~FValue() {
  SetFormulaRecord(nullptr, false);
  m_precedents.ForEach([this](FValue* precedent) { precedent->m_dependents.Remove(this); });
  m_precedents.Clear();
  for (size_t i = 0; i < m_dependents.SlotCount(); ++i) {
    FValue* dependent = m_dependents.Slot(i);
    if (!dependent) continue;
    // The dependent keeps its last value as a plain number. Its rate mode
    // goes with its formula, or a later save would bring the formula back.
    dependent->ReplaceFormulaText({});
    dependent->m_flags &= ~kRateMask;
    for (size_t j = 0; j < dependent->m_precedents.SlotCount(); ++j) {
      // This cell is skipped because its own dependents list is the one being walked; that list is
      // cleared as a whole at the end.
      FValue* other = dependent->m_precedents.Slot(j);
      if (other && other != this) other->m_dependents.Remove(dependent);
    }
    dependent->m_precedents.Clear();
  }
  m_master = nullptr;
  m_flags = 0;
  m_valueUnit = VT_NUM;
  m_dependents.Clear();
}

const std::string& FValue::NoFormulaText() {
  static const std::string none;
  return none;
}

void FValue::SetUndoReVal(UndoRebVal* record) {
  if (!record) return;
  m_valueUnit = record->unit;
  // Goes past a guard on the present formula. An empty recorded text leaves the cell without a
  // formula, and the links wait for a later BuildDependents.
  SetFormulaForce(record->formula);
}

void FValue::SetFormulaRecord(Formula* record, bool shared) {
  // A shared record belongs to its SharedFormula, so only a record of the cell's own is deleted.
  // References to the old text or program end here, which is why callers build the new record
  // first.
  if (!m_formulaShared) delete m_formula;
  m_formula = record;
  m_formulaShared = shared;
}

FValue::Formula& FValue::OwnFormula() {
  // The text stays the same, so m_textReplaced is not set. The compiled form starts out empty and
  // is filled in the cell's own record, never in the shared one. The cell must have a formula.
  if (m_formulaShared) SetFormulaRecord(new Formula{m_formula->text, {}}, false);
  return *m_formula;
}

void FValue::ReplaceFormulaText(std::string_view text) {
  // An empty text becomes a null record, because IsNoFormula tests the pointer alone.
  if (text.empty()) {
    SetFormulaRecord(nullptr, false);
  } else if (!m_formula) {
    m_formula = new Formula{std::string(text), {}};
  } else if (!m_formulaShared) {
    m_formula->text.assign(text);
    m_formula->compiled.reset();
  } else {
    // A shared record is never written: the cell takes one of its own. A
    // text that views the shared record stays valid, as the record outlives
    // the cell's hold on it.
    SetFormulaRecord(new Formula{std::string(text), {}}, false);
  }
  // Set even when the new text equals the old one: the compiled form or the record itself has
  // gone, so a program lent out for a run must not be put back.
  m_textReplaced = true;
}

void FValue::DropFormula() {
  m_flags &= ~kRateMask;
  ReplaceFormulaText({});
  ClearPresRelation();
}

void FValue::SetFormula(const char* text, int length) {
  if (IsGuard()) return;
  SetFormulaForce(text, length);
}

void FValue::SetFormulaForce(const char* text, int length) {
  std::string_view formula;
  // A negative length reads up to the terminator; otherwise the text ends at length bytes or at
  // the first null character, whichever comes first. "Width*2" with length 5 gives "Width". A null
  // pointer gives an empty text, which removes the formula.
  if (text) formula = {text, length < 0 ? std::strlen(text) : strnlen(text, static_cast<size_t>(length))};
  // DropFormula without dropping the text first: the new text is written
  // over the old one in place, which also holds when it is a view of it.
  m_flags &= ~kRateMask;
  ClearPresRelation();
  ReplaceFormulaText(formula);
}

void FValue::SetFormulaForce(SharedFormula& formula) {
  m_flags &= ~kRateMask;
  ClearPresRelation();
  // The cell only points at the record, so the SharedFormula must outlive the cell's use of it.
  SetFormulaRecord(&formula.m_record, true);
  m_textReplaced = true;
}

void FValue::SetFormulaShared(std::string_view text) {
  if (IsGuard()) return;
  // SetFormula's text ends at the first null character, so the shared one
  // does too.
  text = text.substr(0, text.find('\0'));
  // When the table gives no record for the text, the cell takes a copy of its own.
  if (SharedFormula* shared = SharedFormulaTable::Process().Share(text))
    SetFormulaForce(*shared);
  else
    SetFormulaForce(text.data(), static_cast<int>(text.size()));
}

bool FValue::ClearFormula() {
  if (IsNoFormula()) return true;
  if (IsGuard()) return false;
  DropFormula();
  return true;
}

void FValue::ClearFormulaForce() { DropFormula(); }

bool FValue::PrepareGuardedSet() {
  if (IsGuard()) return false;
  // A cell that has no formula keeps its rate bits and its links.
  if (!IsNoFormula()) DropFormula();
  return true;
}

void FValue::RepFormulaStr(const char* from, const char* to) {
  if (IsNoFormula() || !from || !*from || !to || !*to) return;
  std::string formula = ReplaceWholeName(m_formula->text, from, to);
  FormatFormula(formula, m_master);
  // If formatting leaves nothing, the old formula stays. Otherwise only the text changes, and
  // links and rate bits are kept.
  if (!formula.empty()) ReplaceFormulaText(std::move(formula));
}

void FValue::RepDepsValues(const char* from, const char* to) {
  // Unlike in RepFormulaStr, an empty replacement is allowed. A dependent whose whole formula is
  // the name then ends up with an empty text, and so without a formula.
  if (!from || !*from || !to) return;
  // Each rewritten dependent leaves this list, so walk a copy of it.
  const std::vector<FValue*> dependents = GetDependents();
  for (FValue* dependent : dependents)
    if (!dependent->IsNoFormula()) dependent->SetFormula(ReplaceWholeName(dependent->m_formula->text, from, to));
}

bool FValue::FunSetSelfValue(float x) {
  const std::string& text = GetFormulaU8();
  const size_t at = text.find("SETSELF");
  if (at == std::string::npos) return false;
  // The search starts behind the seven letters of SETSELF. With x = 5, "GUARD(SETSELF(1))" becomes
  // "GUARD(SETSELF(5))". Without a closing parenthesis, all that follows the name is replaced.
  const size_t close = text.find(')', at + 7);
  std::string formula = text.substr(0, at) + "SETSELF(" + Platform::FormatGeneral(x) + ")";
  if (close != std::string::npos) formula.append(text, close + 1, std::string::npos);
  // The forced setter lets a guarded formula be rewritten too. The new text is complete by now,
  // since text refers to the record that is about to change.
  SetFormulaForce(formula);
  return true;
}

unsigned FValue::FormatFormula(std::string& formula, DGItem* item) {
  return static_cast<unsigned>(DGVurIzu::FormatFormula(formula, item));
}

unsigned FValue::Evaluate(const std::string& formula, FValue* cell, ExpVariant& result) {
  // The formula is resolved in the context of the cell's item, so a cell without an owner cannot
  // serve as the context.
  if (formula.empty() || !cell || !cell->m_master) return FR_CannotRun;
  try {
    DGVurIzu::Interprete(formula.c_str(), result, cell);
    return FR_Done;
  } catch (const DGException& e) {
    DGVurIzu::ClearState();
    return static_cast<unsigned>(e.GetErrorCode());
  }
}

unsigned FValue::RunFormula(ExpVariant& result, bool& answered) {
  answered = false;
  // The evaluating bit stops a formula that leads back to its own cell from running again inside
  // itself.
  if (!m_master || IsNoFormula() || IsValFlag(kEvaluating)) return FR_CannotRun;
  // The destructor clears the bit on every way out, including an exception that is not caught
  // below.
  struct EvaluatingMark {
    explicit EvaluatingMark(FValue& evaluated) : cell(evaluated) { cell.AddValFlag(kEvaluating); }
    ~EvaluatingMark() { cell.RemoveValFlag(kEvaluating); }
    FValue& cell;
  } mark(*this);
  // This must come before the program is lent: it makes sure the cell has a record of its own with
  // a program in it, so that moving the program out never touches a shared record.
  CompiledProgram();  // on the first run after a change of the text
  // The program leaves the cell while it runs, so that a formula that
  // rewrites its own cell's formula cannot free it under its own feet; it
  // comes back unless the text changed meanwhile.
  struct Lent {
    explicit Lent(FValue& home) : cell(home), program(std::move(home.m_formula->compiled)) {
      // Cleared at the start so that only a change made during this run counts.
      cell.m_textReplaced = false;
    }
    // An unchanged text is still the record the program came from.
    ~Lent() {
      // After a change of the text, m_formula may be null or another record. The old program is
      // then freed together with this object, and the next run compiles the new text.
      if (!cell.m_textReplaced) cell.m_formula->compiled = std::move(program);
    }
    FValue& cell;
    ExpProgramPtr program;
  } lent(*this);
  try {
    lent.program->Run(this, result);
    answered = true;
    return FR_Done;
  } catch (const DGException& e) {
    DGVurIzu::ClearState();
    return static_cast<unsigned>(e.GetErrorCode());
  }
}

ExpProgram& FValue::CompiledProgram() {
  // OwnFormula may exchange the record, so it comes first; the reference and the text read next
  // then belong to the same record.
  ExpProgramPtr& compiled = OwnFormula().compiled;
  if (!compiled) compiled = CompiledFormulaCache::Process().Compile(m_formula->text);
  return *compiled;
}

bool FValue::Accepts(ResultKind kind, const ExpVariant& value) {
  switch (kind) {
    case ResultKind::Numeric:
      // Any result that is not a text counts as numeric, so another kind added to ExpVariant would
      // be accepted here as well.
      return value.kind != ExpVariant::Text;
    case ResultKind::Text:
      return value.kind == ExpVariant::Text;
    case ResultKind::Any:
      return true;
  }
  return false;
}

int FValue::SetTriedFormula(const std::string& text, ResultKind kind, ExpVariant& result) {
  DGVurIzu::SetCheckFlag(true);
  const unsigned code = Evaluate(text, this, result);
  // Evaluate turns a DGException into a code, so check mode is switched off again after a failed
  // trial too.
  DGVurIzu::SetCheckFlag(false);
  if (code != FR_Done) return static_cast<int>(code);
  if (!Accepts(kind, result)) return FR_WrongResultKind;
  // A typed formula that reads its own cell is a circular reference, refused
  // like a loop through other cells: each recalculation would feed the cell
  // its own last value.
  if (NamesItsOwnCell(text, *this)) return FR_FormulaRefused;
  // Reached only after the trial, the kind test and the self-reference test; until then the cell
  // keeps its formula and its links. The new links are left to the caller.
  SetFormulaForce(text);
  return FR_Done;
}

int FValue::ValidateFormula(const std::string& formula, bool apply, ResultKind kind, ExpVariant& result) {
  // The interpreter's state is put aside because this may be called while another formula is being
  // evaluated.
  DGVurIzu::SaveState();
  const unsigned code = Evaluate(formula, this, result);
  DGVurIzu::ResetState();
  if (code != FR_Done) return static_cast<int>(code);
  if (!Accepts(kind, result)) return FR_WrongResultKind;
  if (!apply) return FR_Done;
  SetFormula(formula);
  DGVurIzu::SaveState();
  // SetFormula has already dropped the links unless the cell is guarded. A guarded cell keeps its
  // old formula, and its links are rebuilt from that one; without this step the new links would be
  // added to the old.
  ClearPresRelation();
  BuildDependents();
  DGVurIzu::ResetState();
  return FR_Done;
}

std::wstring FValue::ResultString() const { return UTF8ToWCS(ResultStringU8()); }

void FValue::SetResultString(const std::wstring& text) { SetResultStringU8(WCSToUTF8(text)); }

void FValue::SetResultStringForce(const std::wstring& text) { SetResultStringForceU8(WCSToUTF8(text)); }

void FValue::AddRelation(FValue* cell) {
  // A cell is never linked to itself, which is why NamesItsOwnCell needs a second cell to find a
  // self-reference.
  if (!cell || cell == this) return;
  AddDependent(cell);
  cell->AddPrecedent(this);
}

void FValue::ClearPresRelation() {
  m_precedents.ForEach([this](FValue* precedent) { precedent->m_dependents.Remove(this); });
  m_precedents.Clear();
}

void FValue::ClearRelations(bool onlyOtherItems) {
  // Two cells without an owner count as cells of the same item here.
  const auto unlinks = [&](const FValue* cell) { return !onlyOtherItems || cell->m_master != m_master; };
  m_dependents.ForEach([&](FValue* dependent) {
    if (unlinks(dependent)) dependent->m_precedents.Remove(this);
  });
  m_precedents.ForEach([&](FValue* precedent) {
    if (unlinks(precedent)) precedent->m_dependents.Remove(this);
  });
  m_dependents.Clear();
  m_precedents.Clear();
}

// DetectRateMode compares these texts byte for byte and RestoreRateFormula writes them, so a
// change here affects both the recognition and the rebuilding of rate formulas.
const char* FValue::RatePrefix(unsigned mode) {
  switch (mode) {
    case kRateWidth:
      return "Width*";
    case kRateHeight:
      return "Height*";
    case kRateParentWidth:
      return "Parent.Width*";
    case kRateParentHeight:
      return "Parent.Height*";
    default:
      return "";
  }
}

int FValue::TruncToInt(double value) {
  // The bound lies one below INT_MIN because truncation goes toward zero: -2147483648.5 still
  // becomes -2147483648. The negated test also catches NaN, for which every comparison is false.
  if (!(value > -2147483649.0)) return value < 0 ? INT_MIN : 0;  // NaN gives 0
  if (value >= 2147483648.0) return INT_MAX;
  return static_cast<int>(value);
}

unsigned FValue::RateMode() const {
  // With 0x6000 set the result is 0x2000. After the last mode the bit moves on to 0x10000, which
  // ends the loop.
  for (unsigned bit = kRateWidth; bit <= kRateParentHeight; bit <<= 1)
    if (m_flags & bit) return bit;
  return 0;
}

unsigned FValue::LinkRatePrecedent(unsigned mode) {
  DGItem* item = m_master;
  if (mode == kRateParentWidth || mode == kRateParentHeight) {
    item = ExpPathWalk::ParentItem(*m_master);
    // Zero sends BuildDependents on to the scan of the text when a parent mode finds no parent.
    if (!item) return 0;
  }
  FValue& size = (mode == kRateWidth || mode == kRateParentWidth) ? item->GetDGWidth() : item->GetDGHeight();
  size.AddRelation(this);
  return FR_Done;
}

unsigned FValue::BuildDependents() {
  if (IsNoFormula() || !m_master) return FR_CannotRun;
  // A rate mode already tells which size cell the formula reads, so the link is made from the mode
  // and not from the text. This function only adds links; RebuildDependents drops the old ones
  // first.
  if (const unsigned mode = RateMode())
    if (const unsigned code = LinkRatePrecedent(mode)) return code;
  try {
    if (!DGVurIzu::BuildDependents(this)) return FR_NothingToDo;
  } catch (const DGException& e) {
    DGVurIzu::ClearState();
    return static_cast<unsigned>(e.GetErrorCode());
  }
  // The rate test relies on the precedents the scan has just linked.
  DetectRateMode();
  return FR_Done;
}

bool FValue::ListsOwnRatePrecedent() const {
  const unsigned mode = RateMode();
  if (IsNoFormula() || !m_master || (mode != kRateWidth && mode != kRateHeight)) return false;
  return m_precedents.Contains(mode == kRateWidth ? &m_master->GetDGWidth() : &m_master->GetDGHeight());
}

void FValue::DetectRateMode() {
  if (m_precedents.Size() != 1) return;
  const FValue* precedent = m_precedents.First();
  DGItem* parent = ExpPathWalk::ParentItem(*m_master);
  const struct {
    const FValue* size;
    unsigned mode;
  } forms[] = {
      {&m_master->GetDGWidth(), kRateWidth},
      {&m_master->GetDGHeight(), kRateHeight},
      {parent ? &parent->GetDGWidth() : nullptr, kRateParentWidth},
      {parent ? &parent->GetDGHeight() : nullptr, kRateParentHeight},
  };
  for (const auto& form : forms) {
    const std::string_view prefix = RatePrefix(form.mode);
    const std::string& formula = GetFormulaU8();
    // Both the linked cell and the beginning of the text must fit. For "Width*0.5" whose only
    // precedent is the item's own width, the factor is "0.5" and the cell gets mode kRateWidth
    // with rate 0.5. Without a parent, the null size matches no precedent.
    if (form.size != precedent || formula.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string_view factor = std::string_view(formula).substr(prefix.size());
    for (size_t i = 0; i < factor.size(); ++i) {
      const char c = factor[i];
      // A minus counts only as the first character: "-0.5" passes, while "1e-5" gets no rate mode
      // and stays an ordinary formula. So does "0.5+1", because of the plus.
      const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == 'e' || (c == '-' && i == 0);
      if (!allowed) return;
    }
    // In the base class SetRate does nothing, so kinds that do not override it stay without a
    // mode.
    SetRate(form.mode, static_cast<float>(TextNumber(factor)));
    return;
  }
}

unsigned FValue::RebuildDependents() {
  ClearPresRelation();
  return BuildDependents();
}

void FValue::GetAllDependents(std::vector<FValue*>& out) {
  m_dependents.ForEach([&](FValue* dependent) {
    if (!dependent->NotCaught()) return;
    out.push_back(dependent);
    // The mark stays after the return, so several calls in a row list a cell once. It has to be
    // cleared before the next collection, or the cell will be missing from it.
    dependent->Caught();
  });
}

void FValue::GetAllDependents2(std::vector<FValue*>& out) {
  // Starting from what out already holds keeps those cells from being added again, and no flag on
  // the cells is touched.
  std::unordered_set<const FValue*> listed(out.begin(), out.end());
  m_dependents.ForEach([&](FValue* dependent) {
    if (listed.insert(dependent).second) out.push_back(dependent);
  });
}

void FValue::GetDepsDiffMaster(std::vector<FValue*>& out) {
  m_dependents.ForEach([&](FValue* dependent) {
    const DGItem* owner = dependent->m_master;
    // A dependent without an owner is listed too.
    if (!owner || !owner->IsSelFlag(DGItem::kSelHandled)) out.push_back(dependent);
  });
}

bool FValue::NoPreCaught() const {
  // Slots can be empty, so each is tested before use. A cell without precedents gives true.
  for (size_t i = 0; i < m_precedents.SlotCount(); ++i) {
    const FValue* precedent = m_precedents.Slot(i);
    if (precedent && !precedent->NotCaught()) return false;
  }
  return true;
}

bool FValue::ExistPresOutClib() const {
  for (size_t i = 0; i < m_precedents.SlotCount(); ++i) {
    const FValue* precedent = m_precedents.Slot(i);
    if (!precedent) continue;
    const DGItem* owner = precedent->m_master;
    if (!owner || !owner->IsSelFlag(DGItem::kSelCopying)) return true;
  }
  return false;
}

bool FValue::WritesFormula(unsigned flags) const { return !((flags & CellXml::kClipboardCopy) && ExistPresOutClib()); }

void FValue::AddFormulaAndRate(rapidxml::xml_node<>* element, unsigned flags, bool hasFormula, float rate,
                               bool attributeForm) const {
  // The rate is held back together with the formula, because a reader would rebuild the formula
  // from the rate and its mode.
  if (!WritesFormula(flags)) return;
  const unsigned mode = RateMode();
  // In the attribute form the mode and the rate suffice: RestoreRateFormula puts the text together
  // again on reading.
  if (hasFormula && !(attributeForm && mode)) CellXml::AddAttribute(element, "F", GetFormulaU8());
  if (mode) CellXml::AddRate(element, mode, rate);
}

bool FValue::ReadFormulaAttribute(std::string_view name, std::string_view text, float& rate) {
  // The formula has to be read before the mode, since storing a formula clears the rate bits.
  // AddFormulaAndRate writes them in that order.
  if (name == "F") {
    if (!text.empty()) SetFormulaShared(text);
  } else if (name == "R") {
    if (!text.empty()) rate = static_cast<float>(TextNumber(text));
  } else if (name == "M") {
    m_flags = static_cast<unsigned short>(m_flags | CellXml::RateModeFromText(text));
  } else {
    return false;
  }
  return true;
}

void FValue::RestoreRateFormula(float rate) {
  // Every number read comes here and few have a rate mode: one test of the
  // mask spares the search for the mode.
  if (!(m_flags & kRateMask) || !IsNoFormula()) return;
  // For kRateHeight and a rate of 0.5 this writes "Height*0.5". CopyFormula leaves the flags
  // alone, whereas the other setters would clear the mode that was just read.
  CopyFormula(RatePrefix(RateMode()) + Platform::FormatGeneral(rate));
}

unsigned FValue::Trigger() {
  for (size_t i = 0; i < m_precedents.SlotCount(); ++i) {
    const FValue* precedent = m_precedents.Slot(i);
    // A single dirty precedent is enough to need the deep walk; without one the cell is evaluated
    // directly and no stack is allocated.
    if (precedent && precedent->IsValFlag(kDirty)) return TriggerDeep();
  }
  RemoveValFlag(kDirty);
  return Evaluate();
}

unsigned FValue::TriggerDeep() {
  struct Frame {
    FValue* cell;
    size_t next;  // the next precedent slot to look at
  };
  std::vector<Frame> stack{{this, 0}};
  for (;;) {
    Frame& top = stack.back();
    FValueLinks& precedents = top.cell->m_precedents;
    FValue* dirty = nullptr;
    while (!dirty && top.next < precedents.SlotCount()) {
      FValue* precedent = precedents.Slot(top.next++);
      if (precedent && precedent->IsValFlag(kDirty)) dirty = precedent;
    }
    if (dirty) {
      // Cleared before the push, so the cell is not pushed again through another path or a cycle.
      // The push may move the frames, which makes top invalid; the loop then takes a fresh
      // reference.
      dirty->RemoveValFlag(kDirty);
      stack.push_back({dirty, 0});
      continue;
    }
    // Every precedent slot has been looked at, so the cell can be evaluated. If A reads B and B
    // reads C, all dirty, the order is C, B, A.
    FValue* cell = top.cell;
    stack.pop_back();
    cell->RemoveValFlag(kDirty);
    const unsigned code = cell->Evaluate();
    // Only the code of the starting cell is returned; a failed precedent does not stop the walk.
    if (stack.empty()) return code;
  }
}
