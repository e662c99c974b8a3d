#include "app/App.h"

#include <cstdio>

namespace bl {

int runApp(int argc, char** argv) {
    std::fprintf(stderr, "brasslock: nothing to run yet\n");
    return 2;
}

}  // namespace bl
