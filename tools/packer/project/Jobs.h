#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace packer {

/// Everything that was found wrong in one step of the build, a line for each, in a fixed order.
class BuildError : public std::runtime_error {
public:
    explicit BuildError(const std::vector<std::string>& faults);
};

/// Throws BuildError unless the list is empty.
void FailOn(const std::vector<std::string>& faults);

/// A piece of work and the file that its faults are put down to.
struct Job {
    std::string place;
    std::function<void()> run;
};

/// Runs all jobs, on all cores, and then throws BuildError if any of them threw.
void RunJobs(const std::vector<Job>& jobs);

} // namespace packer
