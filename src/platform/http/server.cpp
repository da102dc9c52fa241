#include "platform/http/server.h"

#include <fcntl.h>
#include <httplib.h>
#include <openssl/ssl.h>
#include <sys/resource.h>

#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "platform/http/throttled_log.h"

namespace wm {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
/// The body grows as it comes, so that memory is taken for the bytes received, not for the length announced.
using Parser = http::request_parser<http::basic_dynamic_body<beast::flat_buffer>>;
using Reply = http::response<http::string_body>;

/// Memory for requests and answers, across all connections: a request's headers count from their end, its body from
/// its first byte, until it is answered; an answer counts until it has been sent.
constexpr std::size_t kBudgetBytes = 128 << 20;
/// Header fields in a request, and what the parser keeps for each beside its text.
constexpr std::size_t kMaxHeaderFields = 100;
constexpr std::size_t kFieldBytes = 96;
/// How long and how much a refused peer may go on sending, so that it gets to read why before the connection closes.
constexpr auto kLingerTime = std::chrono::seconds(2);
constexpr std::size_t kLingerBytes = 2 * HttpServer::kMaxBodyBytes;
/// Descriptors kept back from the connections, for the database, the log and the like.
constexpr int kSpareFiles = 64;
constexpr auto kLogFlushPeriod = std::chrono::seconds(10);
/// How long answers under way may still take once the server stops, so that a peer that does not read holds up no exit.
constexpr auto kStopWriteTime = std::chrono::seconds(1);
/// The most read at once, and the least: a peer that waits or trickles is given little room.
constexpr std::size_t kReadBytes = 16 << 10;
constexpr std::size_t kFirstReadBytes = 1 << 10;

/// Threads that run jobs from a queue of bounded length. A job is told whether it may run: those still queued when the
/// pool stops are told not to, so that they can give up what they hold.
class WorkQueue {
public:
    using Job = std::function<void(bool run)>;

    WorkQueue(int threads, int length) : mLength(std::max(length, 0)) {
        for (int i = 0; i < std::max(threads, 1); ++i) mThreads.emplace_back([this] { Work(); });
    }
    ~WorkQueue() { Stop(); }

    /// Takes the job unless the queue is full or stopped.
    bool TryPost(Job& job) {
        {
            const std::scoped_lock lock(mMutex);
            if (mStopping || mJobs.size() >= mLength) return false;
            mJobs.push_back(std::move(job));
        }
        mWake.notify_one();
        return true;
    }

    /// Waits for the jobs that are running.
    void Stop() {
        std::deque<Job> left;
        {
            const std::scoped_lock lock(mMutex);
            mStopping = true;
            left.swap(mJobs);
        }
        mWake.notify_all();
        for (Job& job : left) job(false);
        mThreads.clear();
    }

private:
    void Work() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mMutex);
                mWake.wait(lock, [&] { return mStopping || !mJobs.empty(); });
                if (mJobs.empty()) return;
                job = std::move(mJobs.front());
                mJobs.pop_front();
            }
            job(true);
        }
    }

    const std::size_t mLength;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<Job> mJobs;
    bool mStopping = false;
    std::vector<std::jthread> mThreads;
};

/// A refusal that the server makes by itself, before any handler.
HttpResponse Explained(int status) {
    const char* reason = status == 413 || status == 431 ? "The request is too large."
                         : status == 503                ? "The server is busy. Please try again in a moment."
                         : status == 405                ? "Method not allowed"
                         : status < 500                 ? "The request is malformed."
                                                        : "The server has failed.";
    HttpResponse response{status, {{"Content-Type", "text/plain"}}, reason};
    if (status == 503) response.headers["Retry-After"] = "1";
    return response;
}

