#pragma once
// The gallery of the backstage New page: captioned groups of items, each a
// 100 x 100 picture over a caption, drawn by the control itself with cairo
// in a scrolled window. The page fills it with a group of templates and
// then a group of the examples of one template; the control owns the items'
// records and pictures. Its context menu lets a user collect examples: add
// a document, remove or reorder examples, and save the list back into the
// examples catalogue with its thumbnail file.
#include <wx/scrolwin.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gdiplus/imaging/Bitmap.h"

class CBackStagePageNew;
namespace Gdiplus {
class Graphics;
}

// One gallery item.
struct tagTemplateData {
  std::wstring name;
  std::wstring key;  // the catalogue key; an example's is its name
  std::wstring description;
  std::wstring path;  // an example's document as stored in the catalogue
  std::wstring help;
  std::unique_ptr<Gdiplus::Bitmap> picture;  // an example's whole preview
  int kind = 0;                              // 0 template, 1 example
  std::wstring category;                     // a search result's category key
};

class CDGChooseTypeListCtrl : public wxScrolledCanvas {
 public:
  static constexpr int kImageSize = 100;
  static constexpr int kItemWidth = 125;
  static constexpr int kItemHeight = 150;
  // Context menu commands.
  enum : int { kAddExample = 32881, kRemoveExample = 32882, kMoveUp = 32883, kMoveDown = 32884, kSaveExamples = 32885 };

  CDGChooseTypeListCtrl(wxWindow* parent, wxWindowID id);
  ~CDGChooseTypeListCtrl() override;

  // Appends a template; without an icon the item shows no picture.
  void AddTemplateItem(int index, const std::wstring& name, const std::wstring& key, const std::wstring& description,
                       const Gdiplus::Bitmap* icon, const std::wstring& help, const std::wstring& category);
  // Appends an example with its thumbnail; the record keeps the picture.
  void AddExampleItem(const std::wstring& name, const std::wstring& path, const Gdiplus::Bitmap* thumbnail,
                      std::unique_ptr<Gdiplus::Bitmap> picture);
  void RemoveAllItems();
  // Adds a group of the next `count` items under the caption; the groups
  // go without their items.
  void AddGroup(const std::wstring& caption, int count);
  void RemoveGroups();

  // The authoring operations; false when nothing changed.
  bool SwapItems(int a, int b);
  bool RemoveExample(int index);
  bool AddExampleFromFile(const std::wstring& path, std::wstring name, int index);
  bool SaveExamples();

  // A 100 x 100 picture of the image on white, its aspect kept.
  static std::unique_ptr<Gdiplus::Bitmap> MakeThumbnail(Gdiplus::Image* image);

  int GetItemCount() const { return static_cast<int>(m_items.size()); }
  const tagTemplateData* GetItem(int index) const;
  int GetSelectedItem() const { return m_selected; }
  // Selects the item (-1: none) without telling the page.
  void SelectItem(int index);
  // The item under a point of the client area; -1 for none.
  int HitTest(wxPoint client) const;
  // The client rectangle of the item as it is laid out now.
  wxRect GetItemRect(int index) const;

 private:
  struct Group {
    std::wstring caption;
    int count;
  };
  struct ItemPlace {
    int group;
    int column;
    int row;
  };
  CBackStagePageNew* Page() const;
  void Relayout();
  int Columns() const;
  // The item's rectangle in the scrolled area.
  wxRect ItemArea(int index) const;
  int GroupTop(int group) const;
  void Regroup();
  void OnPaint(wxPaintEvent& event);
  void DrawGallery(Gdiplus::Graphics& g) const;
  void DrawGalleryItem(Gdiplus::Graphics& g, wxRect rect, int index, bool selected, bool hot) const;
  void OnSize(wxSizeEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftDoubleClick(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeave(wxMouseEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);
  void RunMenuCommand(int command, int index);

  std::vector<tagTemplateData> m_items;
  std::vector<std::unique_ptr<Gdiplus::Bitmap>> m_images;
  std::vector<Group> m_groups;
  int m_selected = -1;
  int m_hot = -1;
};
