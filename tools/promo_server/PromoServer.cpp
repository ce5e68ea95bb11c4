// The local promotion server: serves a folder laid out like the real mirrors ("ad2/AdConfig.json",
// "ad2/Texture/...", "adtop/AdTopConfig.json", "adtop/Texture/...") on 127.0.0.1, with switches
// that make it slow, failing or cut short, so the wall, the button and the panel can be seen and
// tested without the real servers. Prints "listening on http://127.0.0.1:PORT/" once ready.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

const char* kUsage =
    "usage: princecastle-promo-server [--root DIR] [--port N] [--wall FILE] [--top FILE]\n"
    "                                 [--slow MS] [--slow-only TEXT] [--fail TEXT] [--truncate TEXT]\n"
    "  --root DIR      folder served (default content/promo)\n"
    "  --port N        port on 127.0.0.1; 0 picks a free one (default 0)\n"
    "  --wall FILE     served as ad2/AdConfig.json (a file under DIR/feeds or a path)\n"
    "  --top FILE      served as adtop/AdTopConfig.json\n"
    "  --slow MS       every answer waits MS milliseconds first\n"
    "  --slow-only TEXT  only paths containing TEXT wait (repeatable)\n"
    "  --fail TEXT     paths containing TEXT answer 500 at once (repeatable)\n"
    "  --truncate TEXT paths containing TEXT promise the whole file and send half (repeatable)\n";

// Filled from the command line before the server listens, then read by the request handler without
// a lock, so it must not change after that. An empty slowOnly means that slowMs applies to every
// path.
struct Settings {
    fs::path root = "content/promo";
    int port = 0;
    std::string wall;
    std::string top;
    int slowMs = 0;
    std::vector<std::string> slowOnly;
    std::vector<std::string> fail;
    std::vector<std::string> truncate;
};

// A signal handler receives just the signal number, so it reaches the server in main through this
// pointer.
std::atomic<httplib::Server*> g_Server{nullptr};

// Stopping the server makes listen_after_bind return, and main then ends with 0.
void Stop(int) {
    if (httplib::Server* s = g_Server.load()) s->stop();
}

// A plain substring test that minds case: "Texture" matches both "/ad2/Texture/a.png" and
// "/adtop/Texture/a.png". An empty list matches nothing, while an empty entry matches every path.
bool Contains(const std::vector<std::string>& parts, const std::string& path) {
    for (const auto& p : parts)
        if (path.find(p) != std::string::npos) return true;
    return false;
}

/// The file a request path names under root; empty for anything that leaves it.
fs::path Resolve(const fs::path& root, const std::string& path) {
    // Request paths start with a slash. Joining an absolute path to root would replace root, so
    // the slash is dropped first.
    fs::path rel = fs::path(path).relative_path();
    for (const auto& step : rel)
        if (step == ".." || step == ".") return {};
    fs::path full = root / rel;
    std::error_code ec;
    // With the error code a failed lookup gives false instead of throwing. Directories and missing
    // files thus end as an empty path, which the handler answers with 404.
    if (!fs::is_regular_file(full, ec)) return {};
    return full;
}

// Binary mode keeps pictures byte for byte. An empty file still counts as read and gives an empty
// body.
bool ReadFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

std::string TypeOf(const fs::path& p) {
    std::string ext = p.extension().string();
    if (ext == ".json") return "application/json";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg") return "image/jpeg";
    return "application/octet-stream";
}

// The name is tried as given, from the working directory, before DIR/feeds. It needs the final
// root, so main calls it after all options are read. The result may not exist, which main checks.
fs::path FeedFile(const Settings& s, const std::string& name) {
    fs::path p = name;
    if (!fs::exists(p)) p = s.root / "feeds" / name;
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it, whatever it looks like: "--root --port"
        // makes "--port" the root.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << a << " needs a value\n" << kUsage;
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--root") s.root = value();
        else if (a == "--port") s.port = std::atoi(value().c_str());
        else if (a == "--wall") s.wall = value();
        else if (a == "--top") s.top = value();
        else if (a == "--slow") s.slowMs = std::atoi(value().c_str());
        else if (a == "--slow-only") s.slowOnly.push_back(value());
        else if (a == "--fail") s.fail.push_back(value());
        else if (a == "--truncate") s.truncate.push_back(value());
        else if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "unknown option " << a << "\n" << kUsage;
            return 2;
        }
    }
    // Keys are whole request paths with the leading slash. A feed wins over a file of the same
    // path under root and skips Resolve, so it may lie elsewhere.
    std::map<std::string, fs::path> feeds;
    if (!s.wall.empty()) feeds["/ad2/AdConfig.json"] = FeedFile(s, s.wall);
    if (!s.top.empty()) feeds["/adtop/AdTopConfig.json"] = FeedFile(s, s.top);
    for (const auto& [route, file] : feeds)
        if (!fs::is_regular_file(file)) {
            std::cerr << "no feed file " << file << "\n";
            return 2;
        }

    // Writing to a client that has hung up would otherwise raise SIGPIPE, whose default action
    // ends the process.
    std::signal(SIGPIPE, SIG_IGN);
    httplib::Server server;
    server.set_keep_alive_max_count(1);
    // Requests are handled on several threads, and the lock keeps their log lines whole.
    std::mutex logMutex;
    server.Get(".*", [&](const httplib::Request& req, httplib::Response& res) {
        // A failing path answers at once, so one run can show pictures on their way and failed ones.
        if (s.slowMs > 0 && (s.slowOnly.empty() || Contains(s.slowOnly, req.path)) && !Contains(s.fail, req.path))
            std::this_thread::sleep_for(std::chrono::milliseconds(s.slowMs));
        auto feed = feeds.find(req.path);
        fs::path file = feed != feeds.end() ? feed->second : Resolve(s.root, req.path);
        std::string body;
        int status = 200;
        // The fail test comes before the file is read, so a path that matches it answers 500 even
        // when no such file exists.
        if (Contains(s.fail, req.path)) status = 500;
        else if (file.empty() || !ReadFile(file, body)) status = 404;
        {
            std::lock_guard lock(logMutex);
            std::cout << status << " " << req.path << (Contains(s.truncate, req.path) ? " (cut)" : "") << std::endl;
        }
        res.status = status;
        if (status != 200) return;
        if (Contains(s.truncate, req.path)) {
            std::string half = body.substr(0, body.size() / 2);
            // The full size is promised but half is sent. For 1001 bytes the first call writes 500
            // and returns true; the next, at offset 500, returns false, which breaks off the
            // transfer. The half is captured by value because the provider runs after this handler
            // has returned.
            res.set_content_provider(body.size(), TypeOf(file),
                                     [half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset < half.size())
                                             sink.write(half.data() + offset, half.size() - offset);
                                         return offset < half.size();
                                     });
            return;
        }
        res.set_content(body, TypeOf(file));
    });
    int port =
        s.port > 0 ? (server.bind_to_port("127.0.0.1", s.port) ? s.port : -1) : server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        std::cerr << "cannot listen on 127.0.0.1:" << s.port << "\n";
        return 1;
    }
    // The pointer is set before the handlers are installed, so Stop finds a server.
    g_Server = &server;
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    // The socket is already bound here, and endl flushes, so a program reading this through a pipe
    // learns the port at once.
    std::cout << "listening on http://127.0.0.1:" << port << "/" << std::endl;
    server.listen_after_bind();
    return 0;
}
