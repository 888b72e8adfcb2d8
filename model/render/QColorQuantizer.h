#pragma once
// Reduces a picture to an 8-bit indexed bitmap for GIF output, either onto
// the fixed 6 x 6 x 6 web-safe colour cube or onto a palette of at most a
// given number of colours chosen by an octree.
//
// The octree (Gervautz and Purgathofer) files every pixel under the bits of
// its red, green and blue, most significant first, so that each level
// splits the colour cube in eight; whenever there are more leaves than
// colours, the deepest internal node with the fewest pixels is folded into
// one leaf holding the average of its children. Each leaf then gives one
// palette entry.
//
// The same work can run on a worker thread, which hands the finished bitmap
// to a callback. The quantizer owns its worker: destroying it stops and
// joins a running one, and a quantizer cannot be copied.
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/gdiplus/drawing/Color.h"

namespace Gdiplus {
class Bitmap;
class Image;
}  // namespace Gdiplus

class QColorQuantizer {
 public:
  enum Mode : int {
    eWebSafe = 0,  // the 216-colour cube of the default halftone palette
    eOctree = 1,
  };
  static constexpr unsigned kMinColors = 8;
  static constexpr unsigned kMaxColors = 256;

  // Receives the bitmap of a finished background run, on the worker's
  // thread; a program hands it on to its user-interface thread.
  using ResultHandler = std::function<void(std::unique_ptr<Gdiplus::Bitmap>)>;

  QColorQuantizer() = default;
  QColorQuantizer(const QColorQuantizer&) = delete;
  QColorQuantizer& operator=(const QColorQuantizer&) = delete;
  virtual ~QColorQuantizer();

  // The reduction on the calling thread: a new 8-bit indexed bitmap of the
  // image's size, or null for an unknown mode, an octree budget outside 8 to
  // 256, a picture that cannot be read or a run that was stopped.
  std::unique_ptr<Gdiplus::Bitmap> GetQuantized(Gdiplus::Image* image, Mode mode, unsigned colors);

  // Ends a running job first, then starts the same work on a worker. The
  // image must stay unchanged until the handler ran or Stop returned; a
  // stopped run calls no handler.
  void MakeQuantized(Gdiplus::Image* image, Mode mode, ResultHandler handler, unsigned colors);
  // Asks a running worker to end and waits until it has; returns at once
  // when none runs.
  void Stop();
  bool IsCalculating() const { return m_running; }

 protected:
  void Notify(std::unique_ptr<Gdiplus::Bitmap> bitmap);
  static void ThreadProc(QColorQuantizer* quantizer);

  // Both read a 24-bit RGB source and write an 8-bit indexed target of the
  // same size; false when a bitmap cannot be locked or the run is stopped.
  bool QuantizeWebSafe(Gdiplus::Bitmap& source, Gdiplus::Bitmap& target);
  bool QuantizeOctree(Gdiplus::Bitmap& source, Gdiplus::Bitmap& target, unsigned colors);

 private:
  bool IsStopped() const { return m_stop; }
  // Replaces the target's palette; set before the indices are written.
  static void SetPalette(Gdiplus::Bitmap& target, const std::vector<Gdiplus::ARGB>& colors, unsigned flags);

  ResultHandler m_handler;
  Gdiplus::Image* m_image = nullptr;
  Mode m_mode = eWebSafe;
  unsigned m_colors = 0;
  std::thread m_thread;
  std::atomic<bool> m_running{false};
  std::atomic<bool> m_stop{false};
};
