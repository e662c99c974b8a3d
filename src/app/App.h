// The command line of brasslock: play | script FILE | further commands.
#pragma once

namespace bl {
int runApp(int argc, char** argv);
}
