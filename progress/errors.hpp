#pragma once

#include <stdexcept>
#include <string>

namespace kelvara {

// Input or stored data breaks a rule. The message is a finished sentence for the learner.
class ValidationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The operating system refused a file, folder, socket or launch operation. The message is the
// system's own text, followed by the path or address concerned where there is one.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kelvara
