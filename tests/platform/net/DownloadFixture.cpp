/*
 * Registers the routes of the loopback server, each standing for one way a server can behave:
 * proper answers, redirects, bodies that are cut or too large, and slow replies. The handlers run
 * on the server's threads while the test runs on its own. They therefore report through the
 * fixture's atomic flags and counters, and read the bundle body through a locked getter. Handlers
 * that pause do it with the server's Nap and stop when it returns false.
 */
#include "DownloadFixture.h"

namespace pc::test {
namespace {

std::string Jpeg() { return ReadFile(SharedTestData("jpeg/valid/testorig.jpg")); }
std::string HalfJpeg() {
    std::string j = Jpeg();
    return j.substr(0, j.size() / 2);
}

// Sends `count` bytes in pieces of `piece`, then ends the chunked body.
httplib::ContentProviderWithoutLength Chunked(std::size_t count, std::size_t piece) {
    // httplib calls this again and again, with offset telling how much was already sent. For 4 MiB
    // in pieces of 64 KiB that makes 64 blocks, and the next call finds offset == count and ends
    // the body. The min shortens the last block when count is no multiple of piece.
    return [count, piece](std::size_t offset, httplib::DataSink& sink) {
        if (offset >= count) {
            sink.done();
            return true;
        }
        std::string block(std::min(piece, count - offset), 'x');
        return sink.write(block.data(), block.size());
    };
}

}  // namespace

void DownloadFixture::AddRoutes() {
    httplib::Server& s = m_Server.Routes();
    s.Get("/text",
          [](const httplib::Request&, httplib::Response& res) { res.set_content("hello, castle", "text/plain"); });
    // The wanted status is part of the path: /status/404 answers with 404. The body is sent along
    // with it, so a test can check that an error's text is kept.
    s.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        res.set_content("no such thing", "text/plain");
    });
    s.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
    // Redirects to itself, so it ends only when the client gives up counting.
    s.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    // The first hop is plain http, so the client has to check the scheme of the redirect target as
    // well, not just the address it was given.
    s.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("ftp://127.0.0.1/x"); });

    // Bodies that end before they should: the headers promise more than the connection brings.
    s.Get("/short-length", [](const httplib::Request&, httplib::Response& res) {
        // Promises 1000 bytes and sends 100. The client can tell from the missing 900.
        res.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(std::string(100, 'x').data(), 100);
            return false;  // httplib closes the connection
        });
    });
    s.Get("/short-chunked", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            sink.write(std::string(100, 'x').data(), 100);
            return false;  // no closing chunk
        });
    });
    s.Get("/huge-chunked", [](const httplib::Request&, httplib::Response& res) {
        // 4 MiB is 16 times the fixture's limit of 256 KiB. A chunked body names no size up front,
        // so the limit has to be noticed while the data comes in.
        res.set_chunked_content_provider("application/octet-stream", Chunked(4 << 20, 64 << 10));
    });
    s.Get("/huge-declared", [](const httplib::Request&, httplib::Response& res) {
        // Here the header already names the 4 MiB, so the client can refuse before reading the
        // body.
        res.set_content_provider(4 << 20, "application/octet-stream",
                                 [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                     // length is what is still to be sent, so the last block does
                                     // not run past the declared size.
                                     std::string block(std::min<std::size_t>(length, 64 << 10), 'x');
                                     return sink.write(block.data(), block.size());
                                 });
    });

    // Pictures, whole and cut three ways.
    s.Get("/png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(ReadFile(SharedTestData("png/pngsuite/basn6a08.png")), "image/png");
    });
    s.Get("/jpeg", [](const httplib::Request&, httplib::Response& res) { res.set_content(Jpeg(), "image/jpeg"); });
    s.Get("/jpeg/cut-declared", [](const httplib::Request&, httplib::Response& res) {
        std::string whole = Jpeg();
        // Declares the full size but sends half, so the transfer itself fails. The picture is
        // captured by value because httplib calls the provider after this handler has returned.
        res.set_content_provider(whole.size(), "image/jpeg",
                                 [whole](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     sink.write(whole.data(), whole.size() / 2);
                                     return false;
                                 });
    });
    // The declared length is that of the half, so the transfer is complete and just the picture
    // decoder can notice the cut.
    s.Get("/jpeg/cut",
          [](const httplib::Request&, httplib::Response& res) { res.set_content(HalfJpeg(), "image/jpeg"); });
    s.Get("/jpeg/cut-close", [](const httplib::Request&, httplib::Response& res) {
        // No length and no chunks: the body ends when the server closes, so a cut looks complete.
        std::string half = HalfJpeg();
        res.set_content_provider("image/jpeg", [half](std::size_t offset, httplib::DataSink& sink) {
            // Sends the half once. Any later call finds offset above 0 and just ends the body.
            if (offset == 0) sink.write(half.data(), half.size());
            sink.done();
            return true;
        });
        res.set_header("Connection", "close");
    });

    // Slow servers.
    s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
        // Set before the pause, so a test can wait until the request has really reached the
        // server.
        m_StallEntered = true;
        // Five seconds without a byte is well past the fixture's low-speed window of one second,
        // so the client should give up first.
        m_Server.Nap(5000);
        res.set_content("late", "text/plain");
    });
    s.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [this](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= 1000) {
                sink.done();
                return true;
            }
            // 10 bytes every 100 ms is about 100 bytes per second, a tenth of the fixture's
            // low-speed limit of 1000. Data keeps coming, yet the transfer must count as too slow.
            return sink.write("0123456789", 10) && m_Server.Nap(100);
        });
    });
    s.Get("/trickle-slow", [this](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
            // A failed write is how the server learns that the client has hung up.
            if (!sink.write("x", 1)) {
                m_TrickleClientGone = true;
                return false;
            }
            ++m_TrickleSent;
            // One byte every 50 ms, about 20 per second, with no end of its own.
            return m_Server.Nap(50);
        });
    });
    s.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
        m_HoldEntered = true;
        // Looks at the flag every 5 ms until the test sets it or Nap returns false.
        while (!m_HoldRelease && m_Server.Nap(5)) {}
        res.set_content("held", "text/plain");
    });

    // The cache's source: counts its hits, serves whatever body the test set.
    s.Get("/counted", [this](const httplib::Request&, httplib::Response& res) {
        ++m_CountedHits;
        res.set_content(BundleBody(), "application/octet-stream");
    });
}

}  // namespace pc::test
