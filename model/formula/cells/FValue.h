#pragma once
// The base of every shape-sheet cell: its owner item, a flag word, a value
// unit, an optional formula and both sides of its links in the dependency
// graph. A formula beginning with "GUARD" protects the cell: the ordinary
// setters leave it alone and only the setters named ...Force replace it.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/formula/cells/FValueLinks.h"
#include "model/formula/cells/FormulaResult.h"
#include "model/formula/cells/ValueType.h"
#include "model/formula/engine/ExpProgramPtr.h"
#include "model/formula/engine/ExpVariant.h"

class DGItem;
class ExpProgram;
struct UndoRebVal;

class FValue {
 public:
  // Flag bits. The low byte holds transient marks only.
  static constexpr unsigned kCaught = 0x1;
  static constexpr unsigned kDirty = 0x2;
  // Set on the cells a walk of CollectedDependents has listed, while it walks.
  static constexpr unsigned kListed = 0x4;
  static constexpr unsigned kUndoMark = 0x8;
  static constexpr unsigned kEvaluating = 0x100;
  // Rate modes: the value is a size of the owner or its parent times the
  // cell's rate. Where several are set, the lowest bit wins.
  static constexpr unsigned kRateWidth = 0x1000;
  static constexpr unsigned kRateHeight = 0x2000;
  static constexpr unsigned kRateParentWidth = 0x4000;
  static constexpr unsigned kRateParentHeight = 0x8000;
  static constexpr unsigned kRateMask = 0xF000;

  // What a formula reads from a cell: a number (a flag reads as 1 or 0), a
  // text, or whatever a variant cell holds now.
  enum class Kind : unsigned char { Number, Text, Variant };

  FValue() = default;
  FValue(const FValue&) = delete;
  FValue& operator=(const FValue&) = delete;
  // Leaves every cell whose formula read this one with its last value, no
  // formula and no links.
  virtual ~FValue();

  virtual bool ResultBool() const { return false; }
  virtual float ResultFloat() const { return 0; }
  virtual float ResultFloat2() const { return 0; }
  virtual std::string ResultStringU8() const { return {}; }
  virtual void SetResultStringU8(const std::string& /*text*/) {}
  virtual void SetResultStringForceU8(const std::string& /*text*/) {}
  // The display text of the result.
  virtual std::wstring GetValueString() { return {}; }
  virtual unsigned Evaluate() { return FR_NothingToDo; }
  // Text typed by the user: a constant of the cell's kind or a formula that
  // is tried first; either replaces even a guarded formula.
  virtual int CheckAndSetValueForce(const std::string& /*text*/) { return FR_Done; }
  virtual int IsValidFormula(std::string& /*formula*/, bool /*apply*/) { return FR_Done; }
  virtual void SaveTo(rapidxml::xml_node<>* /*parent*/, std::string /*name*/, unsigned /*flags*/) {}
  virtual void SaveValueTo(rapidxml::xml_node<>* /*parent*/, std::string /*name*/) {}
  virtual void Parse(const rapidxml::xml_node<>* /*element*/) {}
  // Takes the recorded value unit and formula back; null does nothing.
  virtual void SetUndoReVal(UndoRebVal* record);

  Kind GetKind() const { return m_kind; }
  DGItem* GetMaster() const { return m_master; }
  void SetMaster(DGItem* master) { m_master = master; }
  int GetValueUnit() const { return m_valueUnit; }
  void SetValueUnit(int unit) { m_valueUnit = static_cast<unsigned short>(unit); }

  // A formula text that many cells hold: one the program gives to every
  // fresh cell of a kind (an item's trigger cell starts with "XTrans"), or
  // one that many cells of a file read (SharedFormulaTable). One record of
  // it serves all those cells, each of which takes a record of its own only
  // when its formula first runs or its text changes, so that the cells of a
  // page read from a file spend no allocation on it.
  class SharedFormula;

  // Formula text. The ordinary setters leave a guarded formula alone.
  void SetFormula(const char* text, int length);
  void SetFormula(const std::string& text) { SetFormula(text.data(), static_cast<int>(text.size())); }
  void SetFormulaForce(const char* text, int length);
  void SetFormulaForce(const std::string& text) { SetFormulaForce(text.data(), static_cast<int>(text.size())); }
  void SetFormulaForce(SharedFormula& formula);
  // SetFormula for a text that many cells are likely to hold, as those read
  // from a file: the cell holds the shared record of the text where the
  // process's table has or takes one.
  void SetFormulaShared(std::string_view text);
  // False, with nothing changed, for a guarded formula.
  bool ClearFormula();
  void ClearFormulaForce();
  // Replaces the text only: links, flags and the guard stay as they are.
  void CopyFormula(const std::string& text) { ReplaceFormulaText(text); }
  const char* GetFormula() const { return m_formula ? m_formula->text.c_str() : nullptr; }
  const std::string& GetFormulaU8() const { return m_formula ? m_formula->text : NoFormulaText(); }
  bool IsNoFormula() const { return !m_formula; }
  bool IsGuard() const { return m_formula && m_formula->text.compare(0, 5, "GUARD") == 0; }
  // Renames a whole name in the formula (a longer name that merely begins
  // with it is left alone), bypassing the guard.
  void RepFormulaStr(const char* from, const char* to);
  // The same rename in the formulas of the direct dependents, through their
  // guarded setter.
  void RepDepsValues(const char* from, const char* to);
  // Writes x as the argument of the formula's SETSELF; false when the
  // formula has none.
  bool FunSetSelfValue(float x);
  static unsigned FormatFormula(std::string& formula, DGItem* item);
  // Evaluates a formula that belongs to no cell in the context of `cell`.
  static unsigned Evaluate(const std::string& formula, FValue* cell, ExpVariant& result);

