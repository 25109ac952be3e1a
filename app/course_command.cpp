#include <iostream>

#include "app/commands.h"

namespace tr {

int RunCourseCommand(const Options&) {
    std::cerr << "tunnel-runner: course is not available yet\n";
    return 2;
}

}  // namespace tr
