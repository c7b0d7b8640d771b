#include "platform/atlas_packer.h"

#include <algorithm>

namespace plat::detail {

AtlasPacker::AtlasPacker(int maxW, int maxH, int pad) : maxW_(maxW), maxH_(maxH), pad_(pad) {
  spans_.push_back({0, kWhiteBlock, kWhiteBlock});
  if (maxW > kWhiteBlock) spans_.push_back({kWhiteBlock, 0, maxW - kWhiteBlock});
}

int AtlasPacker::RestingTop(size_t i, int w) const {
  int x0 = spans_[i].x;
  if (x0 + w > maxW_) return -1;
  int top = 0;
  for (size_t j = i; j < spans_.size() && spans_[j].x < x0 + w; ++j) top = std::max(top, spans_[j].top);
  return top;
}

void AtlasPacker::Raise(int x, int w, int top) {
  std::vector<Span> next;
  next.reserve(spans_.size() + 2);
  bool placed = false;
  for (const Span& s : spans_) {
    int end = s.x + s.w;
    if (end <= x || s.x >= x + w) {
      if (!placed && s.x >= x + w) {
        next.push_back({x, top, w});
        placed = true;
      }
      next.push_back(s);
      continue;
    }
    if (s.x < x) next.push_back({s.x, s.top, x - s.x});
    if (!placed) {
      next.push_back({x, top, w});
      placed = true;
    }
    if (end > x + w) next.push_back({x + w, s.top, end - (x + w)});
  }
  if (!placed) next.push_back({x, top, w});
  spans_.clear();
  for (const Span& s : next) {
    if (!spans_.empty() && spans_.back().top == s.top) spans_.back().w += s.w;
    else spans_.push_back(s);
  }
}

bool AtlasPacker::Take(int w, int h, int& x, int& y) {
  if (w <= 0 || h <= 0) return false;
  const int bw = w + 2 * pad_, bh = h + 2 * pad_;
  size_t best = spans_.size();
  int bestTop = 0;
  for (size_t i = 0; i < spans_.size(); ++i) {
    int top = RestingTop(i, bw);
    if (top < 0 || top + bh > maxH_) continue;
    // Lowest resting place first, then leftmost: the skyline stays flat.
    if (best == spans_.size() || top < bestTop) {
      best = i;
      bestTop = top;
    }
  }
  if (best == spans_.size()) return false;
  int x0 = spans_[best].x;
  Raise(x0, bw, bestTop + bh);
  usedW_ = std::max(usedW_, x0 + bw);
  usedH_ = std::max(usedH_, bestTop + bh);
  x = x0 + pad_;
  y = bestTop + pad_;
  return true;
}

bool AtlasPacker::Fits(int w, int h) const {
  const int bw = w + 2 * pad_, bh = h + 2 * pad_;
  if (w <= 0 || h <= 0) return false;
  return (bw <= maxW_ - kWhiteBlock && bh <= maxH_) || (bw <= maxW_ && bh + kWhiteBlock <= maxH_);
}

}  // namespace plat::detail