  std::wstring ResultString() const;
  void SetResultString(const std::wstring& text);
  void SetResultStringForce(const std::wstring& text);

  void AddValFlag(int bits) { m_flags = static_cast<unsigned short>(m_flags | bits); }
  void RemoveValFlag(int bits) { m_flags = static_cast<unsigned short>(m_flags & ~bits); }
  bool IsValFlag(int bits) const { return (m_flags & bits) != 0; }
  unsigned GetValFlags() const { return m_flags; }
  void Caught() { AddValFlag(kCaught); }
  void UnCaught() { RemoveValFlag(kCaught); }
  bool NotCaught() const { return !IsValFlag(kCaught); }
  void ClearEMask() { m_flags &= 0xFF00; }

  // Links. Neither Add touches the other side; AddRelation(c) makes c a
  // dependent of this cell on both sides.
  // Copies of the lists, in order.
  std::vector<FValue*> GetDependents() const { return m_dependents.List(); }
  std::vector<FValue*> GetPrecedents() const { return m_precedents.List(); }
  // The dependents in order, for walks that need no copy.
  template <class Visit>
  void ForEachDependent(Visit&& visit) const {
    m_dependents.ForEach(visit);
  }
  void AddDependent(FValue* cell) { m_dependents.Add(cell); }
  void AddPrecedent(FValue* cell) { m_precedents.Add(cell); }
  // AddPrecedent for each cell in turn, in one step where the list allows.
  void AddPrecedents(std::span<FValue* const> cells) { m_precedents.AddAll(cells); }
  void AddRelation(FValue* cell);
  void RemoveDependent(FValue* cell) { m_dependents.Remove(cell); }
  void RemovePrecedent(FValue* cell) { m_precedents.Remove(cell); }
  bool IsDependent(FValue* cell) const { return m_dependents.Contains(cell); }
  bool IsPrecedent(FValue* cell) const { return m_precedents.Contains(cell); }
  void ClearDependents() { m_dependents.Clear(); }
  void ClearPrecedents() { m_precedents.Clear(); }
  // Leaves every precedent's dependents list and empties the own list.
  void ClearPresRelation();
  // Drops all links on both sides; with onlyOtherItems the cells of the same
  // item keep their side of the links.
  void ClearRelations(bool onlyOtherItems);
  unsigned BuildDependents();
  // True when BuildDependents could only link again what the cell already
  // lists: its formula is a rate of its own item's width or height and that
  // cell is its precedent. Read from the cell's own list: the size cell
  // lists it as a dependent too, unless the size cell's item dropped its
  // own links one-sidedly since (ClearRelations of the same item).
  bool ListsOwnRatePrecedent() const;
  unsigned RebuildDependents();
  // Appends the direct dependents not caught yet and marks them caught.
  void GetAllDependents(std::vector<FValue*>& out);
  // Appends the direct dependents not in out yet.
  void GetAllDependents2(std::vector<FValue*>& out);
  // Appends the direct dependents whose owner is not being handled by the
  // edit under way (selection mark 0x8000000).
  void GetDepsDiffMaster(std::vector<FValue*>& out);
  bool NoPreCaught() const;
  // True when a precedent has no owner or one not being copied, so that a
  // copy of the cell may not keep its formula.
  bool ExistPresOutClib() const;
  // Evaluates the dirty precedents first, depth first, then this cell. Each
  // step clears a dirty bit before it goes deeper, so cycles end.
  unsigned Trigger();
  // Ask for the memory an evaluation reads after the cell itself, ahead of
  // it: a recalculation of many cells, each far from the others, asks for
  // the formula record of a cell some places ahead once that cell is in
  // cache, and for the program once the record is, so that an evaluation
  // does not wait for them one after the other.
  void PrefetchFormula() const {
    if (m_formula) __builtin_prefetch(m_formula);
  }
  void PrefetchProgram() const {
    if (m_formula && m_formula->compiled) __builtin_prefetch(m_formula->compiled.get());
  }

 protected:
  explicit FValue(Kind kind) : m_kind(kind) {}

  virtual void SetRate(unsigned /*mode*/, float /*rate*/) {}

