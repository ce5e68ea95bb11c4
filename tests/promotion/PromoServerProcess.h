#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pc::test {

/// The local promotion server (tools/promo_server) as a child process on a free loopback port;
/// its request log ("200 /ad2/AdConfig.json", one line a request) is read back from a file.
class PromoServerProcess {
public:
    explicit PromoServerProcess(std::vector<std::string> args);
    ~PromoServerProcess();
    PromoServerProcess(const PromoServerProcess&) = delete;
    PromoServerProcess& operator=(const PromoServerProcess&) = delete;

    /// "http://127.0.0.1:PORT/", or empty when the server did not come up.
    const std::string& Root() const { return m_Root; }
    /// Requests the server logged with exactly this line, e.g. "500 /ad2/Texture/x.png".
    int Count(const std::string& line) const;
    /// Everything the server wrote so far.
    std::string Log() const;
    /// The sample content the server serves by default.
    static std::string SampleRoot();

private:
    pid_t m_Pid = 0;
    std::filesystem::path m_Log;
    std::string m_Root;
};

}  // namespace pc::test
