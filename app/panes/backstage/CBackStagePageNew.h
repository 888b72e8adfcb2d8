#pragma once
// The "New" page of the backstage view, where a user starts a drawing:
// the template categories on the left, the gallery of the chosen category's
// templates followed by the examples of the chosen template, and a preview
// of the selected entry with its name and description on the right; above
// them a search box, beside them Create and the unit system of new
// documents. Create makes a blank document, a document from the selected
// template or opens the selected example, and closes the backstage view;
// Return does the same anywhere on the page but in the search box.
#include <wx/panel.h>

#include <string>

class CDGChooseTypeListCtrl;
class CDGListBox;
class CDGSearchEdit;
class TemplateCatalogue;
class wxRadioButton;
struct tagTemplateData;
namespace Gdiplus {
class Graphics;
}

class CBackStagePageNew : public wxPanel {
 public:
  // Control ids.
  enum : int {
    kCategoryList = 1002,
    kGallery = 785,
    kPreview = 680,
    kSearch = 824,
    kCreate = 677,
    kUnitMetric = 601,
    kUnitUS = 602,
    kUnitOther = 691,
  };
  // The key of the category shown; it outlives the page, so that a page
  // made again opens on the category used last, and new documents read it.
  static std::wstring s_strCurrentGallery;

  explicit CBackStagePageNew(wxWindow* parent);

  bool LoadGalleries();
  bool ShowGallery(const std::wstring& key);
  bool ShowExamples(const std::wstring& galleryKey, const std::wstring& templateKey);
  // The search box's request (Enter or its button): 1 for an empty text.
  int OnSearch();
  // An item became highlighted or selected; byClick for a mouse click.
  void OnHighlightItem(int index, bool byClick);
  void OnCreateDocument();
  // The gallery takes the keyboard, so that Return creates its entry.
  void FocusGallery();
  void NewFromTemplate(const std::wstring& templateKey);
  void OnUnitMetric();
  void OnUnitUS();
  void OnUnitOther();

  CDGListBox* GetCategoryList() const { return m_categories; }
  CDGChooseTypeListCtrl* GetGallery() const { return m_gallery; }
  CDGSearchEdit* GetSearchEdit() const { return m_search; }
  int GetTemplateCount() const { return m_templateCount; }
  int GetExampleCount() const { return m_exampleCount; }
  void SetExampleCount(int count) { m_exampleCount = count; }
  // The template whose examples are shown; empty when none.
  const std::wstring& GetShownTemplate() const { return m_shownTemplate; }
  // The gallery's groups as the counts say: templates, then examples.
  void AddGalleryGroups();

 private:
  void BuildControls();
  void CheckUnitButton();
  void AddTemplatesOf(const TemplateCatalogue& catalogue, const std::wstring& key);
  void OnPaintPreview(wxPaintEvent& event);
  void OnCharHook(wxKeyEvent& event);
  // The selected item's name, description and an example's picture.
  static void DrawPreview(Gdiplus::Graphics& g, const tagTemplateData& item, wxSize size);
  // The unit system of a unit button (0 metric, 1 US, 2 other).
  void ChooseUnitSystem(int button);

  CDGListBox* m_categories = nullptr;
  CDGChooseTypeListCtrl* m_gallery = nullptr;
  CDGSearchEdit* m_search = nullptr;
  wxWindow* m_preview = nullptr;
  wxRadioButton* m_units[3] = {};
  std::wstring m_shownTemplate;
  int m_templateCount = 0;
  int m_exampleCount = 0;
  int m_highlighted = -1;
};
