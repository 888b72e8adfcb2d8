#pragma once
// A ribbon gallery whose items are the cells of a rendered strip, each
// with a caption, in groups. The ribbon shows the images; its drop-down
// shows every item, as rows (image left, caption right) in list look or
// as tiles (caption under the image) otherwise. Hovering or clicking an
// item there sends the gallery's own hover and click events for it. The
// gallery's window id is its own; its command id names it to the frame.
#include <wx/ribbon/gallery.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/frame/ribbon/RibbonCommandElement.h"
#include "app/frame/ribbon/RibbonSubItems.h"
#include "app/frame/ribbon/WithKeptAttributes.h"
#include "model/render/gallery/GalleryStrip.h"

class GalleryDropDown;
class wxPopupTransientWindow;

class CRibbonListButton : public WithKeptAttributes<wxRibbonGallery>, public RibbonCommandElement {
 public:
  struct Group {
    std::wstring label;
    size_t first;
    size_t count;
  };
  // A button the drop-down shows under the entries (RibbonSubItems.h).
  using SubItem = RibbonSubItem;

  CRibbonListButton(wxWindow* parent, int commandId, bool listLook = false);
  ~CRibbonListButton() override;

  // One item per row with its caption at the right, or tiles.
  void SetListLook(bool listLook);
  bool IsListLook() const { return m_listLook; }
  // Items per row of the drop-down in tile look (list look has one).
  void SetItemsPerRow(int count) { m_itemsPerRow = std::max(count, 1); }
  int GetItemsPerRow() const { return m_listLook ? 1 : m_itemsPerRow; }

  // Adds a group of the captions; the item images become the strip's
  // cells of `itemWidth`, so calling this once per group with the same
  // strip gives each group the cells after those of the groups before it.
  void SetItems(const std::wstring& groupLabel, const std::vector<std::wstring>& captions, const gallery::Strip& strip,
                int itemWidth);
  // Adds a group of the captions whose item images follow those there are
  // (a group from an image strip of the language library).
  void LoadItems(const std::wstring& groupLabel, const std::vector<std::wstring>& captions,
                 const std::vector<wxBitmap>& images);
  // New images from a re-rendered strip; captions and groups stay.
  void ReplaceImages(const gallery::Strip& strip);
  void RemoveAllItems();
  void SetSubItems(std::vector<SubItem> subItems) { m_subItems = std::move(subItems); }
  const std::vector<SubItem>& GetSubItems() const { return m_subItems; }
  // Marks the item at the position as the chosen one; a position beyond
  // the items, -1 included, marks none.
  void SelectPosition(int position);

  size_t GetItemCount() const { return m_captions.size(); }
  const std::wstring& GetCaption(size_t item) const { return m_captions[item]; }
  const std::vector<Group>& GetGroups() const { return m_groups; }
  // Item i's image; an invalid bitmap beyond the images.
  wxBitmap GetItemImage(size_t item) const;
  wxSize GetImageSize() const { return m_imageSize; }

  // The size of one item in the drop-down: in list look the captions'
  // width and the margins beside the image, otherwise the image with the
  // caption under it.
  virtual wxSize ItemSize() const;
  // Draws item i into its rectangle of the drop-down.
  virtual void DrawItem(wxDC& dc, const wxRect& rect, size_t item, bool highlighted) const;

  // Asks the frame to refresh the strip, measures the captions and shows
  // every item under the gallery, or under another window (a gallery
  // offered in another drop-down opens where that one was).
  void OpenDropDown() { OpenDropDownUnder(*this); }
  void OpenDropDownUnder(wxWindow& anchor);
  GalleryDropDown* GetDropDown() const { return m_dropDown; }
  void CloseDropDown();

 protected:
  // No taller than a large button: a panel whose row cannot fit in the
  // ribbon's height shows shrunk however wide the window is. Items taller
  // than that show clipped in place and whole in the drop-down.
  wxSize DoGetBestSize() const override;
  bool Realize() override;
  // Draws the image of item i centred in `area`, or the highlight of a
  // missing image.
  void DrawItemImage(wxDC& dc, const wxRect& area, size_t item, bool highlighted) const;
  // The list look's row: the image area at the left, inset by 2, and the
  // caption beside it when asked for.
  void DrawListRow(wxDC& dc, const wxRect& rect, size_t item, bool highlighted, bool withCaption) const;

 private:
  int LargeButtonHeight() const;
  void Rebuild();
  void MeasureCaptions();
  // Runs the sub-item once the event that chose it is done.
  void RunSubItem(size_t item);

  std::vector<wxBitmap> m_images;
  std::vector<std::wstring> m_captions;
  std::vector<Group> m_groups;
  std::vector<SubItem> m_subItems;
  wxSize m_imageSize;
  int m_horizontalMargin = 2;
  int m_verticalMargin = 2;
  bool m_listLook = false;
  int m_itemsPerRow = 6;
  wxSize m_captionSize;
  wxPopupTransientWindow* m_popup = nullptr;
  GalleryDropDown* m_dropDown = nullptr;
};
