// The layout item stream of the form library and of the screen libraries.
#pragma once
#include "kevdata/layout.h"
#include "kevdata/source_model.h"

namespace kevdata {

// The stream of one layout, ended by '~'. Pages missing between the first and
// the last (screen libraries number their pages freely) get an empty page
// mark, so that every page's field and text range stays well defined.
Bytes encodeItemStream(const SourceFile& src, const Layout& layout);

// Bytes of the page texts as stored (for the size of the text strings).
Bytes encodeItemText(const LayoutText& t);

}  // namespace kevdata