/// Why the body's length or the request's meaning is ambiguous, if it is: a proxy in front might read it otherwise and
/// smuggle a request in, or pass on the one that it checked with another's headers.
const char* FramingProblem(const Parser::value_type& request) {
    if (request.count(http::field::host) > 1) return "two Host headers";
    if (request.count(http::field::authorization) > 1) return "two Authorization headers";
    if (request.count(http::field::content_type) > 1) return "two Content-Type headers";
    const auto lengths = request.count(http::field::content_length);
    const auto codings = request.count(http::field::transfer_encoding);
    if (lengths > 1) return "two Content-Length headers";
    if (lengths == 1 && request[http::field::content_length].find(',') != std::string_view::npos) {
        return "a list of lengths";
    }
    if (codings > 1) return "two Transfer-Encoding headers";
    if (codings == 1 && lengths == 1) return "both Content-Length and Transfer-Encoding";
    if (codings == 1 && !beast::iequals(Trim(request[http::field::transfer_encoding]), "chunked")) {
        return "a transfer coding other than chunked";
    }
    if (codings == 1 && request.version() < 11) return "a transfer coding in HTTP/1.0";
    return nullptr;
}

HttpRequest ToRequest(Parser::value_type&& from, const std::string& sender) {
    const std::string_view target = from.target();
    const auto question = target.find('?');
    HttpRequest request{.method = std::string(from.method_string()),
                        .path = httplib::detail::decode_url(std::string(target.substr(0, question)), false),
                        .sender = sender};
    if (question != target.npos) request.fields = DecodeQuery(std::string(target.substr(question + 1)));
    // Repeated lines of a header are one comma-separated list, as if written on one line.
    for (const auto& field : from) {
        const auto [header, added] = request.headers.try_emplace(ToLower(field.name_string()), field.value());
        if (!added) header->second += Concat(", ", field.value());
    }
    request.body = beast::buffers_to_string(from.body().data());
    // The form's fields come last and so win: a link must not be able to replace what the player types.
    if (ToLower(FieldOf(request.headers, "content-type")).starts_with("application/x-www-form-urlencoded")) {
        for (auto& [name, value] : DecodeQuery(request.body)) request.fields[name] = std::move(value);
    }
    return request;
}

Reply ToReply(HttpResponse&& from) {
    Reply answer(static_cast<http::status>(from.status), 11);
    for (const auto& [name, value] : from.headers) {
        // A line break would start a header of its own.
        if ((name + value).find_first_of("\r\n", 0, 3) == std::string::npos) answer.set(name, value);
    }
    answer.body() = std::move(from.body);
    return answer;
}

std::optional<asio::ssl::context> LoadTls(const ListenOptions& options) {
    if (options.certificate.empty()) return std::nullopt;
    asio::ssl::context tls(asio::ssl::context::tls_server);
    SSL_CTX* native = tls.native_handle();
    SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION);
    SSL_CTX_set_options(native, SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE);
    // Under TLS 1.2, only suites with forward secrecy and an authenticated cipher. TLS 1.3 has no others.
    SSL_CTX_set_cipher_list(native, "ECDHE+AESGCM:ECDHE+CHACHA20");
    if (SSL_CTX_use_certificate_chain_file(native, options.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(native, options.privateKey.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(native) != 1) {
        throw Error(Concat("Cannot use the certificate ", options.certificate, " with the key ", options.privateKey));
    }
    return tls;
}

int FileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return INT32_MAX;
    return static_cast<int>(std::min<rlim_t>(files.rlim_cur, INT32_MAX));
}

class Peer;

/// One I/O thread with the connections that it serves. They are touched on that thread alone.
struct Shard {
    std::unordered_set<Peer*> peers;
    /// Guards the two lists below, which the other threads search when they need room for a newcomer.
    std::mutex listed;
    /// Those waiting for a request, or for the rest of its headers, the longest waiting first.
    std::list<Peer*> waiting;
    /// Those sending a body, the longest sending first.
    std::list<Peer*> bodies;
    bool stopping = false;
    /// Where refused peers' last bytes go.
    std::array<char, 16 << 10> scratch;
    std::thread thread;
    /// Last, so that the connections that it still holds go first, while the lists that they leave are there.
    asio::io_context io{1};
    /// Once the server stops, for cutting the answers that are not taken in time; cancelled by the last connection.
    std::optional<asio::steady_timer> cutWrites;
};

}  // namespace

