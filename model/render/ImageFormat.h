#pragma once
// The picture adjustments of an image item: brightness, contrast,
// recolouring mode and opacity. The image items and the picture format page
// give the values their meaning.
#include <rapidxml/rapidxml.hpp>

class ImageFormat {
 public:
  static constexpr int kNoRecolor = -1;
  static constexpr int kOpaque = 255;

  // Brightness and contrast 0, no recolouring, opaque.
  ImageFormat() = default;
  void Reset() { *this = ImageFormat(); }
  bool operator==(const ImageFormat& other) const = default;

  // "ImageFormat" with "Brightness", "Contrast", "Recolor" and
  // "Transparency"; nothing without a parent in a document.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  // Reads the "ImageFormat" element itself; a missing, empty or unreadable
  // value keeps its field. False only for a null element.
  bool Parse(const rapidxml::xml_node<>* element);

  int m_brightness = 0;
  int m_contrast = 0;
  int m_recolor = kNoRecolor;
  int m_transparency = kOpaque;
};
