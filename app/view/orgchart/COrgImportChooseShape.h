#pragma once
// The wizard's last page: the chart shape, one of the shapes of the card
// or the photo template, each offered with its picture. The chosen place
// is kept when the template changes. Finish builds the charts with a copy
// of it.
#include <wx/wizard.h>

#include <memory>
#include <string>

#include "model/library/SymbolLibrary.h"

class COrgImportData;
class wxImageList;
class wxListCtrl;
class wxRadioButton;

class COrgImportChooseShape : public wxWizardPageSimple {
 public:
  explicit COrgImportChooseShape(COrgImportData& sheet);
  ~COrgImportChooseShape() override;

  // The templates under the program folder.
  static std::wstring CardShapesPath();
  static std::wstring PhotoShapesPath();
  // The pictures of a template's shapes, when they come in a file of
  // their own.
  static std::wstring ThumbnailPath(bool cardShapes);

  wxRadioButton& GetCardButton() const { return *m_cardShapes; }
  wxRadioButton& GetPhotoButton() const { return *m_photoShapes; }
  wxListCtrl& GetShapeList() const { return *m_shapes; }

 private:
  void FillShapeList();
  void OnPageChanging(wxWizardEvent& event);
  // Builds the charts with the chosen shape; false when the template has
  // no shape there or the shape cannot be made.
  bool BuildCharts();

  COrgImportData& m_sheet;
  wxRadioButton* m_cardShapes;
  wxRadioButton* m_photoShapes;
  wxListCtrl* m_shapes;
  std::unique_ptr<wxImageList> m_pImages;
  std::unique_ptr<SymbolLibrary> m_template;
  int m_nShape = 0;
};
