// Which form's tables and values the program works on. Only one form layout
// (besides the screen form's) is current at a time, and the working area
// holds the values of one form type other than the main forms.
#pragma once

namespace forms {

// Points selection() at the form's descriptor and text tables, line links,
// swap size and value block (swapping the block into the working area for
// forms 2..61 other than 37). Form numbers of 62 and above change nothing.
void selectFormStorage(int form);

// Makes the form's layout the current layout: 1 loaded or already current,
// 0 the layout could not be read.
int makeFormCurrent(int form);

}  // namespace forms
