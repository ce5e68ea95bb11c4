/*
 * Runs the downloader against the misbehaving loopback server, local files and addresses it must
 * refuse. Start hands back a request at once, and the tests check that it becomes done in a later
 * Poll, or in Shutdown. After that they compare its status, error text and result with the warning
 * and the trace event left behind. Where timing matters, a test first waits for a flag or counter
 * set by the server, so that the transfer is known to be running.
 */
#include "platform/net/Downloader.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>

#include "DownloadFixture.h"

namespace pc {
namespace {

using test::DownloadFixture;

/// A loopback port with nothing listening (bound, read back and closed again).
int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address asks for port 0, which lets the system choose a free port. getsockname
    // then reads back the choice.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    // The port is stored in network byte order and has to be turned round before it goes into a
    // URL.
    return ntohs(addr.sin_port);
}

using DownloaderTest = DownloadFixture;

// One request per way a server can answer, all in flight together. "error" is the text the
// error must contain; nullptr means success, "" any error.
TEST_F(DownloaderTest, ServerAnswersBecomeResultsOrErrors) {
    PC_SKIP_WITHOUT_SHARED_TESTDATA();
    struct Case {
        std::string url;
        DownloadKind kind;
        // The status of the last response received: 302 where a redirect is not followed any
        // further, 200 where the headers were fine and the body was not, 0 where no response came.
        long status;
        const char* error;
        int width = 0, height = 0;
    };
    // The cases keep a plain pointer to this text, so it has to live as long as they do.
    const std::string cap = "larger than " + std::to_string(kCap) + " bytes";
    std::vector<Case> cases = {
        {"/text", DownloadKind::Text, 200, nullptr},
        {"/redirect", DownloadKind::Text, 200, nullptr},
        {"/status/404", DownloadKind::Text, 404, "HTTP 404"},
        {"/status/500", DownloadKind::Text, 500, "HTTP 500"},
        {"/loop", DownloadKind::Text, 302, "redirects"},
        {"/to-ftp", DownloadKind::Text, 302, "ftp"},
        {"/short-length", DownloadKind::Bytes, 200, ""},
        {"/short-chunked", DownloadKind::Bytes, 200, ""},
        {"/huge-chunked", DownloadKind::Bytes, 200, cap.c_str()},
        {"/huge-declared", DownloadKind::Bytes, 200, cap.c_str()},
        {"/png", DownloadKind::Image, 200, nullptr, 32, 32},
        {"/jpeg", DownloadKind::Image, 200, nullptr, 227, 149},
        {"/jpeg/cut-declared", DownloadKind::Image, 200, ""},
        {"/jpeg/cut", DownloadKind::Image, 200, "cut short"},
        {"/jpeg/cut-close", DownloadKind::Image, 200, "cut short"},
        {"/text?as=picture", DownloadKind::Image, 200, "not a PNG or JPEG picture"},
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/refused", DownloadKind::Text, 0, ""},
    };
    std::vector<std::shared_ptr<DownloadRequest>> requests;
    for (Case& c : cases) {
        // Paths get the server's address in front. The refused case already has a full address
        // with its own port and is left as it is. The url is stored back because the warnings and
        // trace events are looked up by it.
        if (c.url.front() == '/') c.url = m_Server.Url(c.url);
        requests.push_back(m_Downloader->Start(c.url, c.kind));
    }
    ASSERT_TRUE(test::PollUntilDone(*m_Downloader, requests));
    EXPECT_EQ(m_Downloader->PendingCount(), 0u);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const DownloadRequest& r = *requests[i];
        SCOPED_TRACE(c.url);
        EXPECT_EQ(r.Status(), c.status);
        if (!c.error) {
            EXPECT_TRUE(r.Ok()) << r.Error();
            EXPECT_EQ(r.Error(), "");
        } else {
            EXPECT_FALSE(r.Ok());
            EXPECT_FALSE(r.Error().empty());
            // An empty error text is found in any string, so for "" cases the check above, that
            // the error is not empty, is the one that counts.
            EXPECT_NE(r.Error().find(c.error), std::string::npos) << r.Error();
            EXPECT_TRUE(WarnedAbout(c.url));
        }
        if (c.kind == DownloadKind::Image) {
            // A picture must be there exactly when the request is Ok. A cut or wrong picture must
            // not be handed out half decoded.
            ASSERT_EQ(r.GetImage() != nullptr, r.Ok());
            if (r.GetImage()) {
                EXPECT_EQ(r.GetImage()->Width(), c.width);
                EXPECT_EQ(r.GetImage()->Height(), c.height);
            }
        }
        // Failed requests leave a trace event as well as good ones, with the same error text as
        // the request.
        const nlohmann::json* event = HttpEventFor(c.url);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ((*event)["ok"], r.Ok());
        EXPECT_EQ((*event)["error"], r.Error());
    }
    // These numbers follow the order of the cases: 0 is /text, 1 the redirect to it, 2 the 404.
    EXPECT_EQ(requests[0]->Text(), "hello, castle");
    EXPECT_EQ(requests[1]->Text(), "hello, castle");
    EXPECT_EQ(requests[2]->Text(), "no such thing");  // kept for the log, but not Ok
}

