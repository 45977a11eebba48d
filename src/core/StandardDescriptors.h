#pragma once

// Standard input, output and error that were closed (clcr 2>&-) are opened on /dev/null, so that
// no descriptor the program opens later (a file it writes, its connection to the display) takes
// their place and receives what is meant for them. Nothing is done where the system has no such
// descriptors.
enum class ClosedDescriptors {
    // Opened as they are used: what is written to them goes nowhere, reading them finds nothing.
    Silent,
    // Opened the other way round, so that using them still fails as it did while they were
    // closed: a command that cannot tell its warnings must know it.
    StillFailing,
};
void holdClosedStandardDescriptors(ClosedDescriptors held);
