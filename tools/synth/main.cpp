// pc-synth: cooks one sound recipe (JSON) into a 16-bit PCM WAV at 44100 Hz.
//   pc-synth RECIPE.json OUT.wav
// Exit codes: 0 written, 1 bad recipe or unwritable output, 2 wrong usage.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Recipe.h"
#include "Synth.h"
#include "WavFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pc-synth RECIPE.json OUT.wav\n");
        return 2;
    }
    const std::string recipePath = argv[1];
    const std::string outPath = argv[2];
    // Prints the message after the recipe path and yields exit code 1, so a caller can return its
    // result directly.
    auto fail = [&](const std::string& message) {
        std::fprintf(stderr, "pc-synth: %s: %s\n", recipePath.c_str(), message.c_str());
        return 1;
    };

    std::ifstream file(recipePath, std::ios::binary);
    if (!file) return fail("cannot read the file");
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(file);
    } catch (const nlohmann::json::exception& e) {
        return fail(std::string("not valid JSON: ") + e.what());
    }

    // Declared outside the try block so that it is still there for Render and WriteWav.
    pc::synth::Recipe recipe;
    try {
        // The file name without folder or extension goes in as well: sounds/jump.json passes jump.
        recipe = pc::synth::ParseRecipe(document, std::filesystem::path(recipePath).stem().string());
    } catch (const pc::synth::RecipeError& e) {
        return fail(e.Key() + ": " + e.what());
    }

    const std::vector<float> samples = pc::synth::Render(recipe);
    // The channel count must be the one Render interleaved with, or the header would misstate the
    // frames.
    const std::string error = pc::synth::WriteWav(outPath, samples, recipe.channels, pc::synth::SampleRate);
    // Does not go through fail, whose prefix would blame the recipe for an output error.
    if (!error.empty()) {
        std::fprintf(stderr, "pc-synth: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
