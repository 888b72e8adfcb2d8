#pragma once
// How the shape-data and geometry rows of an item show lengths: in the
// page's unit (feet and inches for the imperial units) at the page's
// precision, and at the page's drawing scale when the document asks for
// scaled lengths.
#include <optional>
#include <string>

class DGPage;

struct ShapeLengthFormat {
  // The number format the rows show lengths in.
  std::wstring code;
  // The unit a typed number without a unit of its own is read in.
  std::string parseUnit;
  // Shown length = model length × scale.
  float scale = 1.0f;

  static ShapeLengthFormat Of(const DGPage& page);

  // The model length as the rows show it.
  std::wstring Show(double length) const;
  // The typed text as a model length; nothing for a text without a digit
  // (the number readers would take it for zero) or a length that is not
  // finite.
  std::optional<double> Read(const std::wstring& text) const;
};

// Whether the text holds a digit: a number of any kind needs one.
bool HoldsDigit(const std::wstring& text);
