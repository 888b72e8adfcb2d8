#pragma once
// The deleter of owning handles to C library objects: std::unique_ptr<T,
// CFree<free_function>> releases the object once on every path out of its
// scope. It names no library, so any layer may use it with the libraries it
// links; the drawing layer's aliases are in platform/gdiplus/CHandles.h.

namespace Platform {

// Calls Free on a handle that is set; as a deleter of std::unique_ptr and
// std::shared_ptr.
template <auto Free>
struct CFree {
  template <class T>
  void operator()(T* handle) const {
    if (handle != nullptr) Free(handle);
  }
};

}  // namespace Platform
