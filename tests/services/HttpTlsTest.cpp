/*
 * Checks that the HTTP client refuses a TLS server whose certificate is self-signed. The test
 * creates a certificate and key with the openssl program, starts a local server on them, and first
 * reaches it with a client that skips verification. That control shows that the later refusal
 * comes from the certificate, not from a broken server.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/base/Log.h"
#include "engine/services/HttpClient.h"
#include "services/TempFolder.h"
#include "support/LocalHttpServer.h"

// POSIX leaves it to the program to declare this; it is passed on so that openssl gets the same
// environment.
extern char** environ;

namespace {

// Makes a self-signed certificate for 127.0.0.1 with the openssl program.
bool makeSelfSignedCertificate(const std::string& certificate, const std::string& key) {
    // "-nodes" leaves the key unencrypted and "-subj" supplies the name, so openssl has nothing to
    // ask and cannot stall on a prompt.
    std::vector<std::string> arguments{"openssl", "req",     "-x509", "-newkey",      "rsa:2048",
                                       "-nodes",  "-keyout", key,     "-out",         certificate,
                                       "-days",   "1",       "-subj", "/CN=127.0.0.1"};
    // These pointers lead into the strings of `arguments`, which must stay unchanged until the
    // spawn; the list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2 is stderr, so openssl's progress output stays out of the test log.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int error = posix_spawnp(&pid, "openssl", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The child is waited for only if it was started, and only a normal exit with code 0 counts as
    // success.
    return error == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

}  // namespace

// TLS certificates are verified: a server whose certificate nobody vouches for is refused,
// although it answers a client that skips verification.
TEST(HttpTls, UntrustedCertificateIsRefused) {
    engine::Log::setEchoToStderr(false);
    TempFolder folder;
    const std::string certificate = folder.file("cert.pem");
    const std::string key = folder.file("key.pem");
    ASSERT_TRUE(makeSelfSignedCertificate(certificate, key));
    LocalHttpServer server(certificate, key);
    ASSERT_TRUE(server.isValid());
    server.answer("/ok", {200, "secret", {}});

    httplib::SSLClient trusting("127.0.0.1", server.port());
    trusting.enable_server_certificate_verification(false);
    auto direct = trusting.Get("/ok");
    EXPECT_TRUE(direct && direct->status == 200) << "the TLS server itself must work";

    std::optional<engine::HttpResponse> response;
    {
        // In a scope of its own, so the client is gone before `response`, which its callback
        // writes to.
        engine::HttpClient client;
        engine::HttpRequest request;
        request.url = server.url("/ok");
        request.callback = [&](const engine::HttpResponse& r) { response = r; };
        client.send(std::move(request));
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!response && std::chrono::steady_clock::now() < deadline) {
            client.dispatchResponses();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Restored before the assertion below, which leaves the test at once when it fails.
    engine::Log::setEchoToStderr(true);

    ASSERT_TRUE(response.has_value());
    EXPECT_FALSE(response->succeeded);
    EXPECT_TRUE(response->body.empty());
    EXPECT_NE(response->errorText.find("certificate"), std::string::npos) << response->errorText;
}
