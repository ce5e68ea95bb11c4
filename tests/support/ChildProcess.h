#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace pc::test {

/// Starts another program, as a test that drives the game's executable does, and waits for it.
class ChildProcess {
public:
    /// The game's executable in this build.
    static std::string GameExecutable();
    /// The game's arguments to play `script` headless on the cooked content of this build, with its
    /// user data in dir/data and its trace in dir/trace.jsonl.
    static std::vector<std::string> ScriptArgs(const std::filesystem::path& script, const std::filesystem::path& dir);

    /// Runs `program` with `args` to its end. Its output and errors go to `output` (emptied
    /// first), or nowhere when `output` is empty. Returns its exit code; -1 when it could not be
    /// started or did not exit by itself (a signal).
    static int Run(const std::string& program, std::vector<std::string> args, const std::filesystem::path& output = {});
    /// The same, but sends `signal` after `afterSeconds`; `secondsToExit` gets the time from the
    /// signal to the end.
    static int RunAndSignal(const std::string& program, std::vector<std::string> args,
                            const std::filesystem::path& output, int signal, double afterSeconds,
                            double& secondsToExit);
};

}  // namespace pc::test