/// The connections, the threads that serve them and the pool that runs the handler. Its connections use it whole.
class HttpServer::Listener {
public:
    Listener(const ListenOptions& options, Handler handler);
    ~Listener();

    int Port() const { return mPort; }

    void Accept();
    /// Makes room for a newcomer: closes the connection, on any thread, that has waited longest for its request, or
    /// failing that the one that has been sending its body longest. False when every connection is being answered.
    bool MakeRoom();
    /// Counts a connection from the sender's network; false when it has as many as it may have.
    bool AdmitSender(const std::string& network);
    void LeaveSender(const std::string& network);
    /// Takes memory from the budget; false, taking none, when it would go past it.
    bool Reserve(std::size_t bytes);
    /// Takes it even past the budget: for an answer, whose work is done.
    void Take(std::size_t bytes) { mHeldBytes += bytes; }
    void Release(std::size_t bytes) { mHeldBytes -= bytes; }
    HttpResponse Answer(const HttpRequest& request);
    void FlushLogLater();

    const ListenOptions mOptions;
    const Handler mHandler;
    std::optional<asio::ssl::context> mTls;
    ThrottledLog mLog;
    int mMaxConnections = 0;
    int mMaxPerSender = 0;
    std::atomic<int> mOpen = 0;
    std::mutex mSendersMutex;
    std::unordered_map<std::string, int> mPerSender;
    std::atomic<std::size_t> mHeldBytes = 0;
    std::atomic<bool> mStopping = false;
    WorkQueue mPool;
    std::vector<std::unique_ptr<Shard>> mShards;
    std::size_t mNextShard = 0;
    tcp::acceptor mAcceptor;
    asio::steady_timer mRetry;
    asio::steady_timer mLogFlush;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> mWork;
    int mPort = 0;
};

namespace {

/// One connection, from its first byte to its closing. It reads a request within its deadlines, has the pool answer
/// it, writes the answer and, if the peer wishes, waits for the next request. All but the handler runs on its shard's
/// thread.
class Peer : public std::enable_shared_from_this<Peer> {
public:
    Peer(HttpServer::Listener& server, Shard& shard, tcp::socket socket) : mServer(server), mShard(shard) {
        if (server.mTls) {
            mSecure.emplace(std::move(socket), *server.mTls);
        } else {
            mPlain.emplace(std::move(socket));
        }
    }

    ~Peer() {
        mShard.peers.erase(this);
        if (mShard.stopping && mShard.peers.empty() && mShard.cutWrites) mShard.cutWrites->cancel();
        LeaveWaiting();
        if (!mNetwork.empty()) mServer.LeaveSender(mNetwork);
        mServer.Release(std::exchange(mHeldBytes, 0));
        --mServer.mOpen;
    }

    void Start() {
        mShard.peers.insert(this);
        beast::error_code error;
        auto address = Lowest().socket().remote_endpoint(error).address();
        if (address.is_v6() && address.to_v6().is_v4_mapped()) {
            address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
        }
        mSender = error ? "" : address.to_string();
        if (mShard.stopping) return Close();
        // One sender cannot take the room of all others, nor have them closed to make room for its own.
        if (!mServer.AdmitSender(SenderNetwork(mSender))) {
            mServer.mLog.Warn("Sender at its limit", Concat("refused one more connection from ", mSender));
            return Close();
        }
        mNetwork = SenderNetwork(mSender);
        if (mServer.mOpen > mServer.mMaxConnections && !mServer.MakeRoom()) {
            mServer.mLog.Warn("Connections at their limit", Concat("refused one from ", mSender));
            return Close();
        }
        if (!mSecure) return ReadRequest();
        mPhase = EPhase::Head;
        MarkWaiting();
        Lowest().expires_after(mServer.mOptions.headTime);
        mSecure->async_handshake(asio::ssl::stream_base::server,
                                 beast::bind_front_handler(&Peer::OnHandshake, shared_from_this()));
    }

