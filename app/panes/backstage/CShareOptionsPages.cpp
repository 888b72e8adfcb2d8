/*
 * Supplies the fixed button tables of the share pages; the base class builds the buttons from them
 * and handles their events. Each row gives control id, command, picture and caption in that order,
 * so a new export needs just a new row and its ids. The Office page alone adds a control of its
 * own, a link that opens a dialog directly instead of sending a command to the drawing view.
 */
#include "app/panes/backstage/CShareOptionsPages.h"

#include <wx/hyperlink.h>
#include <wx/sizer.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/export/CExportOfficeOptions.h"
#include "model/core/TextIds.h"
#include "model/document/settings/Config.h"

namespace {

// The one-click Office exports, in the order of their range.
constexpr int kExportWord = CommandIds::kOfficeExportFirst;
// Excel and PowerPoint are offsets from the start of the range, so all three follow if the range
// moves, but a changed order inside it must be repeated here.
constexpr int kExportExcel = CommandIds::kOfficeExportFirst + 1;
constexpr int kExportPowerPoint = CommandIds::kOfficeExportFirst + 2;

}  // namespace

// The heading reuses the text of the first button. Control ids and picture ids are both plain
// numbers, so swapping them in a row would still compile.
CShareOptionsPageGraphics::CShareOptionsPageGraphics(wxWindow* parent)
    : CShareOptionsPage(
          parent, TextIds::BackStage::kImageText,
          {{kImageButton, CommandIds::kExportImage, 633, TextIds::BackStage::kImageText},
           {kMultiPageTiffButton, CommandIds::kExportMultiPageTiff, 634, TextIds::BackStage::kMultiPageTiffText}}) {}

// The two PDF buttons share one picture.
CShareOptionsPagePDF::CShareOptionsPagePDF(wxWindow* parent)
    : CShareOptionsPage(
          parent, TextIds::BackStage::kPdfText,
          {{kPdfButton, CommandIds::kExportPdf, 637, TextIds::BackStage::kPdfText},
           {kPdfOfPicturesButton, CommandIds::kExportPdfAsImages, 637, TextIds::BackStage::kPdfOfPictures},
           {kPostScriptButton, CommandIds::kExportPostScript, 656, TextIds::BackStage::kPostScriptText},
           {kEpsButton, CommandIds::kExportEps, 657, TextIds::BackStage::kEpsText}}) {}

// The base constructor has already created the sizer and the three buttons when this body runs,
// which is why GetSizer can be used at once.
CShareOptionsPageOffice::CShareOptionsPageOffice(wxWindow* parent)
    : CShareOptionsPage(parent, TextIds::BackStage::kOfficeDocuments,
                        {{kWordButton, kExportWord, 638, TextIds::BackStage::kWordText},
                         {kExcelButton, kExportExcel, 639, TextIds::BackStage::kExcelText},
                         {kPowerPointButton, kExportPowerPoint, 670, TextIds::BackStage::kPowerPointText}}) {
  auto* link = new wxHyperlinkCtrl(this, kOptionsLink, LoadResString(TextIds::BackStage::kOfficeExportOptions), "");
  // Added last, the link stands below the PowerPoint button; it needs no top border because each
  // button leaves a margin beneath itself.
  GetSizer()->Add(link, 0, wxLEFT | wxRIGHT | wxBOTTOM, kShareMargin);
  link->Bind(wxEVT_HYPERLINK, &CShareOptionsPageOffice::OnOptionsLink, this);
}

// The event is not skipped, so it counts as handled and wxWidgets does not go on to launch a
// browser for the link.
void CShareOptionsPageOffice::OnOptionsLink(wxHyperlinkEvent& /*event*/) {
  CExportOfficeOptions dialog(nullptr, GetGlobalConfig());
  // The dialog is modal and lives on the stack, and its result is not used here.
  dialog.ShowModal();
}

// With one row the base class's loop runs once, and the button repeats the page heading.
CShareOptionsPageHTML::CShareOptionsPageHTML(wxWindow* parent)
    : CShareOptionsPage(parent, TextIds::BackStage::kHtmlText,
                        {{kHtmlButton, CommandIds::kExportHtml, 636, TextIds::BackStage::kHtmlText}}) {}

CShareOptionsPageSVG::CShareOptionsPageSVG(wxWindow* parent)
    : CShareOptionsPage(parent, TextIds::BackStage::kSvgText,
                        {{kSvgButton, CommandIds::kExportSvg, 635, TextIds::BackStage::kSvgText}}) {}

CShareOptionsPageVSDX::CShareOptionsPageVSDX(wxWindow* parent)
    : CShareOptionsPage(parent, TextIds::BackStage::kVsdxText,
                        {{kVsdxButton, CommandIds::kExportVsdx, 823, TextIds::BackStage::kVsdxText}}) {}

// Mail takes the same route as an export: the page sends the command and the drawing view does the
// work.
CShareOptionsPageSendEmail::CShareOptionsPageSendEmail(wxWindow* parent)
    : CShareOptionsPage(parent, TextIds::BackStage::kSendByMailText,
                        {{kSendButton, CommandIds::kSendByMail, 671, TextIds::BackStage::kSendByMailText}}) {}

CShareOptionsPageFTPUpload::CShareOptionsPageFTPUpload(wxWindow* parent)
    : CShareOptionsPage(parent, TextIds::BackStage::kFtpUploadText,
                        {{kUploadButton, CommandIds::kSaveToFtp, 672, TextIds::BackStage::kFtpUploadText}}) {}
