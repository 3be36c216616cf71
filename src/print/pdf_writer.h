// Pages of a PDF file drawn in a monospace font on letter-size paper: what
// a print run becomes for a preparer without a dot-matrix printer.
#pragma once
#include <memory>
#include <string>

namespace print {

class PdfWriter {
 public:
  static constexpr double kPageWidth = 612;   // points, 8.5 inches
  static constexpr double kPageHeight = 792;  // 11 inches

  PdfWriter();
  ~PdfWriter();
  PdfWriter(const PdfWriter&) = delete;
  PdfWriter& operator=(const PdfWriter&) = delete;

  // Creates the file at a host path: false when it cannot be made.
  bool open(const std::string& hostPath);
  bool isOpen() const;
  // One character cell: its left edge and text baseline, its width and
  // the height of the letters, in points.
  void drawCharacter(double x, double baseline, double width, double height, char32_t ch, bool bold);
  void drawUnderline(double x, double baseline, double width);
  // A filled rule or box: its top left corner, width and height in points.
  void fillRectangle(double x, double top, double width, double height);
  // The page drawn so far is finished; the next drawing starts a new one.
  void endPage();
  // Everything written; false when the file could not be completed.
  bool close();

 private:
  struct Surface;
  std::unique_ptr<Surface> surface_;
};

}  // namespace print
