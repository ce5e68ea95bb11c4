#pragma once
#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/HttpTransfer.h"

namespace pc {

// The one background thread that runs every http(s) transfer, side by side on a libcurl multi
// handle, so a stalled server holds up neither the frame nor the other downloads. The main thread
// hands transfers in with Add() and collects finished ones with TakeFinished(); Wake() makes the
// worker look at cancel flags at once. The destructor aborts what is running and joins.
class HttpWorker {
public:
    HttpWorker();
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    /// False if libcurl could not be set up; then nothing runs and Add() must not be called.
    bool Running() const { return m_Thread.joinable(); }

    void Add(std::shared_ptr<HttpTransfer> transfer);
    void Wake();
    /// Finished transfers in the order they finished; cancelled ones are dropped, not returned.
    std::vector<std::shared_ptr<HttpTransfer>> TakeFinished();

private:
    void Run();

    CURLM* m_Multi = nullptr;
    std::mutex m_Mutex;
    bool m_Stopping = false;
    std::vector<std::shared_ptr<HttpTransfer>> m_Incoming;
    std::vector<std::shared_ptr<HttpTransfer>> m_Finished;
    std::thread m_Thread;
};

}  // namespace pc
