#include "content/project_work.hpp"

namespace kelvara {

const ProjectWork* project_work(std::string_view) {
    return nullptr;
}

}  // namespace kelvara
