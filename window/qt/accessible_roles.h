// The roles a screen reader needs that Qt's widgets do not give: the window as a frame with its
// title, and the announcer as a notification.
#pragma once

namespace sudoku::qt {

// Installs them into Qt's accessibility, once; call before the window is first read.
void InstallAccessibleRoles();

}  // namespace sudoku::qt
