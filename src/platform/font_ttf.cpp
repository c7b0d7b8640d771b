// Fonts through SDL_ttf: glyphs rendered once into atlas pages that every font shares (text
// of several sizes then draws from one texture), then drawn as sprites through the batch.
#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/atlas_packer.h"
#include "platform/backend.h"
#include "platform/debug_text.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/glyph_host.h"
#include "platform/memory_use.h"
#include "platform/text_lookup.h"

namespace plat {
namespace {

constexpr int kGlyphPage = 1024;
constexpr int kGlyphPad = 1;

struct Glyph {
  Image image;
  int advance = 0;
};

struct FontRec {
  uint32_t id = 0;
  int size = 0;
  int lift = 0;  // pixels from the top of a rendered glyph down to the top of the text's cell
  TTF_Font* ttf = nullptr;
  std::unordered_map<char32_t, Glyph> glyphs;
};

// A page of glyphs: a texture of the cache's own, or room an atlas page keeps for them.
struct GlyphPage {
  uint32_t tex = 0;
  int x = 0, y = 0;  // where the room starts in its texture
  bool own = true;
  detail::AtlasPacker packer{kGlyphPage, kGlyphPage, kGlyphPad};
};

std::vector<std::unique_ptr<FontRec>> g_fonts;
std::vector<GlyphPage> g_glyphPages;  // the last one takes new glyphs
uint32_t g_nextId = 1;
bool g_ttfReady = false;

FontRec* Find(Font f) {
  for (auto& r : g_fonts)
    if (r->id == f.id) return r.get();
  return nullptr;
}

// Decodes one UTF-8 sequence; malformed bytes read as U+FFFD one byte at a time.
char32_t NextCodepoint(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + size_t(len) > s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < len; ++k) {
    unsigned char cc = static_cast<unsigned char>(s[i + size_t(k)]);
    if ((cc >> 6) != 2) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += size_t(len);
  return cp;
}

// Drops every cached glyph and the cache's own pages; glyphs render again when next drawn.
void DropGlyphs() {
  for (auto& f : g_fonts) f->glyphs.clear();
  for (const GlyphPage& p : g_glyphPages)
    if (p.own) detail::FreeTexture(p.tex);
  g_glyphPages.clear();
}

Image PlaceGlyph(SDL_Surface* rgba) {
  int w = rgba->w, h = rgba->h;
  if (!detail::AtlasPacker(kGlyphPage, kGlyphPage, kGlyphPad).Fits(w, h)) return {};
  int cx = 0, cy = 0;
  if (g_glyphPages.empty() || !g_glyphPages.back().packer.Take(w, h, cx, cy)) {
    g_glyphPages.push_back(GlyphPage{detail::NewTexture(kGlyphPage, kGlyphPage, false)});
    g_glyphPages.back().packer.Take(w, h, cx, cy);
  }
  const GlyphPage& page = g_glyphPages.back();
  cx += page.x;
  cy += page.y;
  std::vector<uint8_t> px(size_t(w) * h * 4);
  for (int y = 0; y < h; ++y)
    std::memcpy(&px[size_t(y) * w * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, size_t(w) * 4);
  detail::UploadTexture(page.tex, cx, cy, w, h, px.data());
  return Image{page.tex, uint16_t(cx), uint16_t(cy), uint16_t(w), uint16_t(h)};
}

const Glyph& GlyphOf(FontRec& f, char32_t cp) {
  auto it = f.glyphs.find(cp);
  if (it != f.glyphs.end()) return it->second;
  Glyph g;
  int minx, maxx, miny, maxy, adv;
  if (TTF_GlyphMetrics32(f.ttf, Uint32(cp), &minx, &maxx, &miny, &maxy, &adv) == 0) g.advance = adv;
  if (cp != ' ' && cp != 0x3000) {
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f.ttf, Uint32(cp), SDL_Color{255, 255, 255, 255});
    if (s) {
      SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      if (conv) {
        g.image = PlaceGlyph(conv);
        SDL_FreeSurface(conv);
      }
      SDL_FreeSurface(s);
    }
  }
  return f.glyphs.emplace(cp, g).first->second;
}

// The top of the font's em box above the baseline, as a share of the em (the typographic
// ascender); 0 when the font does not say.
double EmAscentShare(const std::string& path) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) return 0;
  double share = 0;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path.c_str(), 0, &face) == 0) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && face->units_per_EM > 0 && os2->sTypoAscender > 0 && os2->sTypoAscender < face->units_per_EM)
      share = double(os2->sTypoAscender) / face->units_per_EM;
    FT_Done_Face(face);
  }
  FT_Done_FreeType(lib);
  return share;
}

