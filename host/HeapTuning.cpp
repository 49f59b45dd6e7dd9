#include "HeapTuning.h"

#include <malloc.h>

namespace host {

void returnLargeBlocksToSystem() {
#ifdef M_MMAP_THRESHOLD
    // By default glibc raises its mapping bar to the largest block freed so far (the 20 MB
    // battle sheet), and from then on keeps freed pictures inside each decoding thread's arena
    // and the main heap; decoded again after every lost context, they held a hundred megabytes
    // and more that nothing used. Setting the bars fixes them.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
}

}  // namespace host
