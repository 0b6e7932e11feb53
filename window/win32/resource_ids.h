// Numbers of the resources compiled into the program: shared by resources.rc and the code.
#pragma once

// The grid icon comes first, so that it is also the icon of the program file.
#define SUDOKU_IDI_GRID 1
#define SUDOKU_IDB_PICTURE 2
