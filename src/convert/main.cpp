// KEV91CV: converts prior-year return files into this year's.
#include "convert/converter_program.h"

int main(int argc, char** argv) { convert::runConverter(argc, argv); }
