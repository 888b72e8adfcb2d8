#pragma once
// The topic outline of a document's mind maps, page by page, as the export
// commands write it: the plain text of every topic with its level (0 for a
// top topic, 1 below it and so on), and the forms it is written in.
#include <string>
#include <vector>

class DGDocument;

struct mmOutlinePage {
  std::vector<std::wstring> texts;
  std::vector<int> levels;
};

// Every page with top topics on its active layer, in page order: the
// outline of each top topic in layer order, numbered when asked.
std::vector<mmOutlinePage> mmDocumentOutline(const DGDocument& document, bool withNumbers);
