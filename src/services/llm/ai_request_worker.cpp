/*
 * Turns a pair of prompts into a request to a local or remote model and digs a JSON object out of
 * the reply. MakeRequest picks the host, the two host functions build the body, Post sends it, and
 * ReadAnswer unpacks the envelope. The answer is JSON inside a JSON string, so it is parsed twice:
 * once to undo the escapes and once for the object itself. The failures handled here are logged or
 * passed up as an empty result.
 */
#include "services/llm/ai_request_worker.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "platform/http/client.h"

namespace wm::AIRequestWorker {
namespace {

using Body = nlohmann::ordered_json;

constexpr std::size_t kNowhere = std::string_view::npos;

std::string mDeepSeekApiKey() {
    return Settings::Text("llm.api_key");
}

/// The body of a successful answer.
std::optional<std::string> Post(HttpCall call, const Body& body) {
    call.headers["Accept"] = "application/json";
    call.headers["Content-Type"] = "application/json";
    // Invalid UTF-8 in a prompt is replaced instead of raising an exception, which would escape
    // here because the try block starts below.
    call.body = body.dump(-1, ' ', false, Body::error_handler_t::replace);
    try {
        const Url url = Url::Parse(call.url);
        // Checked before sending. A call with the key goes out over plain http only to the machine
        // itself; otherwise the throw ends in the handler below and nothing is sent.
        if (call.headers.contains("Authorization") && !url.secure && !url.IsLoopback()) {
            throw Error("The key is only sent over https.");
        }
        const HttpResponse response = SendHttp(call);
        if (!response.IsSuccess()) throw Error(Concat("The status is ", response.status, "."));
        return response.body;
    } catch (const Error& error) {
        Log::Error(Concat("HTTP Request failed: ", error.what()));
        Log::Error("Request JSON: " + call.body);
        return std::nullopt;
    }
}

/// Just past the quote that ends the JSON string which opens at `quote`.
std::size_t EndOfString(std::string_view text, std::size_t quote) {
    for (std::size_t i = quote + 1; i < text.size(); ++i) {
        if (text[i] == '"') return i + 1;
        // Skips the escaped character, so an escaped quote does not end the string. For "a\"b"
        // with its outer quotes, six characters, the result is 6.
        if (text[i] == '\\') ++i;
    }
    return kNowhere;
}

/// Just past the brace that closes the text's first one. Those inside strings do not count.
std::size_t EndOfFirstObject(std::string_view text) {
    int depth = 0;
    // Starting at the first brace means that quotes in any text before it cannot upset the scan.
    // Without a brace, or with an unclosed string, the index becomes npos and the loop ends.
    for (std::size_t i = text.find('{'); i < text.size();) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) return i + 1;
        // Strings are jumped over whole. In x{"a":"}"}y the brace at 7 is skipped and the one at 9
        // closes the object, giving 10.
        i = text[i] == '"' ? EndOfString(text, i) : i + 1;
    }
    return kNowhere;
}

/// The model's words are the string under `key`; nothing else of the envelope is looked at. With `mayChatter` the
/// object need not come first in them.
Answer ReadAnswer(std::string_view envelope, std::string_view key, bool mayChatter) {
    // The leading quote keeps a longer key with the same ending, such as reasoning_content, from
    // matching content. The match also needs the value to be a string that follows the colon
    // without a space.
    const std::string marker = Concat('"', key, "\":\"");
    const std::size_t found = envelope.find(marker);
    if (found == kNowhere) {
        Log::Error("Start marker not found in response content.");
        return std::nullopt;
    }
    // Leaves the value's opening quote in place, as the parser needs it. The marker for content
    // has 11 characters, so 10 are dropped after the match's start.
    envelope.remove_prefix(found + marker.size() - 1);
    try {
        const std::string words = nlohmann::json::parse(envelope.substr(0, EndOfString(envelope, 0)));
        const std::size_t end = EndOfFirstObject(words);
        if (end == kNowhere) return std::nullopt;
        // Without mayChatter the parse starts at the first character, so any words before the
        // object make it fail. What follows the object is cut off either way.
        const std::size_t start = mayChatter ? words.find('{') : 0;
        return nlohmann::json::parse(words.substr(start, end - start));
    } catch (const nlohmann::json::exception& error) {
        Log::Error(Concat("解析JSON失败: ", error.what()));
        return std::nullopt;
    }
}

}  // namespace

Answer MakeRequest(const std::string& systemContent, const std::string& userContent, ERequestHost requestHost) {
    if (systemContent.empty() || userContent.empty()) {
        Log::Error(systemContent.empty() ? "未设定系统角色内容" : "未设定用户请求内容");
        return std::nullopt;
    }
    if (requestHost == ERequestHost::本地部署) return MakeRequestFromLocal(systemContent, userContent);
    return MakeRequestFromDeepSeek(systemContent, userContent, requestHost != ERequestHost::DeepSeek_API_CHAT);
}

Answer MakeRequestFromLocal(const std::string& systemContent, const std::string& userContent) {
    // In nlohmann's brace syntax a list of pairs that begin with strings becomes an object. The
    // options therefore need their double braces: a single pair would turn into an array of two
    // values.
    const Body body{{"model", Use32bModel ? "deepseek-r1:32b" : "deepseek-r1:latest"},
                    {"prompt", systemContent + " | " + userContent},
                    {"format", "json"},
                    {"stream", false},
                    {"options", {{"temperature", 0.1}}}};
    const std::string url =
        Format("http://{0}:{1}/api/generate", Settings::Text("llm.local_host"), Settings::Text("llm.local_port"));
    const auto envelope = Post({.url = url}, body);
    return envelope ? ReadAnswer(*envelope, "response", false) : std::nullopt;
}

Answer MakeRequestFromDeepSeek(const std::string& systemContent, const std::string& userContent,
                               bool useReasonerModel) {
    const Body body{
        {"messages", {{{"content", systemContent}, {"role", "system"}}, {{"content", userContent}, {"role", "user"}}}},
        {"model", useReasonerModel ? "deepseek-reasoner" : "deepseek-chat"},
        {"frequency_penalty", 0},
        {"max_tokens", 8192},
        {"presence_penalty", 0},
        {"response_format", {{"type", "text"}}},
        {"stop", nullptr},
        {"stream", false},
        {"stream_options", nullptr},
        {"temperature", 1},
        {"top_p", 1},
        {"tools", nullptr},
        {"tool_choice", "none"},
        {"logprobs", false},
        {"top_logprobs", nullptr}};
    const auto envelope = Post({.url = Settings::Text("llm.chat_address") + "/chat/completions",
                                .headers = {{"Authorization", "Bearer " + mDeepSeekApiKey()}},
                                .timeout = std::chrono::minutes(10)},
                               body);
    return envelope ? ReadAnswer(*envelope, "content", true) : std::nullopt;
}

}  // namespace wm::AIRequestWorker
