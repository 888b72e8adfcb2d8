#pragma once
// The paper and orientation galleries' edits and the fit of the page to
// its drawing, each one page set-up step of the document.
class DGDocument;
class DGPage;

namespace PageSetupEdit {

// The page takes the predefined paper and its unit (inches for inch
// papers, else millimetres), and the cells that read its size follow.
// False, with no step, for a paper outside the table.
bool SetPaper(DGDocument& document, DGPage& page, int paper);

// Upright or across, the cells that read the page's size following.
void SetOrientation(DGDocument& document, DGPage& page, bool portrait);

// The page's measuring unit (a unit code of the page); the unit it has
// already still files a step.
void SetUnit(DGDocument& document, DGPage& page, int unit);

// One custom tile around the drawing and the margins, the drawing centred.
void FitToDrawing(DGDocument& document, DGPage& page);

}  // namespace PageSetupEdit
