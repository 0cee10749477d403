// The scripted clicks, held keys, touches and drags of the command line, shared by the runner and the window.
#include "OptionNumbers.h"
#include "SimOptions.h"
#include "platform/input/KeyNames.h"

namespace farm {
namespace {

/// "A@B" split at the last '@'; false when either side is empty.
bool SplitAt(const std::string& v, std::string& before, std::string& after) {
    // The last '@' is used so that a path may contain one: "/A@B@2" gives "/A@B" and "2".
    const size_t at = v.rfind('@');
    if (at == std::string::npos || at == 0 || at + 1 == v.size()) return false;
    before = v.substr(0, at);
    after = v.substr(at + 1);
    return true;
}

/// "X,Y" inside the script's 1280x720 frame.
bool ParsePoint(const std::string& v, double& x, double& y) {
    const size_t comma = v.find(',');
    // The edges count as inside, so "1280,720" passes. ParseDouble wants the whole text, so
    // "10,20,30" fails on "20,30".
    return comma != std::string::npos && ParseDouble(v.substr(0, comma), x) &&
           ParseDouble(v.substr(comma + 1), y) && x >= 0 && x <= kScriptWidth && y >= 0 && y <= kScriptHeight;
}

/// "A-B" split at the first '-' (no number here is negative).
bool SplitDash(const std::string& v, std::string& before, std::string& after) {
    // Empty sides pass here and are refused by the number parsers. An exponent such as "1e-3"
    // would be cut at its own '-', so times and points need plain decimals.
    const size_t dash = v.find('-');
    if (dash == std::string::npos) return false;
    before = v.substr(0, dash);
    after = v.substr(dash + 1);
    return true;
}

}  // namespace

bool ParseScriptedTouch(const std::string& v, ScriptedDrag& touch, std::string& error) {
    std::string point, at;
    if (SplitAt(v, point, at) && ParsePoint(point, touch.x0, touch.y0) && ParseSecond(at, touch.t0)) {
        // A touch is a drag that goes nowhere and takes no time: InputScript puts the finger down
        // at the first Feed from t0 on and lifts it at the next.
        touch.x1 = touch.x0, touch.y1 = touch.y0, touch.t1 = touch.t0;
        return true;
    }
    error = "--touch wants X,Y@SECONDS with X in 0..1280 and Y in 0..720 from the top left, got '" + v + "'";
    return false;
}

bool ParseScriptedDrag(const std::string& v, ScriptedDrag& drag, std::string& error) {
    std::string points, span, p0, p1, t0, t1;
    // Each step reads strings filled by the one before, so the order is fixed.
    // "100,200-300,400@1-2.5" splits at '@', then into the points "100,200" and "300,400" and the
    // times 1 and 2.5. Equal times are allowed.
    if (SplitAt(v, points, span) && SplitDash(points, p0, p1) && SplitDash(span, t0, t1) &&
        ParsePoint(p0, drag.x0, drag.y0) && ParsePoint(p1, drag.x1, drag.y1) && ParseSecond(t0, drag.t0) &&
        ParseSecond(t1, drag.t1) && drag.t1 >= drag.t0)
        return true;
    error =
        "--drag wants X0,Y0-X1,Y1@FROM-TO seconds with X in 0..1280 and Y in 0..720 from the top left, got "
        "'" +
        v + "'";
    return false;
}

bool ParseScriptedPress(const std::string& v, ScriptedPress& press, std::string& error) {
    std::string at;
    // Only the form is checked; whether a button is at the path is found out by InputScript when
    // the press is due.
    if (SplitAt(v, press.path, at) && ParseSecond(at, press.at)) return true;
    error = "--press wants PATH@SECONDS, got '" + v + "'";
    return false;
}

bool ParseScriptedHold(const std::string& v, ScriptedHold& hold, std::string& error) {
    std::string span;
    // A missing '@' gives npos just as a missing '-' does, so both end in the same refusal below.
    const size_t dash = SplitAt(v, hold.key, span) ? span.find('-') : std::string::npos;
    if (dash == std::string::npos || !ParseSecond(span.substr(0, dash), hold.from) ||
        !ParseSecond(span.substr(dash + 1), hold.to) || hold.to < hold.from) {
        error = "--hold wants KEY@FROM-TO seconds, got '" + v + "'";
        return false;
    }
    // Checked while the options are read, so a misspelt key is refused before the run starts.
    if (KeyIndex(hold.key) >= 0) return true;
    error = "--hold: no key is named '" + hold.key + "'";
    return false;
}

}  // namespace farm
