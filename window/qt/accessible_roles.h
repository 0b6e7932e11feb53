// The roles a screen reader needs that Qt's widgets do not give: the window as a frame with its
// title, the announcer as a notification, and the cells' text as it is.
#pragma once

namespace sudoku::qt {

// Installs them into Qt's accessibility, once; call before the window is first read.
void InstallAccessibleRoles();

}  // namespace sudoku::qt
