#pragma once

// Solutions of the lessons' tasks, right ones written in several ways and the common mistakes, for the
// runs that check them (task_checks_test.cpp); the tables are split by the stages of the path.

#include <vector>

#include "check_runs.hpp"

namespace kelvara::task_attempts {

// "Getting Started", "Core Foundations" and "Working with Data".
const std::vector<check_runs::Attempt>& first_stages();
// "Building Real Programs", "Professional Practices" and the lessons of the shipped pack.
const std::vector<check_runs::Attempt>& later_stages();

}  // namespace kelvara::task_attempts
