/*
 * Runs HttpClient::Send against a loopback server in the same process and checks how each kind of
 * exchange ends. SetUp gives every test fresh routes, most of which echo what they received, so
 * the response body shows what went over the wire. Send blocks the test thread until the exchange
 * ends, while the handlers answer on another thread. A reply with an error status still carries
 * its status and body, while timeouts and refused connections leave status 0 and a non-empty error
 * text. Timing tests measure with a steady clock, which wall-clock changes cannot disturb.
 */
#include "platform/services/http/HttpClient.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "tests/support/LoopbackServer.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// Bytes no text encoding would carry unharmed: zeros, high bytes, line breaks.
std::string BinaryFile() {
    std::string bytes;
    // Since 37 is odd, each run of 256 steps yields every byte value once: i = 0 gives 0, i = 7
    // gives 259 % 256 = 3, i = 194 gives a line feed. The length exceeds 65536, so the file does
    // not fit a 16-bit size.
    for (int i = 0; i < 70000; ++i) {
        bytes.push_back(static_cast<char>((i * 37) % 256));
    }
    return bytes;
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class HttpClientTest : public ::testing::Test {
protected:
    testing_support::LoopbackServer server;

    void SetUp() override {
        // Routes are registered before Start, so no request can meet a half-filled table.
        httplib::Server& routes = server.routes();
        routes.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("hello " + request.get_header_value("X-Player"), "text/plain");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such table", "text/plain");
        });
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // The stall must outlast both the 0.2 second timeout and the 100 ms stop flag;
            // otherwise "late" would arrive and those tests would see a success.
            server.Stall(3.0);
            response.set_content("late", "text/plain");
        });
        routes.Post("/json", [](const httplib::Request& request, httplib::Response& response) {
            // Joining header and body with "|" lets one string comparison check both.
            response.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
        });
        routes.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_param_value("text") + "|" + request.get_param_value("channel"),
                                 "text/plain");
        });
        routes.Post("/upload", [](const httplib::Request& request, httplib::Response& response) {
            // Plain multipart fields are read through get_file_value too, since httplib keeps them
            // among the files. The bytes are compared here, so the reply stays short text instead
            // of echoing 70000 binary bytes.
            const httplib::MultipartFormData file = request.get_file_value("file");
            response.set_content(request.get_file_value("thread_ts").content + "|" + file.filename + "|" +
                                     file.content_type + "|" +
                                     (file.content == BinaryFile() ? "whole" : "damaged"),
                                 "text/plain");
        });
        routes.Put("/flag", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(
                request.method + "|" + request.get_header_value("Content-Type") + "|" + request.body,
                "text/plain");
        });
        server.Start();
    }
};

TEST_F(HttpClientTest, GetAnswersStatusBodyAndSendsHeaders) {
    HttpRequest request = HttpRequest::Get(server.Url("/hello"));
    request.headers.push_back({"X-Player", "p1"});
    const HttpResponse response = HttpClient::Send(request);
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello p1");
    EXPECT_EQ(response.error, "");
}

TEST_F(HttpClientTest, AnErrorStatusIsAProtocolErrorThatKeepsTheBody) {
    const HttpResponse response = HttpClient::Send(HttpRequest::Get(server.Url("/missing")));
    EXPECT_EQ(response.result, HttpResult::ProtocolError);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "no such table");
    EXPECT_EQ(response.error, "HTTP 404");
}

TEST_F(HttpClientTest, ASlowAnswerTimesOutWithinTheLimit) {
    HttpRequest request = HttpRequest::Get(server.Url("/slow"));
    request.timeoutSeconds = 0.2;
    const Clock::time_point start = Clock::now();
    const HttpResponse response = HttpClient::Send(request);
    EXPECT_EQ(response.result, HttpResult::TimedOut);
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
    // The bound lies between the 0.2 second limit and the 3 second stall: loose enough for a busy
    // machine, yet out of reach if Send waited for the answer.
    EXPECT_LT(SecondsSince(start), 1.5);
}

TEST_F(HttpClientTest, ARefusedConnectionIsAConnectionError) {
    // A socket bound but not listening holds a port that refuses every connection.
    const int holder = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(holder, 0);
    // Zero initialisation leaves the port at 0, which asks the system for any free one;
    // getsockname then reads back the port chosen, in network byte order.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/hello";
    HttpRequest request = HttpRequest::Get(url);
    request.timeoutSeconds = 2.0;
    // The holder stays open during the exchange so that no other process can take the port and
    // answer.
    const HttpResponse response = HttpClient::Send(request);
    ::close(holder);
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, PostJsonSendsTheTextWithItsContentType) {
    const HttpResponse response =
        HttpClient::Send(HttpRequest::PostJson(server.Url("/json"), R"({"table":"ad","n":1})"));
    EXPECT_EQ(response.body, R"(application/json; charset=utf-8|{"table":"ad","n":1})");
}

TEST_F(HttpClientTest, FormFieldsArriveDecoded) {
    // The text holds a space pair, "&", "=", "+" and a line break. Unescaped, "&" would split the
    // field and "+" would decode to a space.
    const HttpResponse response = HttpClient::Send(HttpRequest::PostForm(
        server.Url("/form"), {{"text", "`Alert!`  a&b=c+d\n<@U1>"}, {"channel", "#qa"}}));
    EXPECT_EQ(response.body, "`Alert!`  a&b=c+d\n<@U1>|#qa");
}

TEST_F(HttpClientTest, AMultipartFileArrivesWholeBesideTheFields) {
    const HttpResponse response =
        HttpClient::Send(HttpRequest::PostMultipart(server.Url("/upload"), {{"thread_ts", "1712.5"}},
                                                    {{"file", "screenshot.png", "image/png", BinaryFile()}}));
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.body, "1712.5|screenshot.png|image/png|whole");
}

TEST_F(HttpClientTest, PutSendsItsTextBody) {
    const HttpResponse response = HttpClient::Send(HttpRequest::PutText(server.Url("/flag"), "1"));
    EXPECT_EQ(response.body, "PUT|text/plain; charset=utf-8|1");
}

TEST_F(HttpClientTest, TheStopFlagAbortsARunningExchangeQuickly) {
    // The flag is atomic because the stopper thread writes it while Send reads it through the
    // pointer.
    std::atomic<bool> stop = false;
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stop = true;
    });
    const Clock::time_point start = Clock::now();
    const HttpResponse response = HttpClient::Send(HttpRequest::Get(server.Url("/slow")), &stop);
    // Joining comes before the checks because the thread refers to the local flag, and destroying
    // a joinable thread would terminate the program.
    stopper.join();
    EXPECT_EQ(response.result, HttpResult::Aborted);
    EXPECT_LT(SecondsSince(start), 1.0);
}

}  // namespace
}  // namespace platform