// A stalled or trickling server holds up neither the frame nor other downloads, and ends in the
// low-speed abort.
TEST_F(DownloaderTest, StalledAndTricklingServersTimeOutWithoutBlockingPoll) {
    auto stall = m_Downloader->Start(m_Server.Url("/stall"), DownloadKind::Text);
    auto trickle = m_Downloader->Start(m_Server.Url("/trickle"), DownloadKind::Text);
    // Makes sure the server is already stalling, so the polls below really meet a stuck transfer.
    ASSERT_TRUE(WaitFor(m_StallEntered));
    for (int frame = 0; frame < 5; ++frame) {
        m_Downloader->Poll();
        EXPECT_FALSE(stall->IsDone());
        EXPECT_FALSE(trickle->IsDone());
    }
    auto quick = m_Downloader->Start(m_Server.Url("/text"), DownloadKind::Text);
    ASSERT_TRUE(test::PollUntilDone(*m_Downloader, {quick}));
    EXPECT_TRUE(quick->Ok()) << quick->Error();
    // The quick request must finish within the roughly one second before the stalled one is given
    // up. If transfers ran one after another, the stalled one would be done first.
    EXPECT_FALSE(stall->IsDone());

    ASSERT_TRUE(test::PollUntilDone(*m_Downloader, {stall, trickle}));
    for (auto& r : {stall, trickle}) {
        EXPECT_FALSE(r->Ok()) << r->Url();
        // "too slow" tells the low-speed abort apart from the total time limit or a closed
        // connection.
        EXPECT_NE(r->Error().find("too slow"), std::string::npos) << r->Error();
    }
}

// file:// is read inside the first Poll after the start, never earlier and never later.
TEST_F(DownloaderTest, FileRequestsFinishAtTheNextPoll) {
    PC_SKIP_WITHOUT_SHARED_TESTDATA();
    test::ScratchDir dir;
    test::WriteFile(dir / "feed.json", "{\"Type\": 1}");
    const std::string png = test::SharedTestData("png/pngsuite/basn6a08.png");
    auto text = m_Downloader->Start("file://" + (dir / "feed.json"), DownloadKind::Text);
    // The query is not part of the file name. It has to be cut off before opening, or the file
    // would not be found.
    auto withQuery = m_Downloader->Start("file://" + (dir / "feed.json") + "?t=0.25", DownloadKind::Text);
    auto localhost = m_Downloader->Start("file://localhost" + (dir / "feed.json"), DownloadKind::Text);
    auto picture = m_Downloader->Start("file://" + png, DownloadKind::Image);
    // Nothing is done yet right after Start, although the files are local and could be read at
    // once.
    for (auto& r : {text, withQuery, localhost, picture}) EXPECT_FALSE(r->IsDone());
    m_Downloader->Poll();
    for (auto& r : {text, withQuery, localhost}) {
        ASSERT_TRUE(r->IsDone());
        EXPECT_TRUE(r->Ok()) << r->Error();
        EXPECT_EQ(r->Text(), "{\"Type\": 1}");
        // No HTTP response is involved, so the status stays 0 even on success.
        EXPECT_EQ(r->Status(), 0);
    }
    ASSERT_TRUE(picture->Ok()) << picture->Error();
    EXPECT_EQ(picture->GetImage()->Width(), 32);
    // File requests are traced under the same "http" event name as the others.
    EXPECT_NE(HttpEventFor(text->Url()), nullptr);
}