  // The first rate bit set, 0 when none.
  unsigned RateMode() const;
  // "Width*", "Height*", "Parent.Width*" or "Parent.Height*" for a rate mode.
  static const char* RatePrefix(unsigned mode);
  // Truncation toward zero that saturates instead of overflowing (NaN: 0).
  static int TruncToInt(double value);
  // Drops the formula, its rate mode and its precedent links.
  void DropFormula();
  // The guarded set of every kind: false, with nothing changed, for a
  // guarded cell; otherwise any formula is dropped.
  bool PrepareGuardedSet();
  // Runs the stored formula with the evaluating bit set, from its compiled
  // form (compiled on first use after each change of the text). Gives
  // FR_CannotRun when the cell cannot evaluate, the code of a caught
  // exception, or FR_Done with `answered` holding the interpreter's answer.
  unsigned RunFormula(ExpVariant& result, bool& answered);
  // The cell's own compiled program, for the steady path of a number cell,
  // which runs it without a call of its own: null until the formula has
  // first run, and while the cell holds a shared record.
  ExpProgram* OwnProgram() const { return m_formulaShared ? nullptr : m_formula->compiled.get(); }
  // The program of the cell's own record, compiled first when it has none;
  // the cell has a formula.
  ExpProgram& CompiledProgram();
  // The results a kind of cell can hold.
  enum class ResultKind { Numeric, Text, Any };
  static bool Accepts(ResultKind kind, const ExpVariant& value);
  // The second half of CheckAndSetValueForce: the text is tried as a formula
  // in check mode, its result must be of the kind, then it is stored with
  // SetFormulaForce (not evaluated). The trial's value is left in result.
  int SetTriedFormula(const std::string& text, ResultKind kind, ExpVariant& result);
  // IsValidFormula: a trial evaluation that leaves an evaluation under way
  // undisturbed, the kind test and, with apply, the guarded store and new
  // links.
  int ValidateFormula(const std::string& formula, bool apply, ResultKind kind, ExpVariant& result);
  // The copy rule of the XML writers: false when the save flags ask for a
  // clipboard copy and the formula reads cells outside it.
  bool WritesFormula(unsigned flags) const;
  // The formula ("F") and rate ("R", "M") attributes of a saved number, when
  // the flags let the formula go out and the kind has one to write. The
  // element form writes the formula beside a rate mode, the attribute form
  // only without one.
  void AddFormulaAndRate(rapidxml::xml_node<>* element, unsigned flags, bool hasFormula, float rate,
                         bool attributeForm) const;
  // Reads the "F", "R" and "M" attributes of a number's element into the
  // formula, the rate and the rate-mode bits; false for any other name.
  bool ReadFormulaAttribute(std::string_view name, std::string_view text, float& rate);
  // A reader that found a rate mode but no formula writes the formula of the
  // mode with the rate (links, flags and guard untouched).
  void RestoreRateFormula(float rate);
  // After a dependency scan with a single precedent: a formula that is a
  // size of the owner or its parent times a plain number takes a rate mode.
  void DetectRateMode();

  DGItem* m_master = nullptr;
  unsigned short m_flags = 0;
  unsigned short m_valueUnit = VT_NUM;
  const Kind m_kind = Kind::Number;

 private:
  // A formula's text and, once it has run, its compiled form (dropped with
  // every change of the text).
  struct Formula {
    std::string text;
    ExpProgramPtr compiled;
  };

  // Takes the record as the cell's formula (null for none), deleting the
  // one the cell owned.
  void SetFormulaRecord(Formula* record, bool shared);
  // The formula's record, first copied into one of the cell's own when it
  // is shared, for what writes to it.
  Formula& OwnFormula();
  // Every change of the formula text comes here, so that the compiled form
  // is dropped exactly when the text changes. The text may be a view of the
  // formula itself: an existing text object is written over in place.
  void ReplaceFormulaText(std::string_view text);
  // The text that GetFormulaU8 gives for a cell without formula.
  static const std::string& NoFormulaText();
  // Trigger's walk when some precedent is dirty, with its own stack so that
  // long chains of formulas cannot exhaust the call stack.
  unsigned TriggerDeep();
  unsigned LinkRatePrecedent(unsigned mode);

  // Set by every change of the text; a program lent out for a run goes
  // back to the cell only when the run did not change the text.
  bool m_textReplaced = false;
  // Whether m_formula is a SharedFormula's record, which the cell never
  // writes or deletes.
  bool m_formulaShared = false;
  // Most cells of a page have no formula: the formula lives outside the
  // cell, null when there is none (never an empty text), so that a cell
  // without one spends a single pointer on it. The cell owns it unless it
  // is shared.
  Formula* m_formula = nullptr;
  FValueLinks m_dependents;
  FValueLinks m_precedents;
};

class FValue::SharedFormula {
 public:
  explicit SharedFormula(std::string_view text) : m_record{std::string(text), {}} {}
  SharedFormula(const SharedFormula&) = delete;
  SharedFormula& operator=(const SharedFormula&) = delete;

  const std::string& Text() const { return m_record.text; }

 private:
  friend class FValue;
  Formula m_record;
};
