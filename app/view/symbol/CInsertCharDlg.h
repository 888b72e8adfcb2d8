#pragma once
// Picks a character of a symbol face from a grid and inserts it into the
// text being edited, or as a new shape of its outline; the dialog stays
// open for more. Symbols inserted as shapes, and those double-clicked in
// the grid, join the strip of recent symbols, which with the symbol colour
// is kept in "CharImg.cfg" of the user's configuration folder: read when
// the dialog opens, written anew when it goes.
#include <cstdint>
#include <filesystem>
#include <string>

#include <wx/dialog.h>

#include "app/view/symbol/RecentSymbols.h"

class CEditorView;
class CInsertCharView;
class DGStyleCombox;
class wxChoice;
class wxImageList;
class wxListCtrl;

class CInsertCharDlg : public wxDialog {
 public:
  static constexpr int kColorList = 1110;
  static constexpr int kFontList = 1139;
  static constexpr int kRecentList = 1152;
  static constexpr int kCloseButton = 1154;
  static constexpr int kGrid = 1156;
  // The symbol faces, in the font list's order.
  static constexpr const wchar_t* kFaces[] = {L"Wingdings", L"Wingdings 2", L"Wingdings 3", L"Webdings", L"Symbol"};

  // The view receives the symbols; the file is read from and written to
  // the folder (the user's configuration folder unless a test gives one).
  CInsertCharDlg(wxWindow* parent, CEditorView* view, std::filesystem::path folder = {});
  ~CInsertCharDlg() override;

  // The grid's selected character into the view; added to the strip when
  // it became a shape.
  void Insert();
  // Shows the face in the grid, as choosing it in the font list does.
  void ChooseFace(int index);
  void AddToStrip(const std::wstring& face, int code);

  CInsertCharView& GetGrid() const { return *m_grid; }
  const RecentSymbols& GetRecent() const { return m_recent; }
  // The number of pictures the strip shows.
  int GetStripCount() const;
  // The colour list's entry chosen, as a click chooses it: a colour, or
  // the other-colour entry's colour dialog.
  void ChooseColorEntry(int entry);
  DGStyleCombox& GetColorList() const { return *m_color; }

 private:
  void ShowStrip();
  // The symbol colour (red in the low byte) takes the colour, selected in
  // the colour list, where an entry is added when none has it.
  void TakeColor(uint32_t colorRef);
  // The colour dialog on the current colour; its colour on OK.
  void AskOtherColor();

  CEditorView* m_view;
  std::filesystem::path m_file;
  RecentSymbols m_recent;
  DGStyleCombox* m_color;
  wxChoice* m_faces;
  wxListCtrl* m_strip;
  wxImageList* m_pictures;
  CInsertCharView* m_grid;
};
