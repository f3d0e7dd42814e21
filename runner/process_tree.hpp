#pragma once

// The reaper of a run. Between fork and exec of the program, the forked child splits in two: the
// program goes on to exec, and the child stays as a small process that every orphan of the run comes
// to (also what detaches itself with setsid or a double fork). It kills them all when the program ends
// or when it is sent SIGTERM (the run stopped, or the application gone), reaps them, and ends as the
// program ended, so that the exit status and the processor time of all it reaped reach the caller.
//
// Only system calls here: this runs in a forked copy of a multi-threaded application that never
// calls exec, where another thread may have held a lock at the fork.

namespace kelvara {

// Called in the forked child before the program's limits are set; returns 0 in the process that goes
// on to exec the program, never in the reaper, and -1 (errno set) when no process could be made.
// `highest_fd` bounds the descriptors the reaper closes where close_range is missing.
int become_reaper(int highest_fd);

}  // namespace kelvara
