// The scripted clicks and held keys of the command line, shared by the runner and the window.
#include "OptionNumbers.h"
#include "SimOptions.h"
#include "platform/input/KeyNames.h"

namespace farm {
namespace {

/// "A@B" split at the last '@'; false when either side is empty.
bool SplitAt(const std::string& v, std::string& before, std::string& after) {
    const size_t at = v.rfind('@');
    if (at == std::string::npos || at == 0 || at + 1 == v.size()) return false;
    before = v.substr(0, at);
    after = v.substr(at + 1);
    return true;
}

}  // namespace

bool ParseScriptedPress(const std::string& v, ScriptedPress& press, std::string& error) {
    std::string at;
    if (SplitAt(v, press.path, at) && ParseSecond(at, press.at)) return true;
    error = "--press wants PATH@SECONDS, got '" + v + "'";
    return false;
}

bool ParseScriptedHold(const std::string& v, ScriptedHold& hold, std::string& error) {
    std::string span;
    const size_t dash = SplitAt(v, hold.key, span) ? span.find('-') : std::string::npos;
    if (dash == std::string::npos || !ParseSecond(span.substr(0, dash), hold.from) ||
        !ParseSecond(span.substr(dash + 1), hold.to) || hold.to < hold.from) {
        error = "--hold wants KEY@FROM-TO seconds, got '" + v + "'";
        return false;
    }
    if (KeyIndex(hold.key) >= 0) return true;
    error = "--hold: no key is named '" + hold.key + "'";
    return false;
}

}  // namespace farm
