#include "debug/LayoutTour.h"

#include "debug/AutoPlayRun.h"

void LayoutTour::run(AutoPlayRun& run) {
    (void)run;
}
