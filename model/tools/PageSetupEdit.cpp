/*
 * Changes a page's paper, orientation, unit or fit to its drawing as undoable steps. The four
 * functions share one order: the undo action is built from the page as it stands and filed with
 * the document's action manager, and then the page is changed. An action built after the change
 * would see the new settings as the old ones.
 */
#include "model/tools/PageSetupEdit.h"

#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGPreDefinedPaper.h"
#include "model/tools/FollowPageSize.h"
#include "model/undo/ActionManager.h"
#include "model/undo/PageChangeAction.h"
#include "model/undo/PageFitAction.h"
#include "model/undo/PageOritationAction.h"
#include "model/undo/StepNames.h"

namespace {

void FileSetupStep(DGDocument& document, Action* step) { document.GetActionManager().FileNewStep(step); }

}  // namespace

namespace PageSetupEdit {

bool SetPaper(DGDocument& document, DGPage& page, int paper) {
  // Checked before the step is filed, so a refused paper leaves no empty step, and a negative
  // number does not reach the unsigned cast below.
  if (paper < 0 || paper >= kPreDefinedPaperCount) return false;
  FileSetupStep(document, new PageChangeAction(&document, &page, StepNames::Load(TextIds::Steps::kPageSetup)));
  page.SetPreDefinedPaper(paper);
  page.SetPageUnit(GetPresetUnit(static_cast<unsigned>(paper)), true);
  page.CalGridRealPixelSpace();
  FollowPageSize(page);
  return true;
}

void SetOrientation(DGDocument& document, DGPage& page, bool portrait) {
  FileSetupStep(document, new PageOritationAction(&document, &page));
  page.SetPortrait(portrait);
  // Follows the turn, so that it reads the new size.
  FollowPageSize(page);
}

void SetUnit(DGDocument& document, DGPage& page, int unit) {
  FileSetupStep(document, new PageChangeAction(&document, &page, StepNames::Load(TextIds::Steps::kPageSetup)));
  page.SetPageUnit(unit, true);
}

void FitToDrawing(DGDocument& document, DGPage& page) {
  FileSetupStep(document, new PageFitAction(&document, &page, StepNames::Load(TextIds::Steps::kPageSetup)));
  page.PageFittoDrawings();
}

}  // namespace PageSetupEdit
