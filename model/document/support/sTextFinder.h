#pragma once
// One hit of a text search: the page and the item where the text was found.

struct sTextFinder {
  sTextFinder(int pageID, int itemID) : m_nPageID(pageID), m_nItemID(itemID) {}

  int m_nPageID;
  int m_nItemID;
};
