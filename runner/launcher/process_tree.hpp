#pragma once

// The reaper of a run. Before the program's exec, the launcher splits in two: the program goes on to
// exec, and the launcher stays as a small process that every orphan of the run comes to (also what
// detaches itself with setsid or a double fork). It kills them all when the program ends or when it is
// sent SIGTERM (the run stopped, or the application gone), reaps them, and ends as the program ended,
// so that the exit status and the processor time of all it reaped reach the application.

namespace kelvara {

// Called in the launcher before the program's limits are set; returns 0 in the process that goes on to
// exec the program, never in the reaper, and -1 (errno set) when no process could be made.
// `highest_fd` bounds the descriptors the reaper closes where close_range is missing.
int become_reaper(int highest_fd);

}  // namespace kelvara
