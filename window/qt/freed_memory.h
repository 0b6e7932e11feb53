// Hands the heap's freed memory back to the system after a long text has gone.
#pragma once

namespace sudoku::qt {

// Once the event under way has run to its end, returns to the system what the C library keeps
// of freed memory, where it is glibc (malloc_trim); elsewhere does nothing. Several calls before
// then return it once. Costs a walk of the heap: call it after a large shrink only.
void ReturnFreedMemorySoon();

}  // namespace sudoku::qt
