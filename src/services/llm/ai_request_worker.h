#pragma once

#include <atomic>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

/// Sends one prompt to a language model and gives the first JSON object of its answer, or none. Every call blocks its
/// thread, for minutes if need be, so keep it off the main one. The addresses and the key are the settings under `llm`.
namespace wm::AIRequestWorker {

/// A server on the local network, and the chat service's two models.
enum class ERequestHost { 本地部署, DeepSeek_API_CHAT, DeepSeek_API_REASONER };

using Answer = std::optional<nlohmann::json>;

/// Chooses the larger local model.
inline std::atomic<bool> Use32bModel = false;

Answer MakeRequest(const std::string& systemContent, const std::string& userContent, ERequestHost requestHost);
Answer MakeRequestFromLocal(const std::string& systemContent, const std::string& userContent);
Answer MakeRequestFromDeepSeek(const std::string& systemContent, const std::string& userContent, bool useReasonerModel);

}  // namespace wm::AIRequestWorker
