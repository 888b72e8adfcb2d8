// The interpreter's entry points and its static state. A nested use pushes
// a copy of the whole state and pops it afterwards, so an outer evaluation
// resumes at exactly its scanner position, look-ahead and partial result.
#include "model/formula/engine/DGVurIzu.h"

#include <string>
#include <utility>
#include <vector>

#include "base/DGException.h"

#include "model/formula/cells/FValue.h"
#include "model/formula/engine/ExpToken.h"
#include "model/formula/engine/ScannedNames.h"

ExpState DGVurIzu::S_State = ExpIdle;
bool DGVurIzu::S_CheckFlag = false;
void* DGVurIzu::S_Data = nullptr;
int DGVurIzu::S_Nesting = 0;

std::string DGVurIzu::S_Buffer;
int DGVurIzu::S_InputLen = 0;
int DGVurIzu::S_BuffPos = 0;
char DGVurIzu::S_ch = 0;
int DGVurIzu::S_Pos = 0;
int DGVurIzu::S_Len = 0;
int DGVurIzu::S_NextPos = 0;
int DGVurIzu::S_NextLen = 0;
int DGVurIzu::Sym = 0;
ExpVariant DGVurIzu::gresult;
std::vector<ItpEntity> DGVurIzu::vecExpStates;
ExpPath DGVurIzu::S_ScanPath;

// A missing formula reads as an empty one, so the scanner never resumes a
// text left over from an earlier evaluation.
bool DGVurIzu::Interprete(const char* formula, ExpVariant& result, FValue* cell) {
  gresult = result;
  S_Data = cell;
  S_State = ExpEvaluating;
  S_Reset(formula ? formula : "");
  Sym = S_Get();
  VurIzu();
  if (Sym != TokEnd) GenError(FR_Incomplete);
  S_State = ExpIdle;
  result = gresult;
  return true;
}

// Walks the tokens rather than the grammar: every name counts, in untaken
// branches and ";@" tails too; text constants and assigned values do not.
// A text walked before links the names that walk met (ScannedNames).
bool DGVurIzu::BuildDependents(FValue* cell) {
  if (!cell) return false;
  S_Data = cell;
  S_State = ExpCollecting;
  const char* formula = cell->GetFormula();
  ScannedNames& scanned = ScannedNames::OfThread();
  if (const std::vector<ExpPath>* names = scanned.Find(formula ? formula : "")) {
    for (const ExpPath& name : *names)
      if (const unsigned code = BuildDep(name, false); code != FR_Done) GenError(static_cast<int>(code));
    S_State = ExpIdle;
    return true;
  }
  // Linking may respell the cell's formula: the text walked and kept is
  // the one the cell held.
  const std::string text(formula ? formula : "");
  S_Reset(text.c_str());
  Sym = S_Get();
  ExpPath path = std::move(S_ScanPath);
  std::vector<ExpPath> names;
  bool namesAlone = true;
  while (Sym != TokEnd) {
    const int token = Sym;
    path.clear();
    unsigned code = FR_Done;
    if (token == TokIdent) {
      Ident(&path);
      names.push_back(path);
      code = BuildDep(path, false);
    } else if (token == TokNotv) {
      namesAlone = false;
      Sym = S_Get();
      QuotedTarget(&path);
      Expect(TokClose);
      code = BuildDep(path, true);
    } else if (token == TokSetf || token == TokSetexp) {
      namesAlone = false;
      Sym = S_Get();
      QuotedTarget(&path);
      Expect(TokComma);
      ExpVariant skipped;
      Expr(skipped, false);
      Expect(TokClose);
      if (token == TokSetf) code = BuildDep(path, true);
    } else if (token == TokQuote) {
      SkipTextConstant();
    } else {
      Sym = S_Get();
    }
    if (code != FR_Done) GenError(static_cast<int>(code));
  }
  S_ScanPath = std::move(path);
  if (namesAlone) scanned.Keep(text, std::move(names));
  S_State = ExpIdle;
  return true;
}

int DGVurIzu::FormatFormula(std::string& formula, DGItem* item) {
  if (S_State != ExpIdle) return FR_NothingToDo;
  S_Data = item;
  std::vector<std::string> parts;
  try {
    AllIdents(formula.c_str(), parts);
  } catch (const DGException& error) {
    // A malformed name path ("Width.") leaves the formula as typed; the
    // caller gets the code instead of an exception escaping a file load.
    ClearState();
    return error.GetErrorCode();
  }
  return FmtFormula(parts, formula);
}

void DGVurIzu::AllIdents(const char* formula, std::vector<std::string>& parts) {
  S_Reset(formula ? formula : "");
  Sym = S_Get();
  while (Sym != TokEnd) {
    if (Sym == TokIdent)
      Ident(&parts);
    else if (Sym == TokQuote)
      SkipTextConstant();
    else
      Sym = S_Get();
  }
}

// The body and the closing quote; a constant cut off by the end of the text
// ends the walk.
void DGVurIzu::SkipTextConstant() {
  Sym = S_Get2();
  if (Sym == TokEnd) return;
  Sym = S_Get();
  if (Sym == TokQuote) Sym = S_Get();
}

void DGVurIzu::SaveState() {
  vecExpStates.push_back(ItpEntity{S_State, S_CheckFlag, S_Len, S_Pos, S_NextLen, S_NextPos, S_ch, S_Buffer, S_BuffPos,
                                   S_InputLen, S_Data, Sym, gresult});
}

void DGVurIzu::ResetState() {
  if (vecExpStates.empty()) return;
  ItpEntity& saved = vecExpStates.back();
  S_State = saved.state;
  S_CheckFlag = saved.checkFlag;
  S_Len = saved.len;
  S_Pos = saved.pos;
  S_NextLen = saved.nextLen;
  S_NextPos = saved.nextPos;
  S_ch = saved.ch;
  S_Buffer = std::move(saved.buffer);
  S_BuffPos = saved.buffPos;
  S_InputLen = saved.inputLen;
  S_Data = saved.data;
  Sym = saved.sym;
  gresult = std::move(saved.result);
  vecExpStates.pop_back();
}

void DGVurIzu::ClearState() {
  S_CheckFlag = false;
  S_State = ExpIdle;
}

void DGVurIzu::SetCheckFlag(bool check) { S_CheckFlag = check; }
