// process.h -- the cores the process may use, a thread that runs below the others, and the
// process's peak memory; one file for each system (process_linux.cpp, process_windows.cpp).
#pragma once

namespace platform {

// The cores this process may run on (a container or taskset may give fewer than the machine has).
unsigned usableCores();
// The calling thread gets only the time the process's other threads leave over.
void runBelowNormal();
// The most memory the process has held resident so far, in KB (its peak working set on Windows).
long peakResidentKb();

}  // namespace platform
