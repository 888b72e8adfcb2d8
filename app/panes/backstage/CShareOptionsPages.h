#pragma once
// The eight pages of the backstage's share part, each a fixed set of
// export buttons (CShareOptionsPage): pictures, PDF and PostScript, the
// Office documents, the web site, SVG, the Visio package, mail and FTP.
#include "app/panes/backstage/CShareOptionsPage.h"

class wxHyperlinkEvent;

class CShareOptionsPageGraphics final : public CShareOptionsPage {
 public:
  static constexpr int kImageButton = 617;
  static constexpr int kMultiPageTiffButton = 631;
  explicit CShareOptionsPageGraphics(wxWindow* parent);
};

class CShareOptionsPagePDF final : public CShareOptionsPage {
 public:
  static constexpr int kPdfButton = 622;
  static constexpr int kPdfOfPicturesButton = 658;
  static constexpr int kPostScriptButton = 654;
  static constexpr int kEpsButton = 655;
  explicit CShareOptionsPagePDF(wxWindow* parent);
};

class CShareOptionsPageOffice final : public CShareOptionsPage {
 public:
  static constexpr int kWordButton = 614;
  static constexpr int kExcelButton = 615;
  static constexpr int kPowerPointButton = 616;
  // Opens the Office export options; the backstage stays open.
  static constexpr int kOptionsLink = 640;
  explicit CShareOptionsPageOffice(wxWindow* parent);

 private:
  void OnOptionsLink(wxHyperlinkEvent& event);
};

class CShareOptionsPageHTML final : public CShareOptionsPage {
 public:
  static constexpr int kHtmlButton = 624;
  explicit CShareOptionsPageHTML(wxWindow* parent);
};

class CShareOptionsPageSVG final : public CShareOptionsPage {
 public:
  static constexpr int kSvgButton = 620;
  explicit CShareOptionsPageSVG(wxWindow* parent);
};

class CShareOptionsPageVSDX final : public CShareOptionsPage {
 public:
  static constexpr int kVsdxButton = 822;
  explicit CShareOptionsPageVSDX(wxWindow* parent);
};

class CShareOptionsPageSendEmail final : public CShareOptionsPage {
 public:
  static constexpr int kSendButton = 626;
  explicit CShareOptionsPageSendEmail(wxWindow* parent);
};

class CShareOptionsPageFTPUpload final : public CShareOptionsPage {
 public:
  static constexpr int kUploadButton = 628;
  explicit CShareOptionsPageFTPUpload(wxWindow* parent);
};
