#pragma once
// One item of a project's tree: the project itself, a folder, or a page of
// a drawing document. The kind is told by the item's image, as the project
// pane's tree shows it.
#include <string>
#include <vector>

struct ProjectItem {
  static constexpr int kProjectImage = 0;
  static constexpr int kFolderImage = 1;
  static constexpr int kPageImage = 2;

  std::wstring title;
  // For a page, the document's path relative to the project file's folder,
  // with '/' between its parts; empty for the project and folders.
  std::wstring filePath;
  // For a page, the page's 0-based index in its document.
  int pageIndex = 0;
  int image = kProjectImage;
  int selectedImage = kProjectImage;
  std::vector<ProjectItem> children;

  // Any image other than the project's and a folder's marks a page.
  bool IsPage() const { return image != kProjectImage && image != kFolderImage; }
  bool operator==(const ProjectItem&) const = default;
};
