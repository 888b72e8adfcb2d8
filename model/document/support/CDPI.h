#pragma once
// The screen's logical resolution and the scaling it asks of pixel sizes laid
// out at 96 DPI. The resolution is read lazily, once, from the platform layer;
// Invalidate makes the next call read it again (after a display change).

struct CRect;

class CDPI {
 public:
  CDPI() = default;

  float GetDevScale();
  int GetDPIX();
  int GetDPIY();

  int ScaleX(int x);
  int ScaleY(int y);
  int UnscaleX(int x);
  int UnscaleY(int y);
  int ScaledScreenWidth();
  int ScaledScreenHeight();
  void ScaleRect(CRect& rect);
  bool IsResolutionAtLeast(int cx, int cy);
  int PointsToPixels(int points);

  void Invalidate() { m_bInitialized = false; }

 private:
  void _Init();
  // Only the screen width (0) and height (1) are known system metrics here.
  int _ScaledSystemMetricX(int index);
  int _ScaledSystemMetricY(int index);

  float m_fScale = 1.0f;
  bool m_bInitialized = false;
  int m_nDPIX = 96;
  int m_nDPIY = 96;
};

// The one shared instance.
CDPI& GetDPI();
