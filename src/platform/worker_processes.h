// Work spread over child processes: the model is one process-wide state, so
// each worker is a copy of the running program (fork), taking its share of
// the jobs and sending each job's result back to the parent.
#pragma once
#include <functional>
#include <string>

namespace platform {

// The processors this machine offers the program (at least 1).
int processorCount();

struct JobResult {
  bool ok = false;
  std::string text;
};

// Where a job's result goes. A job may report it at once, or later (when
// its output is on the disk): each job is reported once, by a later job of
// the same worker or by workerEnd at the latest.
using JobReport = std::function<void(int job, const JobResult&)>;

// Runs job(i, worker, report) for every i in [0, count) in `workers` child
// processes (worker w takes the jobs i with i % workers == w, in order) and
// calls done(i, result) in the parent in job order. `workerEnd(worker,
// report)` runs in each child after its last job. With one worker, or one
// job, everything runs in this process. A job whose worker ended before
// reporting it has the result {false, "the worker process ended
// unexpectedly"}.
void runInWorkers(int count, int workers, const std::function<void(int job, int worker, const JobReport&)>& job,
                  const std::function<void(int job, const JobResult&)>& done,
                  const std::function<void(int worker, const JobReport&)>& workerEnd);

}  // namespace platform
