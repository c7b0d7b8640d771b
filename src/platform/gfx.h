// 2D drawing: images cut into atlas cells, one sprite batch, blend modes, off-screen targets.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// A cell of an atlas texture. tex 0 is the invalid handle: drawing it shows nothing.
struct Image {
  uint32_t tex = 0;
  uint16_t x = 0, y = 0, w = 0, h = 0;
  // The part of the cell that holds its visible texels, with a transparent texel around
  // them for filtering: drawing covers only that part (transparent texels change nothing
  // in any blend). partW 0: the whole cell.
  uint16_t partX = 0, partY = 0, partW = 0, partH = 0;
  bool valid() const { return tex != 0; }
  bool operator==(const Image&) const = default;
};

// Blend mode numbers as the game stores them in its objects.
enum BlendMode : int {
  kBlendNone = 0,
  kBlendAlpha = 1,
  kBlendAdd = 2,
  kBlendSub = 3,
  kBlendInvert = 4,  // destination-inverting, weighted by the parameter
  kBlendPetal = 9,   // darkens the destination by the picture (the menu backdrop's petals)
};

constexpr uint32_t Rgb(int r, int g, int b) {
  return (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255);
}

// Loads a whole picture; invalid when the file is missing or not a picture.
Image LoadImage(const std::string& dataPath);
// Cuts a picture into `total` cells of w x h, `cols` per row, row-major. Cells the file
// lacks, and every cell of a file that cannot be read, are invalid. Returns false then.
bool LoadDivImage(const std::string& dataPath, int total, int cols, int rows, int w, int h,
                  std::vector<Image>& out);
// A picture from RGBA pixels (top row first), packed like a loaded one.
Image MakeImage(int w, int h, const uint8_t* rgba);
// Pictures a screen loads for itself: loads made while a group is selected go into pages
// of that group, freed together. Group 0 (the default) holds everything else.
uint32_t NewImageGroup();
void SetImageGroup(uint32_t group);
void ReleaseImageGroup(uint32_t group);
// A fresh group released with its last owner (a shared pointer to it travels with the copies
// of the event or the boss that loaded the pictures).
struct OwnedImageGroup {
  OwnedImageGroup() : group(NewImageGroup()) {}
  ~OwnedImageGroup() { ReleaseImageGroup(group); }
  OwnedImageGroup(const OwnedImageGroup&) = delete;
  OwnedImageGroup& operator=(const OwnedImageGroup&) = delete;
  uint32_t group;
};
// Drops every loaded picture; every Image made before is then invalid to draw.
void ReleaseAllImages();

void SetBlend(int mode, int param);
void SetBright(int r, int g, int b);
void SetClip(int x1, int y1, int x2, int y2);  // right and bottom exclusive
void ResetClip();

// Top-left at (x, y), unscaled.
void DrawImage(double x, double y, Image image, bool trans);
// Centred at (x, y), scaled, rotated by `angle` radians.
void DrawRota(double x, double y, double scale, double angle, Image image, bool trans);
// The pivot (cx, cy) of the picture placed at (x, y), separate scales, rotated about the pivot.
void DrawRotaPivot(double x, double y, double cx, double cy, double sx, double sy, double angle,
                   Image image, bool trans);
// The picture stretched over the rectangle (x1, y1)-(x2, y2).
void DrawStretch(double x1, double y1, double x2, double y2, Image image, bool trans);
void DrawBox(double x1, double y1, double x2, double y2, uint32_t colour, bool fill);
void DrawCircle(double x, double y, double r, uint32_t colour, bool fill);
void DrawLine(double x1, double y1, double x2, double y2, uint32_t colour, double thickness);

// Off-screen pictures usable as draw targets and as images.
struct Screen {
  uint32_t id = 0;
  Image image;
  uint32_t serial = 0;  // tells this screen from a later one given the same id
  bool valid() const { return id != 0; }
};
Screen MakeScreen(int w, int h, bool alpha);
void DeleteScreen(Screen& screen);
// Whether the screen still exists: a restart of the back end drops every screen.
bool ScreenAlive(const Screen& screen);
// Copies the screen onto the current draw target at its top-left corner, pixel for pixel,
// replacing what was there: no blend, clip or brightness (a picture drawn once and shown
// every frame, at the cost of a copy).
void CopyScreen(const Screen& screen);
// nullptr selects the game picture.
void SetDrawScreen(const Screen* screen);
void ClearDrawScreen(uint32_t colour, int alpha);
// The same within the current clip only.
void ClearDrawScreenClip(uint32_t colour, int alpha);

// Writes the game picture as drawn so far this frame.
bool SaveScreenPng(const std::string& path);
// Reads back the game picture (RGBA, top row first); false on the null back end.
bool ReadScreenPixels(std::vector<uint8_t>& rgba);

// The simulator draws only the frames it captures: drawing never changes game state.
void SetDrawingEnabled(bool on);
bool DrawingEnabled();
// Whether what is drawn can ever be seen: false on the null back end (unless its batch
// records for a benchmark), whatever SetDrawingEnabled says.
bool BackEndDraws();

// Every GL draw call (2D batches, 3D draws, the final blit), the texture binds that change
// the texture drawn from, and the quads the sprite batch took.
struct DrawStats {
  int drawCalls = 0;
  int textureBinds = 0;
  int quads = 0;
};
// Counts since the last Present (or the last reset).
DrawStats FrameDrawStats();
// The whole of the frame the last Present showed through GL, its final blit included.
DrawStats PresentedFrameDrawStats();
void ResetDrawStats();
// Runs the sprite batch on the null back end without a GPU, counting what it would send
// (the batch's own cost, measured apart from any driver).
void SetBatchRecordOnly(bool on);
// Sends what the batch holds to the GPU (tests and benchmarks; Present does it itself).
void FlushDrawing();
// Waits until the GPU has drawn everything sent so far, so that a benchmark's frame time
// holds the rasteriser's work (a software rasteriser fills pixels long after the calls).
void FinishDrawing();

}  // namespace plat
