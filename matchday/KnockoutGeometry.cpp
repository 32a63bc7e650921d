/*
 * Numbers the bracket's columns from 0: the quarter-finals (8) are column 1 after a last-16 round
 * and column 0 without one.
 */
#include "matchday/KnockoutGeometry.h"

int KnockoutGeometry::column(int stage, bool with16) {
    const int shift = with16 ? 0 : -1;
    switch (stage) {
        case 16:
            return 0;
        case 8:
            return 1 + shift;
        case 4:
            return 2 + shift;
        default:
            return 3 + shift;  // the final and the third-place match
    }
}
