// princecastle-content: cooks content documents and checks the cooked content.
//   cook-scene NAME OUT FRAGMENT...   cook-template NAME OUT SOURCE   cook-resource OUT SOURCE
//   check CONTENT_DIR
#include <cstdio>
#include <string>
#include <vector>

#include "ContentCooker.h"
#include "ContentValidator.h"
#include "platform/scene/DocumentError.h"
#include "platform/services/Log.h"

// The first argument picks the command, and its argument count must fit too. Anything that matches
// no branch falls through to the usage text and 2. Finished work returns 0, and a thrown error or
// a failed check returns 1.
int main(int argc, char** argv) {
    std::vector<std::string> a(argv + 1, argv + argc);
    auto usage = [] {
        std::fputs(
            "usage: princecastle-content cook-scene NAME OUT FRAGMENT... | cook-template NAME OUT SOURCE |\n"
            "       cook-resource OUT SOURCE | check CONTENT_DIR\n",
            stderr);
        return 2;
    };
    if (a.empty()) return usage();
    pc::Log::SetEcho(false);
    try {
        if (a[0] == "cook-scene" && a.size() >= 3) {
            // The fragments start at the fourth argument. The size test keeps begin() + 3 within
            // the vector, and with exactly three arguments the list is empty. Cooking finishes
            // before Write is entered, so a throw there means Write is not called.
            pc::ContentCooker::Write(pc::ContentCooker::CookScene(a[1], {a.begin() + 3, a.end()}), a[2]);
            return 0;
        }
        if (a[0] == "cook-template" && a.size() == 4) {
            pc::ContentCooker::Write(pc::ContentCooker::CookTemplate(a[1], a[3]), a[2]);
            return 0;
        }
        if (a[0] == "cook-resource" && a.size() == 3) {
            // The output comes before the source here, so a[1] is written and a[2] is read.
            pc::ContentCooker::Write(pc::ContentCooker::CookResource(a[2]), a[1]);
            return 0;
        }
        if (a[0] == "check" && a.size() == 2) {
            pc::ContentValidator v(a[1]);
            v.Run();
            for (const auto& w : v.Warnings()) std::fprintf(stderr, "content: warning: %s\n", w.c_str());
            for (const auto& p : v.Problems()) std::fprintf(stderr, "content: %s\n", p.c_str());
            // Warnings are printed but leave the exit code alone.
            if (!v.Problems().empty()) {
                std::fprintf(stderr, "content check failed: %zu problem(s) in %s\n", v.Problems().size(), a[1].c_str());
                return 1;
            }
            return 0;
        }
    } catch (const pc::DocumentError& e) {
        std::fprintf(stderr, "content: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content: %s\n", e.what());
        return 1;
    }
    return usage();
}
