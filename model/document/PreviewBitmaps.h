#pragma once
// The stored preview picture of a document file, read without opening the
// document: the "thumbnail.jpeg" entry of a package (a path ending in
// ".dgdx", compared exactly), else the base64 "Preview" (or older
// "preview-image") element of a single XML file. The caller owns the
// result; null when the file holds no readable preview.
#include <memory>
#include <string>

#include "platform/gdiplus/imaging/Bitmap.h"

std::unique_ptr<Gdiplus::DeviceBitmap> GetPreviewBitmapFromFile(const std::wstring& path);
// The preview of a single-file document's text.
std::unique_ptr<Gdiplus::DeviceBitmap> GetPreviewBitmapFromString(std::string text);
