#pragma once
// What the report lists: one row per shape of a document that carries shape
// data, with its name, its ID, the plain text of its first text block and one
// column per shape-data label met in the document. Every cell holds its
// display text; the table is a snapshot and never writes back.
#include <string>
#include <vector>

class DGDocument;

struct ReportTable {
  std::vector<std::wstring> headings;
  // Each row has one cell per heading.
  std::vector<std::vector<std::wstring>> rows;
};

// The report of a document's top-level items on every page, background
// layers left out, in page, layer and item order; only the three fixed
// columns for a document without shape data, nothing at all without a
// document. firstHeading is the caption of the name column.
ReportTable BuildReportTable(const DGDocument* document, const std::wstring& firstHeading);
