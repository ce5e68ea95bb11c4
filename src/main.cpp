/*
 * Parses the command line, then either prints a text and ends or hands over to the game host,
 * whose result becomes the exit code.
 */
#include <cstdio>
#include <string>

#include "core/LaunchOptions.h"
#include "runner/GameHost.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = pc::LaunchOptions::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "princecastle: %s\n%s", error.c_str(), pc::LaunchOptions::Usage());
        return 2;
    }
    // Version is tested before help, so with both set only the version is printed.
    if (options->version) {
        std::printf("Prince Castle %s\n", PC_VERSION);
        return 0;
    }
    if (options->help) {
        std::fputs(pc::LaunchOptions::Usage(), stdout);
        return 0;
    }
    return pc::GameHost::Run(*options);
}
