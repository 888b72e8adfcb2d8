/*
 * Gives identifiers their comparison and the image-format and encoder-parameter identifiers their
 * values, which other code compares against to choose a decoder or find a parameter.
 */
#include "platform/gdiplus/imaging/ImagingTypes.h"

#include <algorithm>

namespace Gdiplus {

bool GUID::operator==(const GUID& other) const {
  return Data1 == other.Data1 && Data2 == other.Data2 && Data3 == other.Data3 &&
         std::equal(Data4, Data4 + 8, other.Data4);
}

namespace {

// The image formats share one identifier family and differ in the first word.
constexpr GUID ImageFormatGuid(uint32_t data1) {
  return GUID{data1, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
}

}  // namespace

// These are initialised from constant expressions, so they are ready before any dynamic
// initialiser runs. The encoder table in ImageEncoders.cpp copies several of them at start-up and
// would otherwise depend on the order of initialisation between files.
const GUID ImageFormatUndefined = ImageFormatGuid(0xb96b3ca9);
const GUID ImageFormatMemoryBMP = ImageFormatGuid(0xb96b3caa);
const GUID ImageFormatBMP = ImageFormatGuid(0xb96b3cab);
const GUID ImageFormatEMF = ImageFormatGuid(0xb96b3cac);
const GUID ImageFormatWMF = ImageFormatGuid(0xb96b3cad);
const GUID ImageFormatJPEG = ImageFormatGuid(0xb96b3cae);
const GUID ImageFormatPNG = ImageFormatGuid(0xb96b3caf);
const GUID ImageFormatGIF = ImageFormatGuid(0xb96b3cb0);
const GUID ImageFormatTIFF = ImageFormatGuid(0xb96b3cb1);
const GUID ImageFormatEXIF = ImageFormatGuid(0xb96b3cb2);
// The first word jumps from b2 to b5 here, so it cannot be derived by counting.
const GUID ImageFormatIcon = ImageFormatGuid(0xb96b3cb5);

const GUID EncoderQuality = {0x1d5be4b5, 0xfa4a, 0x452d, {0x9c, 0xdd, 0x5d, 0xb3, 0x51, 0x05, 0xe7, 0xeb}};
const GUID EncoderSaveFlag = {0x292266fc, 0xac40, 0x47bf, {0x8c, 0xfc, 0xa8, 0x5b, 0x89, 0xa6, 0x55, 0xde}};

}  // namespace Gdiplus
