#pragma once
// Edits the hyperlinks of one item (a shape, a page, or the task a Gantt
// chart works on) on copies: each link points at a page or shape of this
// document, a file (or a page or shape in another document of the
// program), a web address or a folder, with a description and a zoom. The
// dialog only edits: whoever opened it applies the list after OK as one
// undo step.
#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "app/view/HyperlinkDialogValues.h"

class DGDocument;
class wxButton;
class wxChoice;
class wxListBox;
class wxTextCtrl;

class CHyperLinkDlg : public wxDialog {
 public:
  // The controls' ids; their labels are texts of their own.
  static constexpr int kLinkList = 4068;
  static constexpr int kAddButton = 4069;
  static constexpr int kDeleteButton = 4070;
  static constexpr int kTypeChoice = 1170;
  static constexpr int kAddressEdit = 4062;
  static constexpr int kBrowseButton = 4064;
  static constexpr int kDescriptionEdit = 4067;
  static constexpr int kPageChoice = 4071;
  static constexpr int kShapeChoice = 4075;
  static constexpr int kZoomChoice = 4073;

  // The links start as copies of the item's.
  CHyperLinkDlg(wxWindow* parent, std::vector<DGHyperLink> links, DGDocument& document);

  // The edited links, the current one stored; valid after OK.
  const std::vector<DGHyperLink>& GetLinks() const { return m_links; }
  // Reads the controls back into the current link, as OK does.
  void StoreCurrent();

 private:
  void BuildControls();
  DGHyperLink* Current();
  // Shows the current link: its edits, its target's page and shape, the
  // controls its kind of address uses.
  void ShowCurrent();
  // Lists the pages of the target, choosing the page, and the chosen
  // page's shapes, choosing the line.
  void ListTarget(const DGDocument& target, int page, int shapeLine);
  void ListShapes(const DGDocument& target, int page, int shapeLine);
  void EnableLists(bool enable);
  // The document the current link's pages come from: this one, a program
  // document read for the moment (kept in the holder), or none.
  const DGDocument* TargetOf(const DGHyperLink& link, std::unique_ptr<DGDocument>& holder) const;
  void SetType(int type);

  void OnLinkChosen(wxCommandEvent& event);
  void OnAdd(wxCommandEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnTypeChosen(wxCommandEvent& event);
  void OnPageChosen(wxCommandEvent& event);
  void OnBrowse(wxCommandEvent& event);
  void OnAddressEdited(wxCommandEvent& event);
  void OnDescriptionEdited(wxCommandEvent& event);
  void OnOk(wxCommandEvent& event);

  DGDocument& m_document;
  std::vector<DGHyperLink> m_links;
  // The index of the current link; -1 for none.
  int m_current = -1;
  int m_runningCount = 0;
  int m_type = DGHyperLink::kInDocument;
  std::vector<HyperlinkDialogValues::ShapeEntry> m_shapes;
  wxListBox* m_linkList = nullptr;
  wxChoice* m_typeChoice = nullptr;
  wxTextCtrl* m_addressEdit = nullptr;
  wxButton* m_browseButton = nullptr;
  wxTextCtrl* m_descriptionEdit = nullptr;
  wxChoice* m_pageChoice = nullptr;
  wxChoice* m_shapeChoice = nullptr;
  wxChoice* m_zoomChoice = nullptr;
};