// A rendered glyph is as tall as the font's line (ascent plus descent), which is taller than
// the size, so placed as it is the text sits well below where a layout puts it. Callers treat
// a text as a cell `size` pixels tall from its y: the baseline goes where the font puts it in
// its em box (or, for a font without one, where its ascent-to-descent split falls), and
// glyphs are lifted by the difference.
int CellLift(TTF_Font* ttf, int size, double emAscentShare) {
  int ascent = TTF_FontAscent(ttf), descent = TTF_FontDescent(ttf);
  if (ascent <= 0 || ascent - descent <= 0) return 0;
  double share = emAscentShare > 0 ? emAscentShare : double(ascent) / (ascent - descent);
  return ascent - int(std::lround(size * share));
}

// Width of a character when no font is open (the null back end): half a cell for ASCII.
int ApproxAdvance(char32_t cp, int size) { return cp < 0x80 ? size / 2 : size; }

}  // namespace

Font CreateFont(const std::string& dataPath, int size) {
  auto rec = std::make_unique<FontRec>();
  rec->size = size;
  if (detail::GLActive()) {
    if (!g_ttfReady) g_ttfReady = TTF_Init() == 0;
    std::string real = ResolveDataPath(dataPath);
    if (!g_ttfReady) return {};
    if (real.empty()) {
      DebugLineOnce("font " + dataPath + " is missing");
      return {};
    }
    rec->ttf = TTF_OpenFontIndex(real.c_str(), size, 0);
    if (!rec->ttf) {
      DebugLineOnce("font " + dataPath + " is damaged");
      return {};
    }
    TTF_SetFontHinting(rec->ttf, TTF_HINTING_LIGHT);
    rec->lift = CellLift(rec->ttf, size, EmAscentShare(real));
  } else if (ResolveDataPath(dataPath).empty()) {
    DebugLineOnce("font " + dataPath + " is missing");
    return {};
  }
  rec->id = g_nextId++;
  Font f{rec->id};
  g_fonts.push_back(std::move(rec));
  return f;
}

void DeleteAllFonts() {
  DropGlyphs();
  for (auto& r : g_fonts)
    if (r->ttf) TTF_CloseFont(r->ttf);
  g_fonts.clear();
}

void detail::HostGlyphs(uint32_t tex, int x, int y, int w, int h) {
  DropGlyphs();
  // The room's own white block corner stays unused: glyphs never sample it.
  g_glyphPages.push_back(GlyphPage{tex, x, y, false, AtlasPacker(w, h, kGlyphPad)});
}

void detail::ForgetGlyphsOn(uint32_t tex) {
  for (const GlyphPage& p : g_glyphPages)
    if (p.tex == tex) {
      DropGlyphs();
      return;
    }
}

void DrawString(double x, double y, std::string_view text, uint32_t colour, Font font) {
  FontRec* f = Find(font);
  if (!f || !f->ttf || !DrawingEnabled()) return;
  text = LookUpText(text);
  double pen = x, top = y - f->lift;
  for (size_t i = 0; i < text.size();) {
    char32_t cp = NextCodepoint(text, i);
    if (cp == '\n') continue;
    const Glyph& g = GlyphOf(*f, cp);
    if (g.image.valid()) detail::DrawTinted(pen, top, g.image, colour);
    pen += g.advance;
  }
  NoteDrawnText({text, x, y, int(pen - x), f->size});
}

int StringWidth(std::string_view text, Font font) {
  FontRec* f = Find(font);
  if (!f) return 0;
  text = LookUpText(text);
  int w = 0;
  for (size_t i = 0; i < text.size();) {
    char32_t cp = NextCodepoint(text, i);
    if (f->ttf) {
      int minx, maxx, miny, maxy, adv = 0;
      if (TTF_GlyphMetrics32(f->ttf, Uint32(cp), &minx, &maxx, &miny, &maxy, &adv) == 0) w += adv;
    } else {
      w += ApproxAdvance(cp, f->size);
    }
  }
  return w;
}

HeldBytes GlyphPageUse() {
  HeldBytes held;
  for (const GlyphPage& p : g_glyphPages)
    if (p.own) {
      ++held.count;
      held.bytes += (long long)kGlyphPage * kGlyphPage * 4;
    }
  return held;
}

int FontSize(Font font) {
  FontRec* f = Find(font);
  return f ? f->size : 0;
}

}  // namespace plat