    /// Hangs up at once. Whatever is under way ends with an error.
    void Close() {
        if (mPhase == EPhase::Closed) return;
        LeaveWaiting();
        mPhase = EPhase::Closed;
        beast::error_code ignored;
        Lowest().socket().shutdown(tcp::socket::shutdown_both, ignored);
        Lowest().close();
    }

    /// Whether the peer waits for its answer or is being sent it: those are let finish when the server stops.
    bool IsAnswered() const { return mPhase == EPhase::Handling || mPhase == EPhase::Writing; }
    bool IsWriting() const { return mPhase == EPhase::Writing; }

    /// Since when the peer has been in its list. Read with the shard's lists locked.
    Clock::time_point ListedSince() const { return mListedSince; }
    /// Takes the peer out of its list, which must be locked and have it first.
    void Unlist(std::list<Peer*>& list) {
        list.pop_front();
        mListedAt.reset();
    }
    /// On the shard's thread: closes a peer that was taken from its list to make room, unless it is being answered.
    void CloseForRoom() {
        if (!IsAnswered()) Close();
    }

private:
    enum class EPhase { Idle, Head, Body, Handling, Writing, Lingering, Closed };

    /// What was too long for the head's limit: only the headers come before the body.
    const char* OverLimit() const {
        return mPhase == EPhase::Body ? "a chunk line or trailer over the limit" : "headers over the limit";
    }

    std::size_t FieldCount() const {
        const auto& fields = mParser->get();
        return static_cast<std::size_t>(std::distance(fields.begin(), fields.end()));
    }

    beast::tcp_stream& Lowest() { return mSecure ? beast::get_lowest_layer(*mSecure) : *mPlain; }

    template <class Act>
    void WithStream(Act act) {
        if (mSecure) {
            act(*mSecure);
        } else {
            act(*mPlain);
        }
    }

    void MarkWaiting() { ListIn(mShard.waiting); }

    /// Puts the peer last in one of the shard's lists, out of the other.
    void ListIn(std::list<Peer*>& list) {
        const std::scoped_lock lock(mShard.listed);
        if (mListedAt) mListedIn->erase(*mListedAt);
        mListedSince = Clock::now();
        mListedIn = &list;
        mListedAt = list.insert(list.end(), this);
    }

    void LeaveWaiting() {
        const std::scoped_lock lock(mShard.listed);
        if (mListedAt) mListedIn->erase(*std::exchange(mListedAt, std::nullopt));
    }

    void OnHandshake(beast::error_code error) {
        if (mPhase == EPhase::Closed) return;
        if (error) {
            if (error != beast::error::timeout && error != asio::error::eof) {
                mServer.mLog.Warn("TLS handshake failed", Concat(mSender, ": ", error.message()));
            } else if (error == beast::error::timeout) {
                mServer.mLog.Warn("Slow request", Concat(mSender, " did not finish its TLS handshake in time"));
            }
            return Close();
        }
        ReadRequest();
    }

    void ReadRequest() {
        mParser.emplace();
        mHeadBytes = 0;
        mHeadCost = 0;
        if (mBuffer.size() == 0) mBuffer.shrink_to_fit();
        mParser->header_limit(HttpServer::kMaxHeadBytes);
        mParser->body_limit(HttpServer::kMaxBodyBytes);
        // Bytes that came with the previous request already belong to this one.
        mPhase = mBuffer.size() > 0 ? EPhase::Head : EPhase::Idle;
        mDeadline = Clock::now() + (mPhase == EPhase::Idle ? mServer.mOptions.idleTime : mServer.mOptions.headTime);
        MarkWaiting();
        Parse();
    }

