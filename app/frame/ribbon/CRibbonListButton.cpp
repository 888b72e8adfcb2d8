/*
 * Keeps captions, images and groups in parallel lists and feeds them to two views: the gallery in
 * the ribbon and a drop-down created anew for each opening. Each change to the lists goes through
 * Rebuild, which refills the gallery. The drop-down gets this object and relies on ItemSize and
 * DrawItem for its layout, so the captions must be measured before it is made. Choosing a sub-item
 * closes the drop-down first and then runs the command.
 */
#include "app/frame/ribbon/CRibbonListButton.h"

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/popupwin.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <wx/ribbon/art.h>

#include <algorithm>
#include <cctype>
#include <limits>

#include "app/frame/ribbon/GalleryDropDown.h"
#include "app/frame/ribbon/RibbonEvents.h"
#include "app/frame/ribbon/RibbonImages.h"
#include "app/frame/ribbon/StripCells.h"

namespace {

constexpr int kListCaptionGap = 11;
constexpr int kTileCaptionGap = 2;

}  // namespace

CRibbonListButton::CRibbonListButton(wxWindow* parent, int commandId, bool listLook)
    : WithKeptAttributes(parent, wxID_ANY), RibbonCommandElement(commandId), m_listLook(listLook) {
  // The gallery's extension button opens the drop-down.
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OpenDropDown(); }, GetId());
}

CRibbonListButton::~CRibbonListButton() { CloseDropDown(); }

void CRibbonListButton::SetListLook(bool listLook) { m_listLook = listLook; }

void CRibbonListButton::SetItems(const std::wstring& groupLabel, const std::vector<std::wstring>& captions,
                                 const gallery::Strip& strip, int itemWidth) {
  // The group records where its captions start, so this comes before they are appended: groups of
  // 5 and 3 captions become {0, 5} and {5, 3}.
  m_groups.push_back({groupLabel, m_captions.size(), captions.size()});
  m_captions.insert(m_captions.end(), captions.begin(), captions.end());
  m_images = StripCells(strip, itemWidth);
  m_imageSize = m_images.empty() ? wxSize() : m_images.front().GetSize();
  // A zero size marks the captions as not measured; MeasureCaptions works it out again at the next
  // opening.
  m_captionSize = wxSize();
  Rebuild();
}

void CRibbonListButton::LoadItems(const std::wstring& groupLabel, const std::vector<std::wstring>& captions,
                                  const std::vector<wxBitmap>& images) {
  m_groups.push_back({groupLabel, m_captions.size(), captions.size()});
  m_captions.insert(m_captions.end(), captions.begin(), captions.end());
  m_images.insert(m_images.end(), images.begin(), images.end());
  // The first image known sets the size for all items; images of later groups do not change it.
  if (m_imageSize == wxSize() && !m_images.empty()) m_imageSize = m_images.front().GetSize();
  m_captionSize = wxSize();
  Rebuild();
}

void CRibbonListButton::SelectPosition(int position) {
  // Checked against the items in the ribbon, which are fewer than the captions when images are
  // missing. The sign is tested first because a negative number would become huge in the cast.
  const bool listed = position >= 0 && static_cast<unsigned>(position) < GetCount();
  SetSelection(listed ? GetItem(static_cast<unsigned>(position)) : nullptr);
}

void CRibbonListButton::ReplaceImages(const gallery::Strip& strip) {
  // The new strip is cut at the cell width in use, so it must have been rendered with cells of
  // that width.
  const int width = m_imageSize.x;
  m_images = StripCells(strip, width);
  Rebuild();
}

void CRibbonListButton::RemoveAllItems() {
  m_images.clear();
  m_captions.clear();
  m_groups.clear();
  m_captionSize = wxSize();
  Rebuild();
}

wxBitmap CRibbonListButton::GetItemImage(size_t item) const {
  return item < m_images.size() ? m_images[item] : wxBitmap();
}

// The ribbon shows an item for each caption that has an image.
void CRibbonListButton::Rebuild() {
  Clear();
  // The item's id is its index in the caption and image lists, which leads from a gallery item
  // back to its data.
  for (size_t i = 0; i < std::min(m_images.size(), m_captions.size()); ++i) Append(m_images[i], static_cast<int>(i));
  Realize();
}

void CRibbonListButton::MeasureCaptions() {
  if (m_captionSize != wxSize()) return;
  wxClientDC dc(this);
  dc.SetFont(GetFont());
  // Width and height are maximized separately, so the result fits every caption even if no single
  // one has both.
  for (const std::wstring& caption : m_captions) {
    const wxSize extent = dc.GetTextExtent(wxString(caption));
    m_captionSize.x = std::max(m_captionSize.x, extent.x);
    m_captionSize.y = std::max(m_captionSize.y, extent.y);
  }
}

// The height the look gives a large button with a caption and an arrow,
// which fills a panel's row.
int CRibbonListButton::LargeButtonHeight() const {
  wxRibbonArtProvider* art = GetArtProvider();
  wxSize button;
  wxRect normal;
  wxRect dropDown;
  wxClientDC dc(const_cast<CRibbonListButton*>(this));
  const wxSize large(kLargeImageSize, kLargeImageSize);
  const wxSize small(kSmallImageSize, kSmallImageSize);
  // Without a look to ask, the largest int is returned, which makes both callers leave the
  // toolkit's height as it is.
  if (!art ||
      !art->GetButtonBarButtonSize(dc, const_cast<CRibbonListButton*>(this), wxRIBBON_BUTTON_HYBRID,
                                   wxRIBBON_BUTTONBAR_BUTTON_LARGE, "Ag", 0, large, small, &button, &normal, &dropDown))
    return std::numeric_limits<int>::max();
  return button.y;
}

