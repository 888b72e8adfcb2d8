#pragma once
// The encoder parameter list of one long value, the form the JPEG quality
// and the multi-frame TIFF save flags take.
#include "platform/gdiplus/imaging/ImagingTypes.h"

namespace Gdiplus {

// The value stays the caller's and must outlive the save that reads it.
inline EncoderParameters OneLongParameter(const GUID& category, long* value) {
  EncoderParameters parameters;
  parameters.Count = 1;
  parameters.Parameter[0].Guid = category;
  parameters.Parameter[0].Type = EncoderParameterValueTypeLong;
  parameters.Parameter[0].NumberOfValues = 1;
  parameters.Parameter[0].Value = value;
  return parameters;
}

}  // namespace Gdiplus
