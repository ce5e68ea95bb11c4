/*
 * Turns the command line into a LaunchOptions value. Parse walks the arguments once, fills a local
 * object and returns it only when each argument and the combination of them are accepted;
 * otherwise it returns nothing and leaves one message in error. It does not touch Current(), the
 * shared instance that GameBoot reads, so storing the result there is up to the caller.
 */
#include "core/LaunchOptions.h"

#include <cstdlib>
#include <string_view>

#include "core/Edition.h"
#include "platform/services/LogText.h"

namespace pc {

const char* LaunchOptions::Usage() {
    return "usage: princecastle [--headless] [--script FILE] [--trace FILE|-] [--seed N] [--lang TAG]\n"
           "                    [--edition NAME] [--offline] [--size WxH] [--data DIR] [--content DIR]\n"
           "                    [--promo-root URL] [--start SCENE] [--fps N] [--screenshots DIR] [--debug|--no-debug]\n"
           "                    [--monkey SECONDS [--console-open]] [--version]\n";
}

// Made on the first call and shared from then on; the reference is writable, so the parsed options
// can be assigned to it.
LaunchOptions& LaunchOptions::Current() {
    static LaunchOptions options;
    return options;
}

std::optional<LaunchOptions> LaunchOptions::Parse(int argc, const char* const* argv, std::string& error) {
    LaunchOptions o;
    // Takes the argument after the flag and moves i onto it, so the loop's own ++i goes on to the
    // next flag. The text is taken as it stands, even when it looks like an option: --script
    // --offline gives a script named "--offline" and does not set offline.
    auto value = [&](int& i, std::string_view flag) -> std::optional<std::string> {
        // An empty value is a slip (an unset shell variable), never a choice: --script "" would
        // otherwise play the smoke run.
        if (i + 1 >= argc || !*argv[i + 1]) {
            error = std::string(flag) + " needs a value";
            return std::nullopt;
        }
        return std::string(argv[++i]);
    };
    auto number = [&](const std::string& text, long long min, long long max,
                      std::string_view flag) -> std::optional<long long> {
        char* end = nullptr;
        long long v = std::strtoll(text.c_str(), &end, 10);
        // strtoll stops at the first character it cannot use, so 12x fails on *end. Empty text
        // would pass that test as 0 and needs its own check. A number too big for long long comes
        // back as the type's limit, which lies outside the ranges used below.
        if (text.empty() || *end != '\0' || v < min || v > max) {
            error =
                std::string(flag) + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max);
            return std::nullopt;
        }
        return v;
    };
    // Starts at 1 because argv[0] is the program. A repeated option overwrites the earlier one, so
    // --debug --no-debug ends with debug off.
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        std::optional<std::string> v;
        if (a == "--headless") o.headless = true;
        else if (a == "--offline") o.offline = true;
        else if (a == "--debug") o.debug = true;
        else if (a == "--no-debug") o.debug = false;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--console-open") o.consoleOpen = true;
        else if (a == "--script") {
            if (!(v = value(i, a))) return std::nullopt;
            o.script = *v;
        } else if (a == "--trace") {
            if (!(v = value(i, a))) return std::nullopt;
            o.trace = *v;
        } else if (a == "--lang") {
            if (!(v = value(i, a))) return std::nullopt;
            o.lang = *v;
        } else if (a == "--edition") {
            if (!(v = value(i, a))) return std::nullopt;
            // Only the text is kept, but it is looked up here so that a misspelt edition stops the
            // parse.
            if (!Edition::FromName(*v)) {
                error = "--edition " + PrintableForLog(*v, 40) +
                        " is not an edition (GoogleFree, GooglePaid, AmazonFree, AmazonPaid, HuaWeiFree, HuaWeiPaid, "
                        "ApplePay)";
                return std::nullopt;
            }
            o.edition = *v;
        } else if (a == "--data") {
            if (!(v = value(i, a))) return std::nullopt;
            o.data = *v;
        } else if (a == "--content") {
            if (!(v = value(i, a))) return std::nullopt;
            o.content = *v;
        } else if (a == "--promo-root") {
            if (!(v = value(i, a))) return std::nullopt;
            o.promoRoot = *v;
        } else if (a == "--start") {
            if (!(v = value(i, a))) return std::nullopt;
            o.start = *v;
        } else if (a == "--screenshots") {
            if (!(v = value(i, a))) return std::nullopt;
            o.screenshots = *v;
        } else if (a == "--seed") {
            if (!(v = value(i, a))) return std::nullopt;
            // The upper bound is the largest 32-bit unsigned value, so the cast below loses
            // nothing.
            auto n = number(*v, 0, 4294967295LL, a);
            if (!n) return std::nullopt;
            o.seed = static_cast<unsigned>(*n);
        } else if (a == "--fps") {
            if (!(v = value(i, a))) return std::nullopt;
            auto n = number(*v, 1, 1000, a);
            if (!n) return std::nullopt;
            o.fps = static_cast<int>(*n);
        } else if (a == "--monkey") {
            if (!(v = value(i, a))) return std::nullopt;
            auto n = number(*v, 1, 10000000, a);
            if (!n) return std::nullopt;
            o.monkey = static_cast<int>(*n);
        } else if (a == "--size") {
            if (!(v = value(i, a))) return std::nullopt;
            // Splits at the first x: 1024x768 gives 1024 and 768. In 1024x768x2 the height text is
            // "768x2", and in x768 the width text is empty; number refuses both.
            auto x = v->find('x');
            if (x == std::string::npos) {
                error = "--size needs WxH, for example 1024x768";
                return std::nullopt;
            }
            auto w = number(v->substr(0, x), 64, 8192, a);
            if (!w) return std::nullopt;
            auto h = number(v->substr(x + 1), 64, 8192, a);
            if (!h) return std::nullopt;
            o.width = static_cast<int>(*w);
            o.height = static_cast<int>(*h);
        } else {
            error = "unknown option " + PrintableForLog(a, 60);
            return std::nullopt;
        }
    }
    // Combinations are checked after the loop so that the order of the options does not matter. As
    // --monkey takes at least 1, a monkey of 0 here means it was not given.
    if (!o.script.empty() && o.monkey > 0) {
        error = "--monkey and --script cannot be used together";
        return std::nullopt;
    }
    if (o.consoleOpen && o.monkey == 0) {
        error = "--console-open keeps the debug console open during a monkey soak: it needs --monkey";
        return std::nullopt;
    }
    if (o.consoleOpen && o.debug == false) {
        error = "--console-open needs the debug console, which --no-debug leaves out";
        return std::nullopt;
    }
    // Scripted and monkey runs are headless even when --headless was not given.
    if (!o.script.empty() || o.monkey > 0) o.headless = true;
    return o;
}

}  // namespace pc
