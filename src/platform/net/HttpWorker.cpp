/*
 * Runs transfers on one background thread that drives a libcurl multi handle. Add() queues a
 * transfer under m_Mutex and wakes the thread; Run() sets it up, lets libcurl move its data, calls
 * its Finish() and puts it in m_Finished for TakeFinished() to collect. The mutex guards
 * m_Stopping and the two queues, while the map of running transfers is local to Run() and needs no
 * lock.
 */
#include "platform/net/HttpWorker.h"

#include <map>
#include <mutex>
#include <utility>

namespace pc {
namespace {

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
using EasyPtr = std::unique_ptr<CURL, EasyDeleter>;

struct Active {
    EasyPtr easy;
    std::shared_ptr<HttpTransfer> transfer;
};

}  // namespace

HttpWorker::HttpWorker() {
    // curl_global_init is not thread-safe in every libcurl build; the first worker is made on the
    // main thread before any transfer runs.
    static std::once_flag once;
    static bool s_CurlReady = false;
    std::call_once(once, [] { s_CurlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    if (!s_CurlReady) return;
    m_Multi = curl_multi_init();
    if (!m_Multi) return;
    try {
        m_Thread = std::thread([this] { Run(); });
    } catch (...) {
        // With no thread to use it, m_Multi goes back to null so that Wake() and the destructor
        // leave it alone.
        curl_multi_cleanup(m_Multi);
        m_Multi = nullptr;
    }
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    if (m_Thread.joinable()) {
        // Cuts short a poll that could last up to 1000 ms. The join has to come before the multi
        // handle is cleaned up, since Run() uses it until it returns.
        curl_multi_wakeup(m_Multi);
        m_Thread.join();
    }
    if (m_Multi) curl_multi_cleanup(m_Multi);
}

void HttpWorker::Add(std::shared_ptr<HttpTransfer> transfer) {
    {
        std::lock_guard lock(m_Mutex);
        m_Incoming.push_back(std::move(transfer));
    }
    // A wakeup sent while the worker is not polling makes its next poll return at once, so a
    // transfer queued in mid-pass does not wait out the timeout.
    Wake();
}

void HttpWorker::Wake() {
    if (m_Multi) curl_multi_wakeup(m_Multi);
}

std::vector<std::shared_ptr<HttpTransfer>> HttpWorker::TakeFinished() {
    std::lock_guard lock(m_Mutex);
    return std::exchange(m_Finished, {});
}

void HttpWorker::Run() {
    std::map<CURL*, Active> active;
    std::vector<std::shared_ptr<HttpTransfer>> incoming;
    std::vector<std::shared_ptr<HttpTransfer>> finished;
    auto drop = [&](std::map<CURL*, Active>::iterator it) {
        // Removal comes before the erase because erasing destroys the EasyPtr, and libcurl wants a
        // handle out of the multi before curl_easy_cleanup.
        curl_multi_remove_handle(m_Multi, it->first);
        return active.erase(it);
    };
    for (;;) {
        {
            std::lock_guard lock(m_Mutex);
            if (m_Stopping) break;
            incoming.swap(m_Incoming);
        }
        for (auto& t : incoming) {
            EasyPtr easy(curl_easy_init());
            if (!easy || !t->Setup(easy.get()) || curl_multi_add_handle(m_Multi, easy.get()) != CURLM_OK) {
                t->result.error = "cannot start the transfer";
                finished.push_back(std::move(t));
                continue;
            }
            CURL* key = easy.get();
            active.emplace(key, Active{std::move(easy), std::move(t)});
        }
        incoming.clear();
        for (auto it = active.begin(); it != active.end();)
            it = it->second.transfer->cancel.load() ? drop(it) : std::next(it);

        int running = 0;
        curl_multi_perform(m_Multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(m_Multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            // Copied out now, because msg is no longer valid once drop() removes the handle.
            CURLcode code = msg->data.result;
            auto it = active.find(easy);
            if (it == active.end()) continue;
            // Runs without m_Mutex, so a picture decode or cache store does not block Add() or
            // TakeFinished().
            it->second.transfer->Finish(easy, code);
            finished.push_back(it->second.transfer);
            drop(it);
        }
        if (!finished.empty()) {
            std::lock_guard lock(m_Mutex);
            for (auto& t : finished) m_Finished.push_back(std::move(t));
            finished.clear();
        }
        // Returns early on socket activity, on libcurl's own timers and on Wake().
        curl_multi_poll(m_Multi, nullptr, 0, 1000, nullptr);
    }
    for (auto it = active.begin(); it != active.end();) it = drop(it);
}

}  // namespace pc
