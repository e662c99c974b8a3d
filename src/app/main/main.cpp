// The brasslock program: hands the command line to the application.
#include "app/App.h"

int main(int argc, char** argv) { return bl::runApp(argc, argv); }