TEST_F(DownloaderTest, BadFilesAreErrorsNamingThePath) {
    PC_SKIP_WITHOUT_SHARED_TESTDATA();
    test::ScratchDir dir;
    // One byte over the limit, the smallest size that must be refused.
    test::WriteFile(dir / "big.bin", std::string(kCap + 1, 'x'));
    const std::string jpeg = test::ReadFile(test::SharedTestData("jpeg/valid/testorig.jpg"));
    test::WriteFile(dir / "cut.jpg", jpeg.substr(0, 3000));
    struct Case {
        std::string url, error;
    };
    std::vector<Case> cases = {
        {"file://" + (dir / "missing.json"), dir / "missing.json"},
        {"file://" + dir.Path(), "not a regular file"},
        {"file://" + (dir / "big.bin"), "larger than"},
        {"file://otherhost/x.json", "file://otherhost/x.json"},
        {"file://relative/x.json", "file://relative/x.json"},
        {"file://" + (dir / "cut.jpg"), "cut short"},
    };
    std::vector<std::shared_ptr<DownloadRequest>> requests;
    for (auto& c : cases) {
        // Just the cut picture is asked for as an image. As text its bytes would load without
        // complaint.
        DownloadKind kind = c.url.ends_with(".jpg") ? DownloadKind::Image : DownloadKind::Text;
        requests.push_back(m_Downloader->Start(c.url, kind));
    }
    m_Downloader->Poll();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].url);
        ASSERT_TRUE(requests[i]->IsDone());
        EXPECT_FALSE(requests[i]->Ok());
        EXPECT_NE(requests[i]->Error().find(cases[i].error), std::string::npos) << requests[i]->Error();
        EXPECT_TRUE(WarnedAbout(cases[i].url));
        EXPECT_EQ(requests[i]->GetImage(), nullptr);
    }
}

TEST_F(DownloaderTest, OnlyHttpHttpsAndFileAddressesAreAccepted) {
    // Besides foreign schemes, the list has a bare path, an empty address and an http address with
    // a line break in it. The last shows that a good scheme alone is not enough.
    for (std::string url : {"ftp://127.0.0.1/x", "gopher://127.0.0.1/", "javascript:alert(1)", "mailto:a@b.c",
                            "/plain/path.unity3d", "", "http://127.0.0.1/a\nb", "market://details?id=x"}) {
        auto r = m_Downloader->Start(url, DownloadKind::Text);
        // Even a refusal known from the address alone is reported at the next Poll, so callers
        // handle it like any other failure.
        EXPECT_FALSE(r->IsDone()) << url;
        m_Downloader->Poll();
        ASSERT_TRUE(r->IsDone()) << url;
        EXPECT_FALSE(r->Ok()) << url;
        EXPECT_NE(r->Error().find("unsupported address"), std::string::npos) << r->Error();
        EXPECT_NE(r->Error().find(url), std::string::npos) << r->Error();
    }
}