    /// Reads what is there, byte by byte if it comes so, for the parser's own reading would report nothing until the
    /// headers were whole.
    void ReadSome() {
        if (mBuffer.size() >= mBuffer.max_size()) return Refuse(431, "Oversized request", OverLimit());
        Lowest().expires_at(mDeadline);
        const std::size_t wanted = mPhase == EPhase::Body ? kReadBytes : std::max(kFirstReadBytes, mBuffer.size());
        const auto room = mBuffer.prepare(std::min(wanted, mBuffer.max_size() - mBuffer.size()));
        WithStream([&](auto& stream) {
            stream.async_read_some(room, beast::bind_front_handler(&Peer::OnRead, shared_from_this()));
        });
    }

    void OnRead(beast::error_code error, std::size_t bytes) {
        if (mPhase == EPhase::Closed) return;
        if (error == beast::error::timeout) {
            if (mPhase != EPhase::Idle) {
                mServer.mLog.Warn("Slow request", Concat(mSender, " did not send its ",
                                                         mPhase == EPhase::Head ? "headers" : "body", " in time"));
            }
            return Close();
        }
        if (error) return Close();
        mBuffer.commit(bytes);
        if (mPhase == EPhase::Idle && bytes > 0) {
            mPhase = EPhase::Head;
            mDeadline = Clock::now() + mServer.mOptions.headTime;
        }
        Parse();
    }

    /// Gives the parser what has come, and acts on what it makes of it.
    void Parse() {
        while (mBuffer.size() > 0 && !mParser->is_done()) {
            beast::error_code error;
            const std::size_t used = mParser->put(mBuffer.data(), error);
            mBuffer.consume(used);
            if (mPhase == EPhase::Head) mHeadBytes += used;
            if (error == http::error::need_more) break;
            if (error == http::error::body_limit) return Refuse(413, "Oversized request", "a body over the limit");
            if (error == http::error::header_limit) return Refuse(431, "Oversized request", OverLimit());
            if (mPhase == EPhase::Head && FieldCount() > kMaxHeaderFields) {
                return Refuse(431, "Oversized request", Concat("more than ", kMaxHeaderFields, " header fields"));
            }
            if (error) return Refuse(400, "Malformed request", error.message());
            if (mPhase == EPhase::Head && mParser->is_header_done() && !StartBody()) return;
            if (mPhase == EPhase::Body && !HoldBody()) return;
        }
        if (mParser->is_done()) return Dispatch();
        ReadSome();
    }

    /// Checks the headers. False when the request has been refused.
    bool StartBody() {
        if (const char* problem = FramingProblem(mParser->get())) {
            Refuse(400, "Malformed request", problem);
            return false;
        }
        mHeaderFields = FieldCount();
        mHeadCost = mHeadBytes + mHeaderFields * kFieldBytes;
        mPhase = EPhase::Body;
        mDeadline = Clock::now() + mServer.mOptions.bodyTime;
        ListIn(mShard.bodies);
        return true;
    }

    /// Counts the request's memory, headers and body, against the budget. False when there is none left and it has
    /// been refused.
    bool HoldBody() {
        const std::size_t held = mHeadCost + mParser->get().body().capacity();
        if (held <= mHeldBytes) return true;
        if (!mServer.Reserve(held - mHeldBytes)) {
            Refuse(503, "Server busy", "no memory left for requests");
            return false;
        }
        mHeldBytes = held;
        return true;
    }

    void Dispatch() {
        // The parser adds a trailer's fields to the headers, where they could replace those checked above.
        if (FieldCount() != mHeaderFields) return Refuse(400, "Malformed request", "a trailer after a chunked body");
        if (mParser->get().method() != http::verb::get && mParser->get().method() != http::verb::post) {
            mKeepAlive = false;
            HttpResponse refusal = Explained(405);
            refusal.headers["Allow"] = "GET, POST";
            // An answer to HEAD has no body, and a client would read one as the start of the next answer.
            if (mParser->get().method() == http::verb::head) refusal.body.clear();
            return Respond(std::move(refusal));
        }
        mKeepAlive = mParser->get().keep_alive();
        mPhase = EPhase::Handling;
        auto request = std::make_shared<HttpRequest>(ToRequest(mParser->release(), mSender));
        mParser.reset();
        // Only the shard's thread may let go of the peer, so the job hands it back there.
        WorkQueue::Job job = [peer = shared_from_this(), request](bool run) mutable {
            HttpResponse response = run ? peer->mServer.Answer(*request) : Explained(503);
            Shard& shard = peer->mShard;
            asio::post(shard.io, [peer = std::move(peer), response = std::move(response)]() mutable {
                peer->Respond(std::move(response));
            });
        };
        if (!mServer.mPool.TryPost(job)) {
            mServer.mLog.Warn("Server busy", Concat("refused a request from ", mSender));
            mKeepAlive = false;
            Respond(Explained(503));
        }
    }

