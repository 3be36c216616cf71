/*
 * Draws character cells, underlines and filled rules through cairo onto a PDF surface, page after
 * page. A successful open must come first: before it, and after close, the drawing calls and
 * endPage do nothing. Coordinates are points from the top left corner of the page, with y growing
 * downward.
 */
#include "print/pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>

namespace print {
namespace {

constexpr const char* kFontFamily = "DejaVu Sans Mono";
// DejaVu Sans Mono advances 1233/2048 of an em per character.
constexpr double kAdvancePerEm = 1233.0 / 2048.0;
constexpr double kUnderlineBelow = 1.5;
constexpr double kUnderlineWidth = 0.6;

// Encodes one character up to U+FFFF in one to three bytes: U+2500 becomes E2 94 80.
std::string utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out.push_back(char(c));
  } else if (c < 0x800) {
    out.push_back(char(0xC0 | (c >> 6)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else {
    out.push_back(char(0xE0 | (c >> 12)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  }
  return out;
}

}  // namespace

struct PdfWriter::Surface {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  bool drawn = false;
};

PdfWriter::PdfWriter() = default;
// Defined here because unique_ptr can delete a Surface only where the type is complete. The result
// of close is dropped, so a caller who must know whether the file was completed calls close
// itself.
PdfWriter::~PdfWriter() { close(); }

bool PdfWriter::open(const std::string& hostPath) {
  close();
  auto s = std::make_unique<Surface>();
  s->surface = cairo_pdf_surface_create(hostPath.c_str(), kPageWidth, kPageHeight);
  if (cairo_surface_status(s->surface) != CAIRO_STATUS_SUCCESS) {
    // cairo hands back a surface object even when creation fails, and it has to be released too.
    cairo_surface_destroy(s->surface);
    return false;
  }
  s->cr = cairo_create(s->surface);
  cairo_set_source_rgb(s->cr, 0, 0, 0);
  surface_ = std::move(s);
  return true;
}

bool PdfWriter::isOpen() const { return surface_ != nullptr; }

void PdfWriter::drawCharacter(double x, double baseline, double width, double height, char32_t ch, bool bold) {
  if (!surface_ || ch == U' ' || ch == 0x00A0) return;
  cairo_t* cr = surface_->cr;
  cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_matrix_t m;
  // Width and height scale separately, so that one advance fills the cell exactly: a cell 7.2
  // points wide gives 7.2 / 0.602, about 11.96 points per em across, whatever the letter height.
  cairo_matrix_init_scale(&m, width / kAdvancePerEm, height);
  cairo_set_font_matrix(cr, &m);
  cairo_move_to(cr, x, baseline);
  cairo_show_text(cr, utf8(ch).c_str());
  surface_->drawn = true;
}

void PdfWriter::drawUnderline(double x, double baseline, double width) {
  if (!surface_) return;
  cairo_t* cr = surface_->cr;
  cairo_set_line_width(cr, kUnderlineWidth);
  cairo_move_to(cr, x, baseline + kUnderlineBelow);
  cairo_line_to(cr, x + width, baseline + kUnderlineBelow);
  cairo_stroke(cr);
  surface_->drawn = true;
}

void PdfWriter::fillRectangle(double x, double top, double width, double height) {
  if (!surface_ || width <= 0 || height <= 0) return;
  cairo_t* cr = surface_->cr;
  cairo_rectangle(cr, x, top, width, height);
  cairo_fill(cr);
  surface_->drawn = true;
}

void PdfWriter::endPage() {
  if (!surface_) return;
  cairo_show_page(surface_->cr);
  surface_->drawn = false;
}

bool PdfWriter::close() {
  if (!surface_) return true;
  cairo_destroy(surface_->cr);
  cairo_surface_finish(surface_->surface);
  // Finishing writes out the rest of the file, so the status is read after it, and before the
  // surface is released.
  const bool ok = cairo_surface_status(surface_->surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface_->surface);
  surface_.reset();
  return ok;
}

}  // namespace print
