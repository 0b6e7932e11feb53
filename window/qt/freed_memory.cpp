// Returns the heap's freed memory to the system once the event under way has run to its end.
#include "window/qt/freed_memory.h"

#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace sudoku::qt {

void ReturnFreedMemorySoon() {
#if defined(__GLIBC__)
  // glibc keeps freed memory in its free lists for the next allocation; after a long text is
  // gone that is tens of megabytes that nothing will ask for again soon.
  static bool pending = false;
  if (pending) return;
  pending = true;
  QTimer::singleShot(0, [] {
    pending = false;
    malloc_trim(0);
  });
#endif
}

}  // namespace sudoku::qt
