#include "app/panes/backstage/CShareOptionsPages.h"

#include <wx/hyperlink.h>
#include <wx/sizer.h>

#include "app/panes/backstage/BackStageStrings.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/export/CExportOfficeOptions.h"
#include "model/document/settings/Config.h"

namespace {

// The language library's texts of the buttons and pages.
constexpr unsigned kImageText = 2015;
constexpr unsigned kHtmlText = 2014;
constexpr unsigned kPdfText = 2016;
constexpr unsigned kMultiPageTiffText = 2017;
constexpr unsigned kSvgText = 2018;
constexpr unsigned kWordText = 2029;
constexpr unsigned kExcelText = 2030;
constexpr unsigned kPowerPointText = 2031;
constexpr unsigned kVsdxText = 8369;
constexpr unsigned kPostScriptText = 3051;
constexpr unsigned kEpsText = 3050;
constexpr unsigned kSendByMailText = 2025;
constexpr unsigned kFtpUploadText = 2032;
// The one-click Office exports, in the order of their range.
constexpr int kExportWord = CommandIds::kOfficeExportFirst;
constexpr int kExportExcel = CommandIds::kOfficeExportFirst + 1;
constexpr int kExportPowerPoint = CommandIds::kOfficeExportFirst + 2;

}  // namespace

CShareOptionsPageGraphics::CShareOptionsPageGraphics(wxWindow* parent)
    : CShareOptionsPage(parent, kImageText,
                        {{kImageButton, CommandIds::kExportImage, 633, kImageText},
                         {kMultiPageTiffButton, CommandIds::kExportMultiPageTiff, 634, kMultiPageTiffText}}) {}

// The two PDF buttons share one picture.
CShareOptionsPagePDF::CShareOptionsPagePDF(wxWindow* parent)
    : CShareOptionsPage(parent, kPdfText,
                        {{kPdfButton, CommandIds::kExportPdf, 637, kPdfText},
                         {kPdfOfPicturesButton, CommandIds::kExportPdfAsImages, 637, BackStageStrings::kPdfOfPictures},
                         {kPostScriptButton, CommandIds::kExportPostScript, 656, kPostScriptText},
                         {kEpsButton, CommandIds::kExportEps, 657, kEpsText}}) {}

CShareOptionsPageOffice::CShareOptionsPageOffice(wxWindow* parent)
    : CShareOptionsPage(parent, BackStageStrings::kOfficeDocuments,
                        {{kWordButton, kExportWord, 638, kWordText},
                         {kExcelButton, kExportExcel, 639, kExcelText},
                         {kPowerPointButton, kExportPowerPoint, 670, kPowerPointText}}) {
  auto* link = new wxHyperlinkCtrl(this, kOptionsLink, LoadResString(BackStageStrings::kOfficeExportOptions), "");
  GetSizer()->Add(link, 0, wxLEFT | wxRIGHT | wxBOTTOM, kShareMargin);
  link->Bind(wxEVT_HYPERLINK, &CShareOptionsPageOffice::OnOptionsLink, this);
}

void CShareOptionsPageOffice::OnOptionsLink(wxHyperlinkEvent& /*event*/) {
  CExportOfficeOptions dialog(nullptr, GetGlobalConfig());
  dialog.ShowModal();
}

CShareOptionsPageHTML::CShareOptionsPageHTML(wxWindow* parent)
    : CShareOptionsPage(parent, kHtmlText, {{kHtmlButton, CommandIds::kExportHtml, 636, kHtmlText}}) {}

CShareOptionsPageSVG::CShareOptionsPageSVG(wxWindow* parent)
    : CShareOptionsPage(parent, kSvgText, {{kSvgButton, CommandIds::kExportSvg, 635, kSvgText}}) {}

CShareOptionsPageVSDX::CShareOptionsPageVSDX(wxWindow* parent)
    : CShareOptionsPage(parent, kVsdxText, {{kVsdxButton, CommandIds::kExportVsdx, 823, kVsdxText}}) {}

CShareOptionsPageSendEmail::CShareOptionsPageSendEmail(wxWindow* parent)
    : CShareOptionsPage(parent, kSendByMailText, {{kSendButton, CommandIds::kSendByMail, 671, kSendByMailText}}) {}

CShareOptionsPageFTPUpload::CShareOptionsPageFTPUpload(wxWindow* parent)
    : CShareOptionsPage(parent, kFtpUploadText, {{kUploadButton, CommandIds::kSaveToFtp, 672, kFtpUploadText}}) {}
