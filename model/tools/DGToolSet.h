#pragma once
// The tools of one view and the state they share. So far only what the
// document needs of it: the tools hear which page is active, and work on
// that page from then on.
class DGPage;

class DGToolSet {
 public:
  virtual ~DGToolSet() = default;
  virtual void NotifyPageChanged(DGPage* page) { m_page = page; }
  DGPage* GetPage() const { return m_page; }

 private:
  DGPage* m_page = nullptr;
};
