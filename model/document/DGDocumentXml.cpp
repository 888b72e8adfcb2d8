// The single-file document: one XML tree built in memory, then printed to
// the file in one pass.
#include <system_error>

#include "base/StringConversions.h"
#include "base/XmlParser.h"
#include "base/XmlPrinter.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/SectionXml.h"
#include "platform/core/Files.h"
#include "platform/core/Paths.h"

namespace {

using Node = rapidxml::xml_node<>;

// A page fills the empty element it is given.
void AppendPageElement(Node* root, DGPage& page) {
  if (Node* element = SectionXml::AppendElement(root, "Page")) page.SaveTo(element, 0);
}

}  // namespace

// Returns the root rather than "DocProps", so callers append page numbering, pages and preview
// after the settings as its siblings. The nodes belong to the document passed in, and the returned
// pointer is good only while that document lives.
Node* DGDocument::BuildFrame(rapidxml::xml_document<>& document, bool withOrgFields) {
  XmlParser::SaveDeclaration(&document, false);
  Node* root = SectionXml::AppendElement(&document, "Document");
  SectionXml::AddAttribute(root, "Version", kVersion);
  SectionXml::AddAttribute(root, "DocGuid", m_sDocGuid);
  Node* props = SectionXml::AppendElement(root, "DocProps");
  m_docConfig.SaveTo(props);
  SectionXml::AppendText(props, "ActivePageIndex", std::to_string(m_nActivePage));
  // The whole-document save asks for the org field display; a page saved on its own goes without
  // it.
  if (withOrgFields) m_orgFieldDisplay.SaveTo(props);
  SaveStencilsTo(props);
  m_printInfo.SaveTo(props);
  m_theme.SaveTo(props);
  m_watermark.SaveTo(props, 0);
  return root;
}

void DGDocument::SaveStencilsTo(Node* parent) const {
  // An empty list leaves no "Stencils" element at all; two stencils give one element with two
  // "Stencil" children in list order.
  if (m_vecStencils.empty()) return;
  Node* stencils = SectionXml::AppendElement(parent, "Stencils");
  for (const std::string& stencil : m_vecStencils) SectionXml::AppendText(stencils, "Stencil", stencil);
}

void DGDocument::SavePageNumberTo(Node* parent) const {
  // Style 0 writes nothing, so the position is dropped with it: style 0 and position 2 leave no
  // trace in the file.
  if (m_nPageNumberStyle == 0) return;
  Node* numbering = SectionXml::AppendElement(parent, "PageNumber");
  SectionXml::AddAttribute(numbering, "Style", std::to_string(m_nPageNumberStyle));
  SectionXml::AddAttribute(numbering, "Position", std::to_string(m_nPageNumberPos));
}

bool DGDocument::WriteTree(const std::wstring& path, rapidxml::xml_document<>& document, std::error_code& error) {
  // The new file replaces the old one whole, so a failed write never costs
  // the user the document that was there.
  return Platform::ReplaceFileContent(Platform::PathFromWide(path), PrintXml(document, false), error);
}

// Shared by SaveTo and PrintSingleFile, so the plain file and the text that gets gzipped hold the
// same tree.
void DGDocument::BuildSingleFile(rapidxml::xml_document<>& document, bool noPreview) {
  Node* root = BuildFrame(document, true);
  SavePageNumberTo(root);
  for (DGPage* page : m_vecPages)
    if (page) AppendPageElement(root, *page);
  // The preview shows the first page, whichever is active; if that page cannot be rendered, the
  // tree simply has no preview.
  if (!noPreview) SavePreviewImgToXml(root, 0);
}

bool DGDocument::SaveTo(const std::wstring& path, bool noPreview) {
  std::error_code ignored;  // the caller wants the outcome alone
  return SaveTo(path, noPreview, ignored);
}

bool DGDocument::SaveTo(const std::wstring& path, bool noPreview, std::error_code& error) {
  rapidxml::xml_document<> document;
  BuildSingleFile(document, noPreview);
  // The tree is complete before the path is touched, and the local document must outlive the
  // printing.
  return WriteTree(path, document, error);
}

std::string DGDocument::PrintSingleFile(bool noPreview) {
  rapidxml::xml_document<> document;
  BuildSingleFile(document, noPreview);
  return PrintXml(document, false);
}

bool DGDocument::SavePageAsDoc(const std::wstring& path, int index) {
  DGPage* page = GetPageByIndex(index);
  // Leaves before anything is built, so an existing file at the path stays untouched.
  if (!page) return false;
  rapidxml::xml_document<> document;
  Node* root = BuildFrame(document, false);
  AppendPageElement(root, *page);
  // The preview is of the saved page itself, not of the document's first page.
  SavePreviewImgToXml(root, index);
  std::error_code ignored;  // the caller wants the outcome alone
  return WriteTree(path, document, ignored);
}
