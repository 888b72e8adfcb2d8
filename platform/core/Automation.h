#pragma once
// Automation of other programs by their ProgIDs ("Visio.Application",
// "Excel.Application"). No automation server exists on this system, so
// every ProgID answers as an uninstalled program does on Windows: "class
// not registered", with no object handed out. Callers keep their own
// handling of that case, which is the path that runs here.
#include <cstdint>
#include <string>

using HRESULT = long;

// Windows' result code for a ProgID that names no registered class, with
// its 32-bit sign, so that a failed result is negative as callers test it.
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<int32_t>(0x80040154U);

// The automation interface of an object; none is ever created here.
class IDispatch;

// Clears *dispatch and returns the failure of the class look-up.
[[nodiscard]] HRESULT CreateDispatchByProgID(IDispatch** dispatch, const std::wstring& progId);
