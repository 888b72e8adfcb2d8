#pragma once
// A picture item's picture together with the bytes of the file it came
// from. Documents store pictures as whole files, and the bytes read are
// written back unchanged, so a picture survives any number of loads and
// saves exactly, whatever the decoders and encoders here would make of it.
// Bytes that do not decode are kept too: the item then shows nothing but
// loses nothing when it is saved again.
//
// Copies share one stored picture (items copied without a deep copy show
// one bitmap); the last owner releases it. The kept bytes describe the
// picture as it was read: whoever changes the pixels installs a new
// picture instead of drawing into the shared one.
#include <memory>
#include <string>
#include <utility>

template <class Picture>
class SharedPicture {
 public:
  SharedPicture() = default;
  // Takes the picture over (null when the bytes did not decode) with the
  // file bytes it came from (empty for a picture made by the program).
  explicit SharedPicture(std::unique_ptr<Picture> picture, std::string fileBytes = {})
      : m_stored(std::make_shared<const Stored>(Stored{std::move(picture), std::move(fileBytes)})) {}

  // Null without a picture, also while undecodable bytes are kept.
  Picture* Get() const { return m_stored ? m_stored->picture.get() : nullptr; }
  // The bytes of the file the picture came from; empty when none.
  const std::string& FileBytes() const { return m_stored ? m_stored->fileBytes : Empty(); }
  bool IsEmpty() const { return !Get() && FileBytes().empty(); }
  // A stored picture of its own: the picture cloned, the bytes copied.
  SharedPicture DeepCopy() const {
    if (!m_stored) return {};
    std::unique_ptr<Picture> copy(m_stored->picture ? m_stored->picture->Clone() : nullptr);
    return SharedPicture(std::move(copy), m_stored->fileBytes);
  }
  void Reset() { m_stored.reset(); }

 private:
  struct Stored {
    std::unique_ptr<Picture> picture;
    std::string fileBytes;
  };

  static const std::string& Empty() {
    static const std::string empty;
    return empty;
  }

  std::shared_ptr<const Stored> m_stored;
};
