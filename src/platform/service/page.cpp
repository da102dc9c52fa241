/*
 * Builds the HTML answers that the service shows in a browser. Page puts a heading and a body into
 * one fixed layout and adds the response headers; MessagePage wraps plain text as a paragraph for
 * it, and BadSignInLinkPage is one such message. The heading and a message's text go through
 * EscapeHtml on the way, while Page takes its body as finished markup.
 */
#include "platform/service/page.h"

#include "engine/base/format.h"

namespace wm::online {
namespace {

// Format fills {0}, the heading, in two places and {1}, the body, in one. The style rules need
// their own braces, so a new rule must not contain a digit in braces that reads as a placeholder.
constexpr std::string_view kLayout = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{0} · Wildmarch</title>
<style>
* { box-sizing: border-box; }
body { margin: 0; min-height: 100vh; padding: 20px; display: flex; flex-direction: column; align-items: center;
       justify-content: center; color: #3b2a1e; font: 16px/1.4 Nunito, ui-rounded, system-ui, sans-serif;
       background: radial-gradient(70% 30% at 20% 100%, #62b846 99.5%, transparent),
                   radial-gradient(70% 38% at 85% 100%, #93d65c 99.5%, transparent),
                   linear-gradient(#58b9f2, #d8f3ff); }
header { margin-bottom: 14px; font-size: 48px; font-weight: 900; color: #ffd43b; letter-spacing: 1px;
         -webkit-text-stroke: 8px #3b2a1e; paint-order: stroke fill; }
main { width: 100%; max-width: 430px; padding: 22px 28px; background: #fff7e3; border: 4px solid #3b2a1e;
       border-radius: 24px; box-shadow: 0 8px #3b2a1e44; }
h1 { margin: 0; font-size: 26px; }
p { margin: 8px 0; }
label { display: block; margin-top: 12px; font-weight: 700; }
small { display: block; font-size: 13px; font-weight: 400; color: #75604d; }
input, button { width: 100%; padding: 10px 12px; font: inherit; color: inherit; border: 3px solid #3b2a1e;
                border-radius: 14px; }
input { margin: 4px 0; background: #fff; font-weight: 400; }
button { margin-top: 12px; background: #ffd43b; font-weight: 800; box-shadow: inset 0 -4px #0002; cursor: pointer; }
button:hover { filter: brightness(1.07); }
:focus-visible { outline: 3px solid #2f9be8; outline-offset: 1px; }
#sign-in { background: #7ed957; }
#delete { background: #cf3a30; color: #fff; }
#cancel { margin-top: 6px; border: 0; background: none; box-shadow: none; text-decoration: underline; }
[role=alert] { padding: 8px 12px; border-radius: 12px; background: #ffdcd6; color: #96211a; font-weight: 700; }
[role=alert]:empty { display: none; }
</style>
<header>Wildmarch</header>
<main><h1>{0}</h1>{1}</main>
</html>
)";

}  // namespace

std::string EscapeHtml(std::string_view text) {
    std::string html;
    for (const char c : text) {
        // These five characters could end a text or a quoted attribute, so they become numeric
        // references: '<' is 60 and gives "&#60;". All other bytes pass unchanged, which keeps
        // UTF-8 sequences whole.
        html += std::string_view("&<>\"'").find(c) == std::string_view::npos ? ToText(c) : Concat("&#", int{c}, ";");
    }
    return html;
}

HttpResponse Page(int status, std::string_view heading, std::string_view html) {
    return {status,
            {{"Content-Type", "text/html; charset=utf-8"},
             {"Content-Security-Policy",
              "default-src 'none'; style-src 'unsafe-inline'; frame-ancestors 'none'; "
              "form-action 'self' http://127.0.0.1:*"},
             {"Cache-Control", "no-store"},
             {"Referrer-Policy", "no-referrer"}},
            Format(kLayout, EscapeHtml(heading), html)};
}

// Takes text, not markup: "a<b" is shown as written, because it becomes "<p>a&#60;b</p>".
HttpResponse MessagePage(int status, std::string_view heading, std::string_view text) {
    return Page(status, heading, "<p>" + EscapeHtml(text) + "</p>");
}

HttpResponse BadSignInLinkPage() {
    return MessagePage(400, "This link does not work", "Please start signing in from the game.");
}

}  // namespace wm::online
