#pragma once
// Leading the player out of the game: a link handed to the desktop's own handler (the window app
// installs one that uses SDL's URL opener: no shell, no command line made from the link). Every
// link is logged as "OPEN " and its address; without a handler (headless) nothing else happens.

#include <functional>
#include <string>
#include <string_view>

namespace farm {

class UrlOpener {
public:
    using Handler = std::function<bool(const std::string& url)>;

    /// Refuses (with a warning naming the link) anything but http, https and the store's links;
    /// true when the link was logged and, with a handler, handed over without an error.
    static bool Open(std::string_view url);
    /// The app's handler; an empty one goes back to logging only.
    static void SetHandler(Handler handler);
};

}  // namespace farm
