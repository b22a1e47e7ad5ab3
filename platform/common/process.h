// process.h -- the cores the process may use, whether it may start threads, a thread that runs
// below the others, and the process's peak memory; one file for each system (process_linux.cpp,
// process_windows.cpp, process_web.cpp).
#pragma once

namespace platform {

// The cores this process may run on (a container or taskset may give fewer than the machine has).
unsigned usableCores();
// False where the program has one thread only (the browser's page and node, without shared
// memory): the work that goes to other threads elsewhere is then done on the caller's, when needed.
bool workerThreads();
// The calling thread gets only the time the process's other threads leave over.
void runBelowNormal();
// The most memory the process has held resident so far, in KB (its peak working set on Windows).
long peakResidentKb();

}  // namespace platform
