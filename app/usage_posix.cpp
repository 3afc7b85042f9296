/*
 * Gives the terminal texts for help and version; each line ends with a line break, and the usage
 * fits in 80 columns.
 */
#include "app/usage.h"

// Printed on standard output, for a terminal of 80 columns; each line ends
// with a line break.
const char* VersionText() { return "Dravel03 " DRAVEL03_VERSION "\n"; }

// Tests parse this text. An item line starts with exactly two blanks, then its names, then two or
// more blanks, and the mode items must match the host's modes and the manual page, so keep that
// layout and order when editing.
const char* UsageText() {
  return "Usage: dravel03 MODE\n"
         "\n"
         "Converts temp.txt in the current directory into jwc_temp.txt.\n"
         "\n"
         "Modes:\n"
         "  /G1   turn text records that do not point right (or straight up)\n"
         "  /G2   turn text records that do not point down (or straight right)\n"
         "  /M1   turn each cs record of a msg block where it stands\n"
         "  /M2   mirror each cs record across its reference line, then turn it\n"
         "  /M3   mirror each cs record across its reference line\n"
         "  Under /G1 and /G2, cs records of msg blocks are turned or mirrored\n"
         "  as they lie to their reference line. Any other mode turns nothing.\n"
         "\n"
         "An argument that does not begin with / or - is a document name. With\n"
         "a document name anywhere among the arguments, no conversion runs and\n"
         "no file is touched.\n"
         "\n"
         "Exit status: 0 after a complete conversion, 1 when a file could not\n"
         "be opened, read or written, or memory ran out.\n"
         "\n"
         "  -h, --help, /?   show this text\n"
         "  --version        show the version\n";
}
