#pragma once
// A dancing-links node. The solver keeps all nodes in one flat array, so the
// links are indices into it: index 0 is the root, 1..N the column headers.

struct Node {
    int size = 0;    // column header: nodes now linked in its column; 0 elsewhere
    int row = 0;     // label of the input row (1-based row number in DLX); 0 for root, headers
    int col = 0;     // 1-based column; 0 for the root
    int up = 0;
    int down = 0;
    int left = 0;
    int right = 0;
    int header = 0;  // the column header of a matrix node
};
