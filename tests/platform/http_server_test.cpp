/*
 * Talks to HttpServer over real loopback sockets, mostly through RawPeer, which sends bytes
 * exactly as written, including requests that a proper client would not make. The tests pin what
 * the server refuses, whom it closes when room runs out and how it stops; what a peer cannot see
 * is read from the log with CountLogged. Peers take different sender addresses where a limit per
 * sender is tested or would get in the way. Deadlines mostly run in real time, so their bounds are
 * wide.
 */
#include "platform/http/server.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <thread>

#include "engine/base/format.h"
#include "engine/base/temp_folder.h"
#include "platform/http/client.h"
#include "platform/http/throttled_log.h"
#include "tests/support/logged_errors.h"
#include "tools/process/child_process.h"

namespace wm {
namespace {

using namespace std::chrono_literals;

/// A raw connection to a server on the loopback, which gives up reading after a few seconds. It comes from
/// 127.0.0.`sender`: every address of 127.0.0.0/8 reaches this machine, so that peers can be senders of their own.
class RawPeer {
public:
    explicit RawPeer(const std::string& address, int sender = 1)
        : mSocket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const sockaddr_in from{AF_INET, 0, {htonl(INADDR_LOOPBACK - 1 + sender)}};
        EXPECT_EQ(bind(mSocket, reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
        const sockaddr_in to{AF_INET, htons(Url::Parse(address).port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(mSocket, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
        const timeval patience{5, 0};
        setsockopt(mSocket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    ~RawPeer() { close(mSocket); }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    // MSG_NOSIGNAL turns a send to a closed connection into a false; without it, SIGPIPE would end
    // the test program.
    bool Send(std::string_view bytes) const {
        return send(mSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    /// Until the server hangs up; none when it does not within the patience.
    std::optional<std::string> ReadToEnd() const {
        std::string answer;
        char bytes[4096];
        // 0 is a proper end of the connection. A negative count is a timeout or a reset, and what
        // was read until then is dropped.
        for (ssize_t count = 0; (count = recv(mSocket, bytes, sizeof bytes, 0)) != 0;) {
            if (count < 0) return std::nullopt;
            answer.append(bytes, count);
        }
        return answer;
    }

    int Socket() const { return mSocket; }

private:
    int mSocket;
};

/// The status of a raw answer; 0 when there is none.
int StatusOf(const std::optional<std::string>& answer) {
    // The status begins 9 characters in, after "HTTP/1.1 ", and atoi stops at the space behind it.
    return answer && answer->starts_with("HTTP/1.1 ") ? std::atoi(answer->c_str() + 9) : 0;
}

class HttpServerTest : public testing::Test {
protected:
    // Declared before the server, because the handler uses it until the server is destroyed.
    std::atomic<int> mAnswered = 0;
    const HttpServer mServer{{.threads = 1, .idleTime = 2s, .headTime = 2s}, [this](const HttpRequest& request) {
                                 ++mAnswered;
                                 return HttpResponse{.body = request.body};
                             }};
};

/// `count` header fields, empty ones.
std::string EmptyFields(int count) {
    std::string fields;
    for (int i = 0; i < count; ++i) fields += Concat("X-", i, ":\r\n");
    return fields;
}

// Two readings of where a body ends would let one request hide inside another, so doubt is
// refused, even two equal lengths. As for the header count, 97 empty fields with Host, Connection
// and Content-Length make 100, which passes; 98 make 101.
TEST_F(HttpServerTest, AmbiguousFramingIsRefusedBeforeTheHandler) {
    // Host and Connection come first, so that each case adds to two fields.
    const std::pair<std::string, int> cases[] = {
        {EmptyFields(97) + "Content-Length: 2\r\n\r\n{}", 200},
        {EmptyFields(98) + "Content-Length: 2\r\n\r\n{}", 431},
        {"Content-Length: 2\r\n\r\n{}", 200},
        {"Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 200},
        {"Content-Length: 2\r\nContent-Length: 2\r\n\r\n{}", 400},
        {"Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}", 400},
        {"Content-Length: 2, 2\r\n\r\n{}", 400},
        {"Content-Length: +2\r\n\r\n{}", 400},
        {"Content-Length : 2\r\n\r\n{}", 400},
        {"Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
        {"Transfer-Encoding: chunked\r\nContent-Length: 2\r\n\r\n0\r\n\r\n", 400},
        {"Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
        {"Transfer-Encoding: identity\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
        {"Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n", 400},
        {"Transfer-Encoding: chunked, identity\r\n\r\n0\r\n\r\n", 400},
        {"Content-Length: 2\n\n{}", 400},
        {"Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\nX-Forwarded-For: 9.9.9.9\r\n\r\n", 400},
        {"Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\nContent-Type: text/plain\r\n\r\n", 400},
        {"Host: other\r\nContent-Length: 2\r\n\r\n{}", 400},
        {"Authorization: Bearer a\r\nAuthorization: Bearer b\r\nContent-Length: 2\r\n\r\n{}", 400},
        {"Content-Type: text/plain\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}", 400},
        {"Content-Length: 2000000\r\n\r\n{}", 413},
        {"Transfer-Encoding: chunked\r\n\r\n2;" + std::string(30000, 'x') + "\r\n{}\r\n0\r\n\r\n", 431},
    };
    for (const auto& [rest, status] : cases) {
        const RawPeer peer(mServer.Address());
        peer.Send("POST /echo HTTP/1.1\r\nHost: test\r\nConnection: close\r\n" + rest);
        const std::string answer = peer.ReadToEnd().value_or("");
        EXPECT_EQ(StatusOf(answer), status) << rest;
        if (status == 200) {
            EXPECT_THAT(answer, testing::EndsWith("\r\n\r\n{}"));
        }
    }
    // These are the three cases with status 200; the refused ones never got as far as the handler.
    EXPECT_EQ(mAnswered, 3);
    // 17 cases are answered with 400, but the log may leave out part of a flood, so a lower count
    // will do.
    EXPECT_GE(test::CountLogged("Malformed request: 127.0.0.1: "), 10);
    EXPECT_EQ(test::CountLogged("Oversized request: 127.0.0.1: more than 100 header fields"), 1);
    EXPECT_EQ(test::CountLogged("Oversized request: 127.0.0.1: a chunk line or trailer over the limit"), 1);
}

TEST(HttpServerHeadersTest, RepeatedLinesOfAHeaderAreOneList) {
    const HttpServer server({.threads = 1}, [](const HttpRequest& request) {
        return HttpResponse{.body = FieldOf(request.headers, "x-forwarded-for")};
    });
    const RawPeer peer(server.Address());
    // The names differ in case and are one field all the same. The values are joined in the order
    // of the lines, so a reader can still tell which entry was added last.
    peer.Send(
        "GET / HTTP/1.1\r\nHost: test\r\nConnection: close\r\nX-Forwarded-For: 203.0.113.7\r\n"
        "x-forwarded-for: 127.0.0.1\r\n\r\n");
    EXPECT_THAT(peer.ReadToEnd().value_or(""), testing::EndsWith("\r\n\r\n203.0.113.7, 127.0.0.1"));
}

// An answer to HEAD has no body, so it must end at the empty line. The requests do not ask for a
// close: the server has to hang up by itself within the peer's 5 s.
TEST_F(HttpServerTest, OtherMethodsAreRefusedWithThoseAllowed) {
    const std::pair<const char*, const char*> cases[] = {{"HEAD", "Content-Length: 0\r\n\r\n"},
                                                         {"DELETE", "\r\n\r\nMethod not allowed"},
                                                         {"OPTIONS", "\r\n\r\nMethod not allowed"}};
    for (const auto& [method, end] : cases) {
        const RawPeer peer(mServer.Address());
        peer.Send(Concat(method, " / HTTP/1.1\r\nHost: test\r\n\r\n"));
        const std::string answer = peer.ReadToEnd().value_or("");
        EXPECT_EQ(StatusOf(answer), 405) << method;
        EXPECT_THAT(answer, testing::HasSubstr("\r\nAllow: GET, POST\r\n")) << method;
        EXPECT_THAT(answer, testing::EndsWith(end)) << method;
    }
    EXPECT_EQ(mAnswered, 0);
}

TEST_F(HttpServerTest, SlowPeerIsCutAtItsDeadlineAndIdleOnesHoldUpNoOne) {
    std::vector<std::unique_ptr<RawPeer>> idle;
    for (int i = 0; i < 100; ++i) idle.push_back(std::make_unique<RawPeer>(mServer.Address(), 2 + i % 4));
    const RawPeer slow(mServer.Address());
    slow.Send("POST /echo HTTP/1.1\r\nHost: test\r\nX-Slow: ");

    // With one thread for the handler, a server that gave each connection a thread would still be waiting.
    EXPECT_EQ(SendHttp({.url = mServer.Address() + "/echo", .body = "{}", .timeout = 1s}).body, "{}");

    const timeval tick{0, 100'000};
    // recv now waits 0.1 s and so serves as the clock of the loop: a negative count means no
    // answer yet, 0 that the server has hung up. Two seconds make about 20 drips.
    setsockopt(slow.Socket(), SOL_SOCKET, SO_RCVTIMEO, &tick, sizeof tick);
    int drips = 0;
    char byte = 0;
    while (drips < 100 && slow.Send("x") && recv(slow.Socket(), &byte, 1, 0) < 0) ++drips;
    EXPECT_GT(drips, 5);
    EXPECT_LT(drips, 50) << "a byte every 0.1 s keeps the peer only until its headers are due, 2 s after the first";
    // The connection closes as the deadline passes, and the line follows.
    const auto logged = [] { return test::CountLogged("Slow request: 127.0.0.1 did not send its headers in time"); };
    for (int wait = 0; wait < 100 && logged() == 0; ++wait) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(logged(), 1);
}

TEST_F(HttpServerTest, BodiesThatAreOnlyAnnouncedTakeNoRoomFromOthers) {
    // Together they announce more than all bodies may hold at once.
    std::vector<std::unique_ptr<RawPeer>> announcing;
    // Each peer announces 1 MiB but sends one byte, so room has to be counted by what has arrived.
    // Counted by Content-Length, the 140 MiB would leave none for the request at the end.
    for (int i = 0; i < 140; ++i) {
        announcing.push_back(std::make_unique<RawPeer>(mServer.Address(), 2 + i % 4));
        announcing.back()->Send("POST /echo HTTP/1.1\r\nHost: test\r\nContent-Length: 1048576\r\n\r\n{");
    }
    EXPECT_EQ(SendHttp({.url = mServer.Address() + "/echo", .body = "{}"}).status, 200);
}

TEST_F(HttpServerTest, ConnectionsBeyondTheLimitCloseTheLongestWaiting) {
    const HttpServer server({.maxConnections = 3}, [](const HttpRequest&) { return HttpResponse{}; });
    std::vector<std::unique_ptr<RawPeer>> peers;
    // Each peer is a sender of its own, so only the total limit of 3 applies. The fourth and fifth
    // push out the first and second.
    for (int i = 0; i < 5; ++i) {
        peers.push_back(std::make_unique<RawPeer>(server.Address(), 2 + i));
        // Each is accepted in turn, so that the order of waiting is the order here.
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(peers[0]->ReadToEnd(), "");
    EXPECT_EQ(peers[1]->ReadToEnd(), "");
    peers[4]->Send("GET / HTTP/1.1\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(StatusOf(peers[4]->ReadToEnd()), 200);
}

TEST(HttpServerRoomTest, SlowBodiesHoldingEverySlotKeepNoRequestOut) {
    const HttpServer server({.maxConnections = 12, .maxConnectionsPerSender = 3},
                            [](const HttpRequest&) { return HttpResponse{.body = "answered"}; });
    // Four senders fill every slot with bodies that trickle.
    std::vector<std::unique_ptr<RawPeer>> bodies;
    for (int i = 0; i < 12; ++i) {
        bodies.push_back(std::make_unique<RawPeer>(server.Address(), 2 + i / 3));
        bodies.back()->Send("POST / HTTP/1.1\r\nHost: test\r\nContent-Length: 100000\r\n\r\n{");
        std::this_thread::sleep_for(20ms);
    }
    // A sender past its share is turned away, and has no one else closed for it.
    const RawPeer fourth(server.Address(), 2);
    EXPECT_EQ(fourth.ReadToEnd(), "");
    EXPECT_EQ(test::CountLogged("Sender at its limit: refused one more connection from 127.0.0.2"), 1);

    EXPECT_EQ(SendHttp({.url = server.Address() + "/", .timeout = 2s}).body, "answered");
    EXPECT_EQ(bodies[0]->ReadToEnd(), "") << "the body that has taken longest makes room";
    EXPECT_EQ(test::CountLogged("Connections at their limit: closed one that had been sending its body"), 1);
}

/// A server whose answer to "/large" is 48 MB, more than a peer's socket takes in at once.
class HttpServerLargeAnswerTest : public testing::Test {
protected:
    std::atomic<int> mLargeAnswered = 0;
    // An optional, so that a test can stop the server by hand while peers are still connected.
    std::optional<HttpServer> mServer{std::in_place, ListenOptions{}, [this](const HttpRequest& request) {
                                          if (request.path != "/large") return HttpResponse{.body = "small"};
                                          ++mLargeAnswered;
                                          return HttpResponse{.body = std::string(48 << 20, 'x')};
                                      }};

    /// Peers that ask for the large answer and do not read it.
    std::vector<std::unique_ptr<RawPeer>> NotReading(int count) {
        std::vector<std::unique_ptr<RawPeer>> peers;
        for (int i = 0; i < count; ++i) {
            peers.push_back(std::make_unique<RawPeer>(mServer->Address()));
            peers.back()->Send("GET /large HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n");
        }
        // The handler runs on the server's threads, so this waits up to 2 s for it. The count goes
        // up before the answer is written, hence the further pause.
        for (int wait = 0; wait < 200 && mLargeAnswered < count; ++wait) std::this_thread::sleep_for(10ms);
        EXPECT_EQ(mLargeAnswered, count);
        std::this_thread::sleep_for(100ms);
        return peers;
    }
};

TEST_F(HttpServerLargeAnswerTest, AnswersNotYetTakenCountAgainstTheMemory) {
    const auto peers = NotReading(3);
    // Once the three answers are being written; the handler returns before that.
    int status = 0;
    // Until all three answers are counted the request can still succeed, so it is repeated until
    // it is refused.
    for (int wait = 0; wait < 50 && status != 503; ++wait) {
        status = SendHttp({.url = mServer->Address() + "/", .timeout = 2s}).status;
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(status, 503) << "3 x 48 MB are past 128 MB";
    // Once the answers are taken their memory is free again, and small requests are served as
    // before.
    for (const auto& peer : peers) peer->ReadToEnd();
    EXPECT_EQ(SendHttp({.url = mServer->Address() + "/", .timeout = 2s}).body, "small");
}

TEST_F(HttpServerLargeAnswerTest, PeerThatDoesNotReadHoldsUpTheStopOnlyBriefly) {
    const auto peers = NotReading(1);
    const auto start = std::chrono::steady_clock::now();
    // Destroying the server has to break off the write to a peer that never reads, not wait for
    // it.
    mServer.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s) << "the answer's own deadline is 20 s";
}

// The stop comes 0 to 4 ms after the last request, so over 20 rounds it meets the connections at
// different stages. Two threads and a queue of two cannot hold all six requests at once, so some
// may get a 503 or no answer.
TEST(HttpServerStopTest, StopsAtOnceWithRequestsUnderWay) {
    for (int round = 0; round < 20; ++round) {
        std::atomic<int> started = 0;
        std::vector<std::unique_ptr<RawPeer>> peers;
        const auto start = std::chrono::steady_clock::now();
        {
            const HttpServer server({.threads = 2, .queueLength = 2}, [&](const HttpRequest&) {
                ++started;
                std::this_thread::sleep_for(20ms);
                return HttpResponse{.body = "done"};
            });
            for (int i = 0; i < 6; ++i) {
                peers.push_back(std::make_unique<RawPeer>(server.Address()));
                peers.back()->Send("GET / HTTP/1.1\r\nHost: test\r\n\r\n");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(round % 5));
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
        // What the handler began is answered; the rest is refused or hung up on.
        int done = 0;
        for (const auto& peer : peers) {
            const std::string answer = peer->ReadToEnd().value_or("");
            done += answer.ends_with("\r\n\r\ndone");
            EXPECT_THAT(StatusOf(answer), testing::AnyOf(0, 200, 503)) << answer;
        }
        // A request that the handler has begun gets its full answer even while the server stops,
        // since its work may already have had an effect.
        EXPECT_EQ(done, started);
    }
}

// An IPv6 host often has a whole /64 to pick addresses from, so a limit per address would not hold
// it. Its first four groups are what counts; an IPv4 address counts whole.
TEST(SenderNetworkTest, AnIpv6HostCountsAsItsNetwork) {
    const std::pair<const char*, const char*> cases[] = {
        {"203.0.113.7", "203.0.113.7"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::9", "2001:db8:1:2::/64"},
        {"::1", "::/64"},
    };
    for (const auto& [address, network] : cases) EXPECT_EQ(SenderNetwork(address), network) << address;
}

/// Whether a client that offers only `suites` of `version` completes a handshake with the server.
bool Handshakes(const std::string& address, int version, const char* suites) {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    // Equal bounds leave just this version, so a refused suite cannot be covered up by a fallback
    // to another.
    SSL_CTX_set_min_proto_version(context.get(), version);
    SSL_CTX_set_max_proto_version(context.get(), version);
    if (version < TLS1_3_VERSION) SSL_CTX_set_cipher_list(context.get(), suites);
    if (version == TLS1_3_VERSION) SSL_CTX_set_ciphersuites(context.get(), suites);
    const RawPeer peer(address);
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
    // SSL_set_fd does not take over the socket. The peer closes it, after `tls` is freed, since
    // locals are destroyed in reverse order.
    SSL_set_fd(tls.get(), peer.Socket());
    return SSL_connect(tls.get()) == 1;
}

TEST(HttpServerTlsTest, OffersOnlyForwardSecretAuthenticatedSuites) {
    const TempFolder folder;
    const std::string certificate = folder.Path("cert.pem"), key = folder.Path("key.pem");
    // The key is RSA because the accepted suites of TLS 1.2 below sign with RSA; with another kind
    // of key none of them could be agreed on.
    ASSERT_EQ(ChildProcess({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=test", "-keyout",
                            key, "-out", certificate})
                  .Wait(),
              0);
    const HttpServer server({.certificate = certificate, .privateKey = key},
                            [](const HttpRequest&) { return HttpResponse{}; });

    // The refused suites exchange keys through the certificate's own RSA key, use CBC with a
    // separate hash, or exchange keys by DHE.
    const std::tuple<int, const char*, bool> cases[] = {
        {TLS1_2_VERSION, "ECDHE-RSA-AES128-GCM-SHA256", true}, {TLS1_2_VERSION, "ECDHE-RSA-AES256-GCM-SHA384", true},
        {TLS1_2_VERSION, "ECDHE-RSA-CHACHA20-POLY1305", true}, {TLS1_2_VERSION, "AES128-SHA", false},
        {TLS1_2_VERSION, "AES256-GCM-SHA384", false},          {TLS1_2_VERSION, "ECDHE-RSA-AES128-SHA", false},
        {TLS1_2_VERSION, "ECDHE-RSA-AES256-SHA384", false},    {TLS1_2_VERSION, "DHE-RSA-AES128-GCM-SHA256", false},
        {TLS1_3_VERSION, "TLS_AES_128_GCM_SHA256", true},      {TLS1_3_VERSION, "TLS_CHACHA20_POLY1305_SHA256", true},
    };
    for (const auto& [version, suites, accepted] : cases) {
        EXPECT_EQ(Handshakes(server.Address(), version, suites), accepted) << version << " " << suites;
    }
}

TEST(ThrottledLogTest, FloodOfAKindIsCountedOnceItsMinuteIsOver) {
    // A clock set by hand, which the log reads through a reference, so that a minute passes
    // without waiting.
    auto now = std::chrono::steady_clock::time_point();
    {
        ThrottledLog log(3, [&] { return now; });
        // Three lines are written and seven are only counted. The other kind has a count of its
        // own and is still logged.
        for (int i = 0; i < 10; ++i) log.Warn("Malformed request", Concat("from 10.0.0.", i));
        log.Warn("Slow request", "from 10.0.0.1");
        EXPECT_EQ(test::CountLogged("Malformed request: from"), 3);
        EXPECT_EQ(test::CountLogged(R"(Left out of the log in a minute: 7 more of "Malformed request")"), 0);

        now += 61s;
        log.Flush();
        EXPECT_EQ(test::CountLogged(R"(Left out of the log in a minute: 7 more of "Malformed request")"), 1);
        // A new minute allows three lines again, which makes six, and the fourth is counted.
        for (int i = 0; i < 4; ++i) log.Warn("Malformed request", "from 10.0.0.9");
        EXPECT_EQ(test::CountLogged("Malformed request: from"), 6);
    }
    // The destructor reports what was left out, though the second minute is not over yet.
    EXPECT_EQ(test::CountLogged(R"(Left out of the log in a minute: 1 more of "Malformed request")"), 1);
    EXPECT_EQ(test::CountLogged("Slow request"), 1);
}

}  // namespace
}  // namespace wm
