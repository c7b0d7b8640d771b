// Internal to the platform: where cells go in an atlas page. A skyline packer: each cell sits
// as low as the cells already placed allow, so rows of mixed heights leave little unused.
#pragma once
#include <cstddef>
#include <vector>

namespace plat::detail {

class AtlasPacker {
 public:
  // Every page keeps a white block at the origin for untextured shapes.
  static constexpr int kWhiteBlock = 4;

  // A page of at most maxW x maxH; cells keep `pad` transparent pixels on every side so that
  // bilinear sampling never reaches a neighbour.
  AtlasPacker(int maxW, int maxH, int pad);
  // Where a w x h cell goes (its top-left, inside its gutter); false when it does not fit.
  bool Take(int w, int h, int& x, int& y);
  // Whether a cell that size could go onto an empty page.
  bool Fits(int w, int h) const;
  // The part of the page that cells and the white block use: the texture needs no more.
  int UsedWidth() const { return usedW_; }
  int UsedHeight() const { return usedH_; }

 private:
  struct Span {
    int x, top, w;  // the skyline from x to x + w stands at `top`
  };
  // The top a box of width w would rest on at span i; -1 when it runs past the page's edge.
  int RestingTop(size_t i, int w) const;
  void Raise(int x, int w, int top);

  std::vector<Span> spans_;
  int maxW_, maxH_, pad_;
  int usedW_ = kWhiteBlock, usedH_ = kWhiteBlock;
};

}  // namespace plat::detail