wxSize CRibbonListButton::DoGetBestSize() const {
  const wxSize best = wxRibbonGallery::DoGetBestSize();
  return {best.x, std::min(best.y, LargeButtonHeight())};
}

// The toolkit sets the gallery's minimum to its items' height.
bool CRibbonListButton::Realize() {
  const bool realized = wxRibbonGallery::Realize();
  const wxSize least = GetMinSize();
  // Only the height is capped. Capping the best size alone would not do, since a sizer keeps to
  // the minimum.
  if (least.y > LargeButtonHeight()) SetMinSize(wxSize(least.x, LargeButtonHeight()));
  return realized;
}

// With captions up to 80 x 14 and images of 32 x 16, a list row is 80 + 4 + 13 + 32 = 129 wide and
// 16 + 4 + 2 = 22 high. Without images it is 110 x 18. A tile with a 48 x 48 image is 48 wide and
// 48 + 14 + 2 = 64 high; its caption adds no width.
wxSize CRibbonListButton::ItemSize() const {
  const wxSize image = m_imageSize;
  if (m_listLook)
    return {m_captionSize.x + 2 * m_horizontalMargin + (image.x > 0 ? 13 + image.x : 26),
            image.y > 0 ? image.y + 2 * m_verticalMargin + 2 : m_captionSize.y + 2 * m_verticalMargin};
  return {image.x, image.y + m_captionSize.y + kTileCaptionGap};
}

void CRibbonListButton::DrawItemImage(wxDC& dc, const wxRect& area, size_t item, bool highlighted) const {
  // The highlight flag matters only to an item without an image; an item with one is drawn the
  // same either way.
  if (item < m_images.size()) {
    const wxBitmap& image = m_images[item];
    dc.DrawBitmap(image, area.x + (area.width - image.GetWidth()) / 2, area.y + (area.height - image.GetHeight()) / 2);
  } else if (highlighted) {
    wxRendererNative::Get().DrawItemSelectionRect(const_cast<CRibbonListButton*>(this), dc, area, wxCONTROL_SELECTED);
  }
}

void CRibbonListButton::DrawListRow(wxDC& dc, const wxRect& rect, size_t item, bool highlighted,
                                    bool withCaption) const {
  const wxRect inner = wxRect(rect).Deflate(2);
  const wxRect imageArea(inner.x, inner.y, 2 * m_horizontalMargin + m_imageSize.x, inner.height);
  DrawItemImage(dc, imageArea, item, highlighted);
  // GetRight is the last pixel inside the area, hence the + 1. For a row at x = 0 with a 32 pixel
  // image, the image area covers 2 to 37 and the caption starts at 49.
  const wxRect captionArea(imageArea.GetRight() + 1 + kListCaptionGap, inner.y,
                           inner.GetRight() - imageArea.GetRight() - kListCaptionGap, inner.height);
  if (withCaption && !captionArea.IsEmpty()) {
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_MENUTEXT));
    dc.DrawLabel(wxString(m_captions[item]), captionArea, wxALIGN_CENTER_VERTICAL);
  }
}

void CRibbonListButton::DrawItem(wxDC& dc, const wxRect& rect, size_t item, bool highlighted) const {
  if (m_listLook) {
    DrawListRow(dc, rect, item, highlighted, true);
    return;
  }
  DrawItemImage(dc, wxRect(rect.x, rect.y, rect.width, m_imageSize.y), item, highlighted);
  // In a tile 64 high with a 48 pixel image, the caption gets the 14 pixels from 50 down. A longer
  // caption is cut with an ellipsis, because the tile is only as wide as its image.
  const wxRect captionArea(rect.x, rect.y + m_imageSize.y + kTileCaptionGap, rect.width,
                           rect.height - m_imageSize.y - kTileCaptionGap);
  if (captionArea.IsEmpty()) return;
  dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_MENUTEXT));
  dc.DrawLabel(wxControl::Ellipsize(wxString(m_captions[item]), dc, wxELLIPSIZE_END, captionArea.width), captionArea,
               wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
}

void CRibbonListButton::OpenDropDownUnder(wxWindow& anchor) {
  // An earlier popup stays allocated after a click elsewhere has hidden it, so it is destroyed
  // here before its pointer is overwritten.
  CloseDropDown();
  wxCommandEvent beforeShow(EVT_RIBBON_BEFORE_SHOW_ITEM_MENU, GetCommandId());
  beforeShow.SetEventObject(this);
  // The handlers run before this returns and may replace the items, so measuring and building the
  // popup come after it.
  ProcessWindowEvent(beforeShow);
  MeasureCaptions();
  m_popup = new wxPopupTransientWindow(this, wxBORDER_SIMPLE);
  m_dropDown = new GalleryDropDown(m_popup, *this);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_dropDown);
  AddRibbonSubItemButtons(*m_popup, *sizer, *this, m_subItems, [this](size_t item) { RunSubItem(item); });
  m_popup->SetSizerAndFit(sizer);
  // Passing the anchor's height lets the popup open below the anchor, or above it where the screen
  // has no room below.
  m_popup->Position(anchor.ClientToScreen(wxPoint(0, 0)), wxSize(0, anchor.GetSize().y));
  m_popup->Popup();
}

// The sub-item goes out once the click has left the button, which closing
// the drop-down destroys.
void CRibbonListButton::RunSubItem(size_t item) {
  CallAfter([this, item] {
    CloseDropDown();
    RunRibbonSubItem(*this, m_subItems[item]);
  });
}

void CRibbonListButton::CloseDropDown() {
  if (!m_popup) return;
  m_popup->Dismiss();
  // The drop-down is a child of the popup and goes with it, so both pointers are cleared together.
  m_popup->Destroy();
  m_popup = nullptr;
  m_dropDown = nullptr;
}