    void Refuse(int status, std::string_view kind, std::string_view problem) {
        mServer.mLog.Warn(kind, Concat(mSender, ": ", problem));
        mKeepAlive = false;
        Respond(Explained(status));
    }

    void Respond(HttpResponse&& response) {
        mServer.Release(std::exchange(mHeldBytes, 0));
        if (mPhase == EPhase::Closed) return;
        LeaveWaiting();
        mAnswer.emplace(ToReply(std::move(response)));
        mAnswer->keep_alive(mKeepAlive && !mShard.stopping);
        mAnswer->prepare_payload();
        // Until it has been sent, so that peers that do not read cannot hold memory without end.
        mHeldBytes = mAnswer->body().size();
        mServer.Take(mHeldBytes);
        mPhase = EPhase::Writing;
        Lowest().expires_after(mShard.stopping
                                   ? std::min<std::chrono::milliseconds>(mServer.mOptions.bodyTime, kStopWriteTime)
                                   : mServer.mOptions.bodyTime);
        WithStream([this](auto& stream) {
            http::async_write(stream, *mAnswer, beast::bind_front_handler(&Peer::OnWritten, shared_from_this()));
        });
    }

    void OnWritten(beast::error_code error, std::size_t) {
        if (mPhase == EPhase::Closed) return;
        const bool again = mAnswer->keep_alive();
        mAnswer.reset();
        mServer.Release(std::exchange(mHeldBytes, 0));
        if (error || mShard.stopping) return Close();
        if (again) return ReadRequest();
        Linger();
    }

    /// Closes the sending side and reads what still comes, up to a limit: closing with bytes unread would reset the
    /// connection and could lose the answer before the peer reads it.
    void Linger() {
        mPhase = EPhase::Lingering;
        beast::error_code ignored;
        Lowest().socket().shutdown(tcp::socket::shutdown_send, ignored);
        Lowest().expires_after(kLingerTime);
        mLingered = 0;
        DrainSome();
    }

    void DrainSome() {
        Lowest().async_read_some(asio::buffer(mShard.scratch), [peer = shared_from_this()](auto error, auto bytes) {
            if (peer->mPhase == EPhase::Closed) return;
            peer->mLingered += bytes;
            if (error || peer->mLingered > kLingerBytes) return peer->Close();
            peer->DrainSome();
        });
    }

    HttpServer::Listener& mServer;
    Shard& mShard;
    std::optional<beast::tcp_stream> mPlain;
    std::optional<beast::ssl_stream<beast::tcp_stream>> mSecure;
    std::string mSender;
    EPhase mPhase = EPhase::Idle;
    /// Whom the connection counts against among the senders; empty until it is counted.
    std::string mNetwork;
    Clock::time_point mDeadline;
    /// The shard's list that the peer is in, waiting or sending its body, and since when; guarded by its lock.
    std::list<Peer*>* mListedIn = nullptr;
    std::optional<std::list<Peer*>::iterator> mListedAt;
    Clock::time_point mListedSince;
    beast::flat_buffer mBuffer{HttpServer::kMaxHeadBytes + kReadBytes};
    std::optional<Parser> mParser;
    /// Taken from the budget, for the request or its answer.
    std::size_t mHeldBytes = 0;
    std::size_t mHeadBytes = 0;
    std::size_t mHeaderFields = 0;
    std::size_t mHeadCost = 0;
    bool mKeepAlive = false;
    std::optional<Reply> mAnswer;
    std::size_t mLingered = 0;
};

}  // namespace

