#include "runner/StopSignal.h"

#include <csignal>

namespace pc {
namespace {

volatile std::sig_atomic_t g_Raised = 0;

extern "C" void OnStopSignal(int signal) { g_Raised = signal; }

}  // namespace

void StopSignal::Install() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a blocking read or wait returns at once and the run reaches its next check.
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int StopSignal::Raised() { return g_Raised; }

void StopSignal::ThrowIfRaised() {
    if (const int s = g_Raised) throw Stopped{s};
}

const char* StopSignal::Name(int signal) {
    switch (signal) {
        case SIGTERM: return "SIGTERM";
        case SIGINT: return "SIGINT";
        default: return "a signal";
    }
}

void StopSignal::Clear() { g_Raised = 0; }

}  // namespace pc
