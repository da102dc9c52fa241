#include <malloc.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "platform/service/service.h"

int main(int argc, char** argv) try {
    // Blocks of 128 kB and more, such as request bodies and answers, are mapped on their own and go back to the system
    // when freed. By default the threshold rises to the largest block freed, and each thread's arena then keeps them.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    wm::online::ServiceOptions options{.database = "wildmarch.db", .listen = wm::SharedServerListening()};
    std::string listen = "127.0.0.1:8470";

    CLI::App app("Accounts, cloud saves and leaderboards for Wildmarch.", "wildmarch-server");
    app.add_option("--listen", listen, "HOST:PORT; port 0 takes a free one")->capture_default_str();
    app.add_option("--db", options.database, "The database file; made when missing")->capture_default_str();
    auto* certificate = app.add_option("--cert", options.listen.certificate, "A PEM certificate chain: serve TLS");
    auto* key = app.add_option("--key", options.listen.privateKey, "The certificate's PEM private key");
    app.add_option("--trusted-proxy", options.trustedProxies,
                   "The IP address of a proxy in front, whose X-Forwarded-For names each sender; repeatable");
    certificate->needs(key);
    key->needs(certificate);
    CLI11_PARSE(app, argc, argv);

    const wm::Url url = wm::Url::Parse("http://" + listen);
    options.listen.host = url.host;
    options.listen.port = url.port;
    if (!url.IsLoopback() && options.listen.certificate.empty()) {
        std::cerr << "Games on other machines refuse plain HTTP: give --cert and --key, or put a TLS proxy in front.\n";
    }

    // Each connection takes a descriptor, and the usual soft limit of 1,024 would cap them there.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const wm::online::Service service(options);
    std::cout << "Listening on " << service.Address() << '\n' << std::flush;
    int received = 0;
    sigwait(&endings, &received);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