HttpServer::Listener::Listener(const ListenOptions& options, Handler handler)
    : mOptions(options),
      mHandler(std::move(handler)),
      mTls(LoadTls(options)),
      mMaxConnections(std::max(1, std::min(options.maxConnections, FileLimit() - kSpareFiles))),
      mMaxPerSender(std::max(1, options.maxConnectionsPerSender > 0
                                    ? std::min(options.maxConnectionsPerSender, mMaxConnections)
                                    : mMaxConnections / 8)),
      mPool(options.threads, options.queueLength),
      mShards([&] {
          std::vector<std::unique_ptr<Shard>> shards;
          for (int i = 0; i < std::max(options.ioThreads, 1); ++i) shards.push_back(std::make_unique<Shard>());
          return shards;
      }()),
      mAcceptor(mShards[0]->io),
      mRetry(mShards[0]->io),
      mLogFlush(mShards[0]->io) {
    beast::error_code error;
    tcp::resolver resolver(mShards[0]->io);
    const auto found = resolver.resolve(options.host, ToText(options.port), tcp::resolver::numeric_service, error);
    if (!error && !found.empty()) {
        const tcp::endpoint endpoint = *found.begin();
        // Not shared with a second process, and not handed to the programs that the game starts.
        mAcceptor.open(endpoint.protocol(), error);
        if (!error) fcntl(mAcceptor.native_handle(), F_SETFD, FD_CLOEXEC);
        if (!error) mAcceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) mAcceptor.bind(endpoint, error);
        if (!error) mAcceptor.listen(asio::socket_base::max_listen_connections, error);
    }
    if (error || found.empty()) throw Error(Concat("Cannot listen on ", options.host, ":", options.port));
    mPort = mAcceptor.local_endpoint().port();

    Accept();
    FlushLogLater();
    for (auto& shard : mShards) {
        mWork.push_back(asio::make_work_guard(shard->io));
        shard->thread = std::thread([&io = shard->io] {
            for (;;) {
                try {
                    io.run();
                    return;
                } catch (const std::exception& failure) {
                    Log::Error(Concat("The server's connections failed: ", failure.what()));
                }
            }
        });
    }
}

HttpServer::Listener::~Listener() {
    mStopping = true;
    asio::post(mShards[0]->io, [this] {
        beast::error_code ignored;
        mAcceptor.close(ignored);
        mRetry.cancel();
        mLogFlush.cancel();
    });
    for (auto& shard : mShards) {
        asio::post(shard->io, [&shard = *shard] {
            shard.stopping = true;
            const std::vector<Peer*> peers(shard.peers.begin(), shard.peers.end());
            for (Peer* peer : peers) {
                if (!peer->IsAnswered()) peer->Close();
            }
            if (shard.peers.empty()) return;
            // A write under way keeps the deadline that it started with: cut those that still go on.
            shard.cutWrites.emplace(shard.io, kStopWriteTime);
            shard.cutWrites->async_wait([&shard](beast::error_code error) {
                if (error) return;
                const std::vector<Peer*> left(shard.peers.begin(), shard.peers.end());
                for (Peer* peer : left) {
                    if (peer->IsWriting()) peer->Close();
                }
            });
        });
    }
    mPool.Stop();
    mWork.clear();
    for (auto& shard : mShards) {
        shard->thread.join();
        shard->cutWrites.reset();
    }
}

void HttpServer::Listener::Accept() {
    Shard& shard = *mShards[mNextShard++ % mShards.size()];
    mAcceptor.async_accept(shard.io, [this, &shard](beast::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted || mStopping) return;
        if (error) {
            // Out of descriptors, most likely: try again once some have been closed.
            mLog.Warn("Cannot accept a connection", error.message());
            mRetry.expires_after(std::chrono::milliseconds(100));
            mRetry.async_wait([this](beast::error_code waited) {
                if (!waited) Accept();
            });
            return;
        }
        fcntl(socket.native_handle(), F_SETFD, FD_CLOEXEC);
        socket.set_option(tcp::no_delay(true), error);
        ++mOpen;
        auto peer = std::make_shared<Peer>(*this, shard, std::move(socket));
        asio::post(shard.io, [peer = std::move(peer)] { peer->Start(); });
        Accept();
    });
}

