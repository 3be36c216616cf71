// The three set-up screens: fill-in screens of SCREEN3.S91 whose fields are
// bound to the option values, which change in memory at once.
#pragma once

namespace frame {

// Binds screen field `index` of the library in use to a text option of
// `capacity` bytes (its terminator included), cut to what the field shows.
void bindTextField(int index, char* option, int capacity);

// Runs a bound fill-in page inside the common frame until Esc or F10; any
// other key that ends the page shows the function-key help.
void runFillInFrame(int page);

// Page 3: the directories, the entry options and the return directory's
// options. Afterwards the work file follows a changed work directory and the
// work-file mode is derived again.
void editDirectories();

// Page 4: the ten colour numbers; afterwards the attributes are derived again.
void editColours();

// Page 5: the paid-preparer fields 1 to 11.
void editPreparer();

// Moves the work file into the present workDir: an existing work file is
// copied there with its contents and the old one deleted; an open one stays
// open at its new place. The work-file path follows. 1 moved (or nothing to
// move), 0 the new file could not be made (message shown; the old one stays).
int moveWorkFile();

}  // namespace frame
