#pragma once

namespace velk {

// QApplication adopts the user's locale for the whole C library; the program reads and writes
// numbers with "." whatever that locale is. Call right after the QApplication exists.
void UseDecimalPointForNumbers();

}  // namespace velk