bool HttpServer::Listener::MakeRoom() {
    for (std::list<Peer*> Shard::*const which : {&Shard::waiting, &Shard::bodies}) {
        // Each list is locked only while it is looked at, so the oldest may have moved on meanwhile: look again.
        for (bool found = true; found;) {
            found = false;
            Shard* oldest = nullptr;
            auto since = Clock::time_point::max();
            for (auto& shard : mShards) {
                const std::scoped_lock lock(shard->listed);
                const std::list<Peer*>& list = *shard.*which;
                if (!list.empty() && list.front()->ListedSince() < since) {
                    oldest = shard.get();
                    since = list.front()->ListedSince();
                }
            }
            if (oldest == nullptr) break;
            std::weak_ptr<Peer> victim;
            {
                const std::scoped_lock lock(oldest->listed);
                std::list<Peer*>& list = *oldest.*which;
                if (list.empty() || list.front()->ListedSince() != since) {
                    found = true;
                    continue;
                }
                victim = list.front()->weak_from_this();
                list.front()->Unlist(list);
            }
            const auto waited = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - since);
            mLog.Warn("Connections at their limit",
                      Concat("closed one that had ", which == &Shard::waiting ? "waited " : "been sending its body ",
                             waited.count(), which == &Shard::waiting ? " s for a request" : " s"));
            asio::post(oldest->io, [victim = std::move(victim)] {
                if (const auto peer = victim.lock()) peer->CloseForRoom();
            });
            return true;
        }
    }
    return false;
}

bool HttpServer::Listener::AdmitSender(const std::string& network) {
    const std::scoped_lock lock(mSendersMutex);
    int& open = mPerSender[network];
    if (open >= mMaxPerSender) return false;
    ++open;
    return true;
}

void HttpServer::Listener::LeaveSender(const std::string& network) {
    const std::scoped_lock lock(mSendersMutex);
    const auto found = mPerSender.find(network);
    if (found != mPerSender.end() && --found->second <= 0) mPerSender.erase(found);
}

bool HttpServer::Listener::Reserve(std::size_t bytes) {
    if (mHeldBytes.fetch_add(bytes) + bytes <= kBudgetBytes) return true;
    mHeldBytes -= bytes;
    return false;
}

HttpResponse HttpServer::Listener::Answer(const HttpRequest& request) {
    try {
        return mHandler(request);
    } catch (const std::exception& error) {
        Log::Error(Concat("A request could not be answered: ", error.what()));
        return Explained(500);
    } catch (...) {
        Log::Error("A request could not be answered: the handler threw something other than an exception");
        return Explained(500);
    }
}

void HttpServer::Listener::FlushLogLater() {
    mLogFlush.expires_after(kLogFlushPeriod);
    mLogFlush.async_wait([this](beast::error_code error) {
        // The stop's cancel may come after the timer has fired, and must not be undone.
        if (error || mStopping) return;
        mLog.Flush();
        FlushLogLater();
    });
}

ListenOptions SharedServerListening() {
    return {.threads = 64, .queueLength = 256, .ioThreads = 2, .maxConnections = 10'000};
}

HttpServer::HttpServer(const ListenOptions& options, Handler handler)
    : mListener(std::make_unique<Listener>(options, std::move(handler))) {
    const bool ipv6 = options.host.find(':') != std::string::npos;
    mAddress = Concat(options.certificate.empty() ? "http://" : "https://",
                      ipv6 ? "[" + options.host + "]" : options.host, ":", mListener->Port());
}

HttpServer::~HttpServer() = default;

}  // namespace wm
