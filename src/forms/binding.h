// Binding the current layout's field descriptors to the places that hold
// their values. The library carries no storage; the binding does.
#pragma once

namespace forms {

// Writes the storage pointer of every descriptor slot of the current form
// tables for form 1..61; nothing for the screen form or numbers above 61.
// Forms 7 and 8 (15 rows of 7 columns, one array per column) and any form
// without a generated binding use the table routine.
void bindForm(int form);

// After a layout is read: a field whose kind and width would carry its value
// past the end of its region (a damaged library) is given harmless storage.
void confineStorage(int form);

}  // namespace forms
