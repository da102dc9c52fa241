/*
 * Sends requests to a local HTTP server and checks what goes out to each kind of host, how the
 * object is found in the reply and what a failure leaves behind. The settings direct both kinds of
 * host to this server, whose handler records the request and returns the response a test has
 * prepared. The handler runs on the server's threads, so one mutex guards both.
 */
#include "services/llm/ai_request_worker.h"

#include <gmock/gmock.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/base/format.h"
#include "engine/base/settings.h"
#include "platform/http/server.h"
#include "tests/support/logged_errors.h"

namespace wm::test {
namespace {

using AIRequestWorker::ERequestHost;
using nlohmann::json;

class AIRequestWorkerTest : public testing::Test {
protected:
    // The members exist before this body runs, so the server already has its address. One host
    // takes its name and port apart, the other a whole address.
    AIRequestWorkerTest() {
        Settings::Set("llm.local_host", "127.0.0.1");
        Settings::Set("llm.local_port", ToText(Url::Parse(mServer.Address()).port));
        Settings::Set("llm.chat_address", mServer.Address());
        Settings::Set("llm.api_key", "top-secret");
    }

    AIRequestWorker::Answer Ask(ERequestHost host, const HttpResponse& response) {
        {
            // The lock ends with this block. The handler takes the same mutex, so holding it while
            // the request waits for its reply would block both sides for good.
            const std::scoped_lock lock(mMutex);
            mResponse = response;
        }
        return AIRequestWorker::MakeRequest("Say \"hi\"\n", "Now", host);
    }

    std::vector<HttpRequest> Requests() {
        const std::scoped_lock lock(mMutex);
        return mRequests;
    }

    // Declared before the server, so the server is destroyed first, while the things its handler
    // uses still exist.
    std::mutex mMutex;
    HttpResponse mResponse;
    std::vector<HttpRequest> mRequests;
    HttpServer mServer{{.threads = 2}, [this](const HttpRequest& request) {
                           const std::scoped_lock lock(mMutex);
                           mRequests.push_back(request);
                           return mResponse;
                       }};
};

TEST_F(AIRequestWorkerTest, SpeaksEachEndpointsProtocol) {
    // The reply is JSON whose string holds JSON again, and the blanks around the inner object do
    // not matter.
    EXPECT_EQ(Ask(ERequestHost::本地部署, {.body = R"({"response":" {\"a\": 1}\n"})"}), json::parse(R"({"a":1})"));
    EXPECT_EQ(Ask(ERequestHost::DeepSeek_API_REASONER, {.body = R"({"content":"{}"})"}), json::object());
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].path, "/api/generate");
    EXPECT_EQ(FieldOf(requests[0].headers, "authorization"), "");
    // This host gets both texts as one prompt, joined by a bar, while the other gets them as two
    // messages with their roles.
    EXPECT_EQ(requests[0].body, R"({"model":"deepseek-r1:latest","prompt":"Say \"hi\"\n | Now","format":"json",)"
                                R"("stream":false,"options":{"temperature":0.1}})");
    EXPECT_EQ(requests[1].path, "/chat/completions");
    EXPECT_EQ(FieldOf(requests[1].headers, "authorization"), "Bearer top-secret");
    EXPECT_THAT(requests[1].body,
                testing::StartsWith(R"({"messages":[{"content":"Say \"hi\"\n","role":"system"},)"
                                    R"({"content":"Now","role":"user"}],"model":"deepseek-reasoner",)"));
}

TEST_F(AIRequestWorkerTest, FindsTheObjectOnlyInsideTheModelsOwnWords) {
    // The first complete object counts. Inner braces are paired, while braces and escaped quotes
    // within strings are passed over. A null stands for no object, as when the last brace is
    // missing.
    const std::pair<const char*, const char*> cases[] = {
        {R"(Sure: {"a": {"b": 2}} and {"c": 3})", R"({"a":{"b":2}})"},
        {R"({"brace": "}", "quote": "\"{", "path": "C:\\new\\", "line": "1\n2"})",
         R"({"brace":"}","quote":"\"{","path":"C:\\new\\","line":"1\n2"})"},
        {"I would rather not.", nullptr},
        {R"({"open": 1)", nullptr}};
    for (const auto& [words, object] : cases) {
        // The token count is an object too, but outside the model's words, so it must not be taken
        // when they contain none.
        const json envelope{{"choices", {{{"message", {{"content", words}}}}}}, {"usage", {{"tokens", 7}}}};
        const auto answer = Ask(ERequestHost::DeepSeek_API_CHAT, {.body = envelope.dump()});
        EXPECT_EQ(answer ? answer->dump() : "none", object ? json::parse(object).dump() : "none");
    }
}

TEST_F(AIRequestWorkerTest, FailuresGiveNothingAndNeverSpreadTheKey) {
    EXPECT_FALSE(AIRequestWorker::MakeRequest("", "x", ERequestHost::DeepSeek_API_CHAT));
    EXPECT_EQ(TakeErrors("未设定系统角色内容"), 1);
    EXPECT_FALSE(Ask(ERequestHost::DeepSeek_API_CHAT, {.body = "{}"}));
    EXPECT_EQ(TakeErrors("Start marker not found"), 1);
    // For this host the whole text has to be JSON: words in front of the object are not skipped.
    EXPECT_FALSE(Ask(ERequestHost::本地部署, {.body = R"({"response":"Well {}"})"}));
    EXPECT_EQ(TakeErrors("解析JSON失败: "), 1);

    // The redirect leads back to the same server, so following it would add a fourth request to
    // the three counted below.
    EXPECT_FALSE(
        Ask(ERequestHost::DeepSeek_API_CHAT, {.status = 307, .headers = {{"Location", mServer.Address() + "/on"}}}));
    Settings::Set("llm.chat_address", "");
    EXPECT_FALSE(Ask(ERequestHost::DeepSeek_API_CHAT, {}));
    EXPECT_EQ(TakeErrors("HTTP Request failed: "), 2);
    EXPECT_EQ(TakeErrors("Request JSON: "), 2);
    EXPECT_EQ(Requests().size(), 3);
    // The failed requests were logged with their JSON, yet no line contains the key.
    EXPECT_EQ(CountLogged("top-secret"), 0);
}

}  // namespace
}  // namespace wm::test
