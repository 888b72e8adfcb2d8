#pragma once

// The page's connection records name the parts they join by number; these
// are a connector's two ends.
namespace VsdxConnectParts {

inline constexpr int kBeginPart = 9;
inline constexpr int kEndPart = 12;

}  // namespace VsdxConnectParts
