#include "core/StandardDescriptors.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

void holdClosedStandardDescriptors(ClosedDescriptors held)
{
#ifdef Q_OS_UNIX
    // open() takes the lowest free descriptor, so going upwards each lands on the one it fills.
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        const bool reading = descriptor == 0;
        if (::fcntl(descriptor, F_GETFD) == -1 && errno == EBADF)
            ::open("/dev/null",
                   reading == (held == ClosedDescriptors::Silent) ? O_RDONLY : O_WRONLY);
    }
#else
    Q_UNUSED(held);
#endif
}
