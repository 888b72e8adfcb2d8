#pragma once
// The colour matrix that applies an image format to a picture: contrast
// about the middle grey, brightness added, opacity multiplied, and with a
// recolour colour a grey picture tinted with 40 % of that colour. Drawing
// and the exporters' copies of adjusted pictures use the same matrix.
#include "model/render/ImageFormat.h"
#include "platform/gdiplus/imaging/ImageAttributes.h"

Gdiplus::ColorMatrix ImageColorMatrix(const ImageFormat& format);
