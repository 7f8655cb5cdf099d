#pragma once
// The program: reads the command line, then opens the window and plays, runs
// a script headless, or exports the sounds. Returns the process exit code.
#include <iosfwd>

#include "app/CommandLine.h"

namespace tess {

class App {
public:
    static int Main(int argc, char** argv);
    static int Run(const CommandLine& options, std::ostream& out, std::ostream& err);

private:
    static int RunWindow(const CommandLine& options, std::ostream& out);
    static int RunHeadless(const CommandLine& options, std::ostream& out, std::ostream& err);
};

}  // namespace tess