TEST_F(DownloaderTest, CancelEndsTheRequestAtTheNextPoll) {
    auto held = m_Downloader->Start(m_Server.Url("/hold"), DownloadKind::Text);
    // Without this wait the request might be cancelled before it ever reached the server, and no
    // running transfer would be tested.
    ASSERT_TRUE(WaitFor(m_HoldEntered));
    held->Cancel();
    // Cancel alone does not finish the request. That happens in Poll, as with other results.
    EXPECT_FALSE(held->IsDone());
    m_Downloader->Poll();
    ASSERT_TRUE(held->IsDone());
    EXPECT_EQ(held->Error(), "cancelled");
    // The caller asked for this end, so unlike other failures it leaves no warning.
    EXPECT_FALSE(WarnedAbout(held->Url()));
    // Lets the waiting handler on the server return.
    m_HoldRelease = true;
    // The worker carries on with other transfers after dropping the cancelled one.
    auto next = m_Downloader->Start(m_Server.Url("/text"), DownloadKind::Text);
    ASSERT_TRUE(test::PollUntilDone(*m_Downloader, {next}));
    EXPECT_TRUE(next->Ok()) << next->Error();
}

// Shutdown aborts a transfer that would otherwise run on (a trickle above the low-speed limit):
// the server sees the client hang up.
TEST_F(DownloaderTest, ShutdownAbortsRunningTransfers) {
    // The route sends about 20 bytes per second, which the usual limit of 1000 would abort within
    // a second or so. With a limit of 1 and a total of 60 s, the hang-up seen later must come from
    // Shutdown.
    DownloadOptions patient = TestOptions();
    patient.lowSpeedBytesPerSecond = 1;
    patient.lowSpeedSeconds = 30;
    patient.totalTimeoutMs = 60000;
    m_Downloader->SetOptions(patient);
    auto running = m_Downloader->Start(m_Server.Url("/trickle-slow"), DownloadKind::Text);
    // Waits up to about 10 s for a second byte, so the body is known to be under way.
    for (int i = 0; i < 2000 && m_TrickleSent < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GE(m_TrickleSent, 2);
    m_Downloader->Shutdown();
    // Shutdown finishes the request itself. No Poll is needed after it.
    ASSERT_TRUE(running->IsDone());
    EXPECT_EQ(running->Error(), "downloads are shut down");
    // The server notices when its next write fails, which can be a little later, hence the wait.
    EXPECT_TRUE(WaitFor(m_TrickleClientGone));

    // Start still returns a request after Shutdown, and it fails at the next Poll instead of
    // hanging.
    auto late = m_Downloader->Start(m_Server.Url("/text"), DownloadKind::Text);
    m_Downloader->Poll();
    ASSERT_TRUE(late->IsDone());
    EXPECT_EQ(late->Error(), "downloads are shut down");
}

// TLS verification is on: a server whose certificate no authority signed is refused.
TEST_F(DownloaderTest, HttpsWithAnUntrustedCertificateIsRefused) {
    test::ScratchDir dir;
    const std::string cert = dir / "cert.pem", key = dir / "key.pem";
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
        " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
        key + " -out " + cert + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "the openssl tool is needed to make a test certificate";
    auto tls = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
    ASSERT_TRUE(tls->is_valid());
    tls->Get("/text", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
    // The fixture's server speaks plain http, so this test starts a second one, which takes over
    // the TLS server object.
    test::LoopbackServer server(std::move(tls));
    ASSERT_TRUE(server.Start());

    auto r = m_Downloader->Start(server.Url("/text", "https"), DownloadKind::Text);
    ASSERT_TRUE(test::PollUntilDone(*m_Downloader, {r}));
    EXPECT_FALSE(r->Ok());
    EXPECT_NE(r->Error().find("certificate"), std::string::npos) << r->Error();
    // The refusal has to come before any content is passed on, so the body must not show up in the
    // request.
    EXPECT_EQ(r->Text(), "");
}

}  // namespace
}  // namespace pc
