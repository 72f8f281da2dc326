#include "toolkit/BusyCount.h"

namespace toolkit {

int32_t busyCount(int32_t bound)
{
    // volatile: every step is a real load and store, so the optimiser can
    // neither drop the loop nor fold it into one addition.
    volatile int32_t counter = 0;
    while (counter <= bound)
        counter = counter + 1;
    return counter;
}

}  // namespace toolkit
