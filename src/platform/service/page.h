#pragma once

#include "platform/http/message.h"

namespace wm::online {

std::string EscapeHtml(std::string_view text);

/// A web page in the game's colours: one card with a heading over `html`. It runs no script and loads nothing.
HttpResponse Page(int status, std::string_view heading, std::string_view html);
/// A page that only tells something.
HttpResponse MessagePage(int status, std::string_view heading, std::string_view text);
HttpResponse BadSignInLinkPage();

}  // namespace wm::online
