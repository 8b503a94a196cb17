#pragma once

// The web page's own words in English: its title, heading line and description, the notices it
// shows, and the touch screen's welcome. The catalogues translate them, and the page carries
// them in every language in its first load.

#include <string_view>

namespace ostrevan::page {

// For search engines, the browser's tab and the top of the page.
inline constexpr std::string_view PageTitle = "Ostrevan: an oracle for writers who are stuck";
inline constexpr std::string_view PageTagline
    = "Type your story problem, press Consult, and get three prompts to think with.";
inline constexpr std::string_view PageDescription
    = "An oracle for stuck writers: type a story problem, get three prompts from 116 "
      "declarations. Same question, same answer. Works offline; sends nothing anywhere.";

// Shown on a page opened from disk, which answers but cannot fetch.
inline constexpr std::string_view NeedsServerNotice
    = "<strong>For questions in every script, this page has to be served over HTTP.</strong> "
      "Opened as a file, it answers, but it cannot fetch the tables that questions in Chinese, "
      "Japanese and Korean need, nor keep itself for use offline. In the project's folder, run "
      "<code>node web/serve.mjs</code> and open <code>http://127.0.0.1:8080/</code>, or copy "
      "<code>build-web/web/</code> to any web host.";

// Shown in the answer's place when a question's table or the language's words cannot be had.
inline constexpr std::string_view TableFileNotice
    = "This question needs a table that a page opened as a file cannot fetch. Serve the page "
      "over HTTP, as the note above says.";
inline constexpr std::string_view TableOfflineNotice
    = "This question needs a table the page could not load. Check the connection and consult "
      "again.";
inline constexpr std::string_view LanguageOfflineNotice
    = "The prompts in this language could not be loaded, so this answer is in English. Check "
      "the connection and consult again.";

// On a touch screen there is no window above and nothing to click.
inline constexpr std::string_view TouchWelcomeLine2
    = "Type your story problem above and then tap Consult.";

} // namespace ostrevan::page
