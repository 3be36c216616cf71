// Laser style's form images (NAME.HP): the fixed text of a drawn page as
// PCL for an HP printer, sent before the page's data-only section so that
// the data lands on a whole form.
#pragma once
#include <vector>

#include "kevdata/text_codec.h"

namespace kevdata {

// The form image of a page whose picture rows are `rows` (80 code page 437
// cells each). Rows print at the lines of the draft page and cells at its
// columns; runs of dashes or equals signs become drawn rules, box
// characters print from the PC-8 symbol set. The image ends with the
// cursor at the page's first line and a left margin of two columns, so the
// data-only lines that follow (two columns further left in laser style)
// land on the columns the draft gives them.
Bytes laserOverlay(const std::vector<Bytes>& rows);

}  // namespace kevdata
