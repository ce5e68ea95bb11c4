/*
 * Runs a program as a child process for a test and turns the way it ended into one int. Run and
 * RunAndSignal both go through Start, which spawns the child with its streams redirected, and then
 * Wait, which blocks until the child ends and collects its status. No state is kept between calls,
 * and a child that does not end holds its caller in Wait.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

extern char** environ;

namespace pc::test {

std::string ChildProcess::GameExecutable() { return std::string(PC_BINARY_DIR) + "/princecastle"; }

std::vector<std::string> ChildProcess::ScriptArgs(const std::filesystem::path& script,
                                                  const std::filesystem::path& dir) {
    return {"--headless",
            "--script",
            script.string(),
            "--content",
            PC_CONTENT_DIR,
            "--data",
            (dir / "data").string(),
            "--trace",
            (dir / "trace.jsonl").string()};
}

namespace {

pid_t Start(const std::string& program, std::vector<std::string> args, const std::filesystem::path& output) {
    // argv[0] is the program by convention. The insert comes before the pointers are taken, since
    // it may move the strings they point into; args must then stay unchanged until the spawn call
    // returns.
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // One open file for both, so neither stream writes over what the other wrote.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    pid_t pid = 0;
    // argv[0] is used as a path and not looked up in PATH, and the child inherits this process's
    // environment.
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

int Wait(pid_t pid) {
    int status = 0;
    // A signal handled by the test process can interrupt the wait with EINTR while the child still
    // runs, so only other errors give up.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    // A child that calls exit(3) gives 3; one ended by SIGTERM has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int ChildProcess::Run(const std::string& program, std::vector<std::string> args, const std::filesystem::path& output) {
    const pid_t pid = Start(program, std::move(args), output);
    return pid < 0 ? -1 : Wait(pid);
}

int ChildProcess::RunAndSignal(const std::string& program, std::vector<std::string> args,
                               const std::filesystem::path& output, int signal, double afterSeconds,
                               double& secondsToExit) {
    const pid_t pid = Start(program, std::move(args), output);
    if (pid < 0) return -1;
    std::this_thread::sleep_for(std::chrono::duration<double>(afterSeconds));
    // A child that ended during the sleep stays a zombie until Wait collects it, so its pid is
    // still its own here. A child that catches the signal and exits with 0 returns 0, while one
    // killed by it returns -1.
    const auto sent = std::chrono::steady_clock::now();
    ::kill(pid, signal);
    const int code = Wait(pid);
    secondsToExit = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
    return code;
}

}  // namespace pc::test
